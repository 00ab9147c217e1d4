/*
 * Checks how JSON files under a root folder are found by dotted names, parsed once and kept in
 * memory, and how bad names, damaged files and refusing readers are reported. The fixture writes a
 * small tree of files into a temporary folder, and each test builds its own `DataModules` over it,
 * so nothing loaded by one test is seen by another. A file has to be written before its module is
 * first asked for, because later changes on disk are not noticed.
 */
#include "platform/data_modules.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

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
    // An output stream does not create folders, so they are made first. The stream is a temporary,
    // closed at the end of its statement, so the text is on disk when `write` returns.
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  testsupport::TempDir folder_{"data_modules_test"};
  // Must stay below `folder_`, from which it is initialised: members are built in the order of
  // their declaration.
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
  // Comparing addresses shows that the same object is handed out, not an equal copy. The file now
  // holds an empty list, so the size of 2 below also shows that it was not read again.
  EXPECT_EQ(&data.require("tracks.medieval"), &first);
  EXPECT_EQ(data.tryLoad("tracks.medieval"), &first);
  EXPECT_EQ(first["chunks"].size(), 2u);
}

TEST_F(DataModulesTest, FailuresRaiseFromRequireAndAreReportedByTryLoad) {
  struct Case {
    std::string name;
    std::string messagePart;
  };
  // Three kinds of failure: no such file, text that is not JSON, and a name that is refused as a
  // name. An empty part between, before or after dots is enough to refuse one, and so is a slash
  // or a space.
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
    // Caught by hand and not with EXPECT_THROW, because the text matters too: `require` must raise
    // the same message that `tryLoad` writes to its error string.
    try {
      data.require(c.name);
      ADD_FAILURE() << "require did not raise";
    } catch (const ContractError& e) {
      EXPECT_EQ(std::string(e.what()), error);
    }
  }
  EXPECT_TRUE(data.exists("setup"));
}

// A module nested deeper than the bound is refused before it is parsed; brackets inside texts do not count.
TEST_F(DataModulesTest, NestingIsBoundedBeforeTheParse) {
  const auto nested = [](std::size_t depth, const std::string& inner) {
    return std::string(depth, '[') + inner + std::string(depth, ']');
  };
  struct Case {
    std::string text;
    bool loads;
  };
  // The bound counts arrays and objects together: one level below it, an object holding an array
  // adds two and comes out one too deep. In the second row the brackets stand inside a text, after
  // an escaped quote as well, and do not count.
  const Case cases[] = {
      {nested(kMaxModuleDepth, "1"), true},
      {nested(kMaxModuleDepth, R"("[[[{{{\"[[")"), true},
      {nested(kMaxModuleDepth + 1, "1"), false},
      {nested(kMaxModuleDepth - 1, R"({"a": [1]})"), false},
      {nested(100000, ""), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    write("deep.json", c.text);
    // A new object for each row, since a module that was loaded once would be served from memory
    // in place of the rewritten file.
    const DataModules data(root_);
    std::string error;
    EXPECT_EQ(data.tryLoad("deep", &error) != nullptr, c.loads) << error;
    if (!c.loads) {
      EXPECT_NE(error.find((root_ / "deep.json").generic_string()), std::string::npos) << error;
      EXPECT_NE(error.find("nest deeper than 64 levels"), std::string::npos) << error;
    }
  }
}

// A reader's refusal of a module comes back naming the module's file.
TEST_F(DataModulesTest, ReadNamesTheFileOfAModuleItsReaderRefuses) {
  const DataModules data(root_);
  EXPECT_EQ(data.read("setup", [](const nlohmann::json& j) { return j.at("title").get<std::string>(); }), "Dog");
  const std::string file = (root_ / "setup.json").generic_string();
  // Three ways to refuse: the reader's own error, a key that is missing and a value of the wrong
  // type. The last two are raised by the JSON library, yet all of them must arrive as a
  // ContractError with the module and its file in front.
  for (const auto& reader : std::vector<std::function<void(const nlohmann::json&)>>{
           [](const nlohmann::json&) { throw ContractError("setup: \"size\" is not a number"); },
           [](const nlohmann::json& j) { (void)j.at("size").get<double>(); },
           [](const nlohmann::json& j) { (void)j.at("title").get<double>(); }}) {
    try {
      data.read("setup", reader);
      ADD_FAILURE() << "read did not raise";
    } catch (const ContractError& e) {
      EXPECT_NE(std::string(e.what()).find("module \"setup\" cannot be used (" + file + "): "), std::string::npos)
          << e.what();
    }
  }
}

TEST_F(DataModulesTest, PutOverridesFileAndMissingModules) {
  DataModules data(root_);
  const nlohmann::json& setup = data.require("setup");
  data.put("setup", {{"debug", true}});
  EXPECT_EQ(&data.require("setup"), &setup);  // replaced in place: earlier references see the override
  EXPECT_EQ(setup["debug"], true);
  data.put("tracks.jungle", {{"chunks", nlohmann::json::array()}});
  EXPECT_TRUE(data.exists("tracks.jungle"));
  // The file of this name cannot be parsed, but a module that was put in is used without reading
  // it.
  data.put("broken", 3);
  EXPECT_EQ(data.require("broken"), 3);
  EXPECT_THROW(data.put("../setup", 1), ContractError);
  EXPECT_THROW(data.put("a..b", 1), ContractError);
}

}  // namespace
}  // namespace platform
