#include "platform/data_modules.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/contract_error.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

class DataModulesTest : public ::testing::Test {
 protected:
  DataModulesTest() {
    write("setup.json", R"({"debug": false, "title": "Dog"})");
    write("tracks/medieval.json", R"({"chunks": [1, 2]})");
    write("graphics/achievements/ss_achievements@2.json", R"({"frames": 4})");
    write("broken.json", R"({"a": )");
    write("empty.json", "");
    write("secret.json", R"({"outside": true})");
  }
  void write(const std::string& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  testsupport::TempDir folder_{"data_modules_test"};
  fs::path root_ = folder_.path();
};

TEST_F(DataModulesTest, DottedNamesReachNestedFiles) {
  const DataModules data(root_);
  EXPECT_EQ(data.require("setup")["title"], "Dog");
  EXPECT_EQ(data.require("tracks.medieval")["chunks"][1], 2);
  EXPECT_EQ(data.require("graphics.achievements.ss_achievements@2")["frames"], 4);
  EXPECT_EQ(DataModules::relativePathOf("graphics.achievements.ss_achievements@2"),
            fs::path("graphics/achievements/ss_achievements@2.json"));
}

TEST_F(DataModulesTest, LoadedOnceThenServedFromMemory) {
  const DataModules data(root_);
  const nlohmann::json& first = data.require("tracks.medieval");
  write("tracks/medieval.json", R"({"chunks": []})");
  EXPECT_EQ(&data.require("tracks.medieval"), &first);
  EXPECT_EQ(data.tryLoad("tracks.medieval"), &first);
  EXPECT_EQ(first["chunks"].size(), 2u);
}

TEST_F(DataModulesTest, FailuresRaiseFromRequireAndAreReportedByTryLoad) {
  struct Case {
    std::string name;
    std::string messagePart;
  };
  const Case cases[] = {
      {"tracks.jungle", "module \"tracks.jungle\" not found"},
      {"broken", "module \"broken\" is malformed"},
      {"empty", "module \"empty\" is malformed"},
      {"tracks", "module \"tracks\" not found"},  // a folder is not a module
      {"../secret", "invalid module name \"../secret\""},
      {"tracks..medieval", "invalid module name"},
      {".setup", "invalid module name"},
      {"setup.", "invalid module name"},
      {"", "invalid module name"},
      {"tracks/medieval", "invalid module name"},
      {"a b", "invalid module name"},
  };
  const DataModules data(root_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(data.tryLoad(c.name, &error), nullptr);
    EXPECT_NE(error.find(c.messagePart), std::string::npos) << error;
    EXPECT_EQ(data.tryLoad(c.name), nullptr);  // no error sink: still quiet
    EXPECT_FALSE(data.exists(c.name));
    try {
      data.require(c.name);
      ADD_FAILURE() << "require did not raise";
    } catch (const ContractError& e) {
      EXPECT_EQ(std::string(e.what()), error);
    }
  }
  EXPECT_TRUE(data.exists("setup"));
}

TEST_F(DataModulesTest, PutOverridesFileAndMissingModules) {
  DataModules data(root_);
  const nlohmann::json& setup = data.require("setup");
  data.put("setup", {{"debug", true}});
  EXPECT_EQ(&data.require("setup"), &setup);  // replaced in place: earlier references see the override
  EXPECT_EQ(setup["debug"], true);
  data.put("tracks.jungle", {{"chunks", nlohmann::json::array()}});
  EXPECT_TRUE(data.exists("tracks.jungle"));
  data.put("broken", 3);
  EXPECT_EQ(data.require("broken"), 3);
  EXPECT_THROW(data.put("../setup", 1), ContractError);
  EXPECT_THROW(data.put("a..b", 1), ContractError);
}

}  // namespace
}  // namespace platform
