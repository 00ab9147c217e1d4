#include <gtest/gtest.h>

#include <fstream>
#include <type_traits>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {
namespace {

static_assert(!std::is_constructible_v<AppController::LogArgument, Secret>, "a secret must not reach a log line");

TEST(Settings, LocalFileOverridesOnlyTheSecrets) {
  testsupport::DriverOptions options;
  options.documents = {
      {"setup.local.json", R"({"product_key": "realkey", "product_secret": "realsecret", "debug": true})"}};
  testsupport::HeadlessDriver driver(options);
  const game::Setup s = setup();
  EXPECT_EQ(s.product_key.reveal(), "realkey");
  EXPECT_EQ(s.product_secret.reveal(), "realsecret");
  EXPECT_FALSE(s.debug);

  // A whole start-up's worth of logging carries neither.
  AppController::setDebug(true);
  vandrel::ScopedConsoleCapture console;
  Session::reset();
  Session::initSession();
  Session::incrementLaunchesCounter();
  AppController::setDebug(std::nullopt);
  Session::reset();
  ASSERT_FALSE(console.lines().empty());
  for (const auto& line : console.lines()) {
    EXPECT_EQ(line.find("realkey"), std::string::npos) << line;
    EXPECT_EQ(line.find("realsecret"), std::string::npos) << line;
  }
}

TEST(Settings, UnusableLocalFileIsIgnored) {
  for (const char* content : {"{not json", "[1, 2]", R"({"product_key": 5})"}) {
    testsupport::DriverOptions options;
    options.documents = {{"setup.local.json", content}};
    testsupport::HeadlessDriver driver(options);
    vandrel::ScopedConsoleCapture console;
    const game::Setup s = setup();
    EXPECT_EQ(s.product_key.reveal(), "PLACEHOLDERPRODUCTKEY") << content;
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_EQ(console.lines()[0].find(content), std::string::npos);
  }
}

TEST(Settings, MissingOrMistypedKeyNamesIt) {
  testsupport::HeadlessDriver driver;
  nlohmann::json j = driver.platform().data().require("setup");
  j.erase("rateMeFrequency");
  try {
    game::Setup::fromJson(j);
    ADD_FAILURE();
  } catch (const platform::ContractError& e) {
    EXPECT_STREQ(e.what(), "setup: missing \"rateMeFrequency\"");
  }
  j = driver.platform().data().require("setup");
  j["game"]["fps"] = "60";
  EXPECT_THROW(game::Setup::fromJson(j), platform::ContractError);
}

TEST(DisplayConfig, LandscapeContentFromPortraitTerms) {
  testsupport::HeadlessDriver driver;
  const platform::DisplayConfig c = displayConfigFromJson(driver.platform().data().require("config"));
  EXPECT_EQ(c.contentWidth, 480);
  EXPECT_EQ(c.contentHeight, 320);
  EXPECT_EQ(c.fps, 60);
  EXPECT_EQ(c.imageSuffix, "@2");
  EXPECT_EQ(c.imageSuffixScale, 2);
  nlohmann::json zoom = driver.platform().data().require("config");
  zoom["scale"] = "zoomEven";
  EXPECT_THROW(displayConfigFromJson(zoom), platform::ContractError);
}

}  // namespace
}  // namespace game
