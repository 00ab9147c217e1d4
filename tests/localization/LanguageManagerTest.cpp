/*
 * Checks how the language folder is picked and what changing it sets off. A table of simulated
 * devices goes through LanguageManager::getLanguageDir(), which weighs the stored choice, the
 * platform, the locale and the language code. A second test follows setLanguage() through the
 * shared ResourceManager and the session into a simulated restart. Session and AppController hold
 * static state, so the tests reset AppController before and after they run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "localization/LanguageManager.hpp"
#include "localization/ResourceManager.hpp"
#include "net/GameNetworkController.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

struct DeviceCase {
  std::optional<std::string> choice;
  std::string platform;
  std::string locale;
  std::string uiLanguage;
  std::string expected;
};

class LanguageDir : public ::testing::TestWithParam<DeviceCase> {
 protected:
  void SetUp() override { AppController::reset(); }
  void TearDown() override { AppController::reset(); }
};

// A stored choice settles the matter even when no folder exists for it: "fr" on a "de_DE" device
// gives "en", not the device's "de".
TEST_P(LanguageDir, ChoiceThenLocaleThenLanguageCodeThenDefault) {
  const DeviceCase& c = GetParam();
  testsupport::DriverOptions options;
  options.platformName = c.platform;
  options.localeIdentifier = c.locale;
  options.language = c.uiLanguage;
  testsupport::HeadlessDriver driver(options);
  // Set directly on the static session, without initSession(), so no stored value can mix into the
  // row; nullopt stands for a player who has not chosen.
  Session::language = c.choice;
  EXPECT_EQ(LanguageManager::getLanguageDir(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, LanguageDir,
    ::testing::Values(
        // The player's choice wins over the device.
        DeviceCase{"en_GB", "Android", "de_DE", "de", "en"}, DeviceCase{"en_US", "Linux", "de_DE", "de", "en"},
        DeviceCase{"de", "Android", "en_US", "en", "de"}, DeviceCase{"fr", "Android", "de_DE", "de", "en"},
        // No choice: the locale identifier first.
        DeviceCase{std::nullopt, "Android", "en_US", "de", "en"},
        DeviceCase{std::nullopt, "iPhone OS", "en_GB", "de", "en"},
        // Then the language code: the locale's on Android, the user interface's elsewhere.
        DeviceCase{std::nullopt, "Android", "de_AT", "en", "de"},
        DeviceCase{std::nullopt, "Android", "fr_FR", "de", "en"},
        DeviceCase{std::nullopt, "iPhone OS", "de_AT", "en", "en"},
        DeviceCase{std::nullopt, "iPhone OS", "fr_FR", "de", "de"},
        DeviceCase{std::nullopt, "Linux", "C", "de", "de"}, DeviceCase{std::nullopt, "Win", "fr_FR", "fr", "en"}));

TEST(SetLanguage, StoresTheChoicePointsTheResourcesAndReloadsTheDefinitionsAcrossARestart) {
  AppController::reset();
  testsupport::HeadlessDriver driver;  // an "en_US" device
  Session::initSession();
  AppController::resourceManager = std::make_shared<ResourceManager>();
  // Establishes "en" as the starting point, so the later "de" must come from setLanguage().
  AppController::resourceManager->setLanguageDirectory(LanguageManager::getLanguageDir());
  ASSERT_EQ(AppController::resourceManager->languageDirectory(), "en");

  LanguageManager::setLanguage("de");
  EXPECT_EQ(AppController::resourceManager->languageDirectory(), "de");
  // nlohmann::json keeps object keys sorted, so begin() is the entry with the lowest identifier.
  EXPECT_EQ(AppController::resourceManager->getAchievementDef().begin()->at("title").get<std::string>(),
            "25 Meter zurückgelegt");

  // The next start-up reads the stored choice.
  Session::reset();
  Session::initSession();
  EXPECT_EQ(Session::language, "de");
  // This "en_US" device would give "en" without a choice, so "de" proves that the choice was read
  // back.
  EXPECT_EQ(LanguageManager::getLanguageDir(), "de");
  AppController::reset();
}

}  // namespace
}  // namespace game
