/*
 * Checks how settings come together: a bundled module gives the base, and a local file may replace
 * the two product values. A fault in the bundled data throws a ContractError, while an unusable
 * local file is reported on the console and skipped. The last test does the same for the display
 * configuration. Log output is captured along the way to show that secret texts stay out of it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <type_traits>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "game/Catalogues.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {
namespace {

// Checked by the compiler: a Secret cannot turn into a log argument, so its text has to be asked
// for with reveal().
static_assert(!std::is_constructible_v<AppController::LogArgument, Secret>, "a secret must not reach a log line");

// Start-up reads the settings, the local secrets among them, once; nothing it logs on the way, with `debug`
// on, carries a secret.
TEST(Settings, LocalFileOverridesOnlyTheSecretsAndNoLogLineCarriesThem) {
  testsupport::DriverOptions options;
  options.documents = {
      {"setup.local.json", R"({"product_key": "realkey", "product_secret": "realsecret", "debug": true})"}};
  testsupport::HeadlessDriver driver(options);
  AppController::setDebug(true);
  // The capture starts before the settings are loaded and debug is already on, so lines logged
  // during the read are covered as well.
  vandrel::ScopedConsoleCapture console;
  AppController::catalogues = Catalogues::load(driver.platform());
  const game::Setup& s = setup();
  Session::reset();
  Session::initSession();
  Session::incrementLaunchesCounter();
  AppController::setDebug(std::nullopt);
  Session::reset();
  EXPECT_EQ(s.product_key.reveal(), "realkey");
  EXPECT_EQ(s.product_secret.reveal(), "realsecret");
  EXPECT_FALSE(s.debug);
  AppController::catalogues.reset();
  // With no lines at all the loop below would pass without having checked anything.
  ASSERT_FALSE(console.lines().empty());
  for (const auto& line : console.lines()) {
    EXPECT_EQ(line.find("realkey"), std::string::npos) << line;
    EXPECT_EQ(line.find("realsecret"), std::string::npos) << line;
  }
}

// A local file that cannot be used is named on the console without its content, which may hold a secret.
TEST(Settings, UnusableLocalFileIsIgnored) {
  // The three contents are broken JSON, an array instead of an object, and a number where a text
  // belongs. In the last one the key is valid but is not taken either: the file counts as a whole
  // or not at all.
  for (const char* content :
       {"{not json realkey", "[\"realkey\", 2]", R"({"product_key": "realkey", "product_secret": 5})"}) {
    testsupport::DriverOptions options;
    options.documents = {{"setup.local.json", content}};
    testsupport::HeadlessDriver driver(options);
    vandrel::ScopedConsoleCapture console;
    const std::shared_ptr<const Catalogues> read = Catalogues::load(driver.platform());
    EXPECT_EQ(read->setup().product_key.reveal(), "PLACEHOLDERPRODUCTKEY") << content;
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_EQ(console.lines()[0], "setup.local.json is not a JSON object with text values; ignored.");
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
  // Read afresh, because the copy above lacks a key and would throw for that reason, hiding
  // whether the text "60" is refused as a frame rate.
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
  // One value is changed in a configuration that was accepted just above, so the exception can
  // only be due to the scale mode.
  nlohmann::json zoom = driver.platform().data().require("config");
  zoom["scale"] = "zoomEven";
  EXPECT_THROW(displayConfigFromJson(zoom), platform::ContractError);
}

}  // namespace
}  // namespace game
