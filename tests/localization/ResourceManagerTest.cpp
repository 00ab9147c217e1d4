/*
 * Exercises how ResourceManager finds pictures and data modules for a language folder and what it
 * does when something is absent. A picture needs a size row and a file, and the two are looked up
 * separately, each in the current folder first and then in the default "en". Tests that need an
 * odd combination put an edited table into the driver's data before they create the manager. Log
 * lines or captured console output show whether a lookup counted as an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {
namespace {

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    AppController::reset();
    AppController::setDebug(true);
    // The listener writes through `this`, so it depends on logLines. The handle is declared after
    // logLines and is therefore destroyed before it.
    listening = AppController::addLogListener([this](std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    AppController::reset();
    // The debug override is static and would otherwise carry over into later tests; nullopt takes
    // back the value set by the fixture or by a test.
    AppController::setDebug(std::nullopt);
  }

  // Tells a real picture from a placeholder: the cast gives null for any object that is not an
  // Image, and also for a null pointer.
  static std::shared_ptr<platform::Image> asImage(const std::shared_ptr<platform::DisplayObject>& object) {
    return std::dynamic_pointer_cast<platform::Image>(object);
  }

  testsupport::HeadlessDriver driver;
  std::vector<std::string> logLines;
  platform::Handle listening;
};

TEST_F(Resources, ImagesComeFromTheLanguageFolderAtTheirTableSizeElseFromTheDefault) {
  ResourceManager resources;
  EXPECT_EQ(resources.defaultDirectory(), "en");
  resources.setLanguageDirectory("de");
  struct Case {
    const char* path;
    const char* file;
    double width, height;
  };
  for (const Case& c : {
           // A German picture.
           Case{"graphics/commonDialog/cancelBtn.png", "graphics_localized/de/graphics/commonDialog/cancelBtn.png",
                163, 55},
           // Only the English table lists it: its English size from the English folder.
           Case{"graphics/commonDialog/dialog.png", "graphics_localized/en/graphics/commonDialog/dialog.png", 313,
                192},
       }) {
    SCOPED_TRACE(c.path);
    const auto image = asImage(resources.getImage(c.path));
    ASSERT_NE(image, nullptr);
    // Path and size are checked separately because they come from different lookups: the file from
    // a folder, the size from a table.
    EXPECT_EQ(image->path(), c.file);
    EXPECT_EQ(image->width(), c.width);
    EXPECT_EQ(image->height(), c.height);
    // The new image belongs to no group yet; placing it is up to the caller.
    EXPECT_EQ(image->parent(), nullptr);
  }
  // Each call makes a new object.
  EXPECT_NE(resources.getImage("graphics/preloader_bg.png"), resources.getImage("graphics/preloader_bg.png"));
  // Falling back to the English folder is a normal result and must leave no log line.
  EXPECT_TRUE(logLines.empty());
}

TEST_F(Resources, AGermanRowWithoutAGermanFileTakesTheEnglishFileAtTheGermanSize) {
  // Dereferencing copies the table, so the edit takes effect when put() stores it under the same
  // name.
  nlohmann::json table = *driver.platform().data().tryLoad("graphics_localized.de.graphics.metadata");
  // 100 × 50 differs from the English 313 × 192, so the size shows which table was used while the
  // path shows which folder.
  table["images"]["graphics/commonDialog/dialog.png"] = {{"width", 100}, {"height", 50}};
  driver.platform().data().put("graphics_localized.de.graphics.metadata", table);
  ResourceManager resources;
  resources.setLanguageDirectory("de");
  const auto image = asImage(resources.getImage("graphics/commonDialog/dialog.png"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->path(), "graphics_localized/en/graphics/commonDialog/dialog.png");
  EXPECT_EQ(image->width(), 100);
  EXPECT_EQ(image->height(), 50);
}

// Mend: a path no table lists, or whose file neither folder has, is named on the error console whatever
// `debug` says and drawn as a placeholder.
TEST_F(Resources, AnUnlistedPathOrAMissingFileGivesALoggedVisiblePlaceholder) {
  AppController::setDebug(false);
  // Has to exist before the first getImage() call, or the error lines would be missed.
  const vandrel::ScopedConsoleCapture console;
  nlohmann::json table = *driver.platform().data().tryLoad("graphics_localized.en.graphics.metadata");
  // Listed in the English table but backed by no file, so the size lookup succeeds and the file
  // lookup fails.
  table["images"]["graphics/nowhere.png"] = {{"width", 30}, {"height", 20}};
  driver.platform().data().put("graphics_localized.en.graphics.metadata", table);
  ResourceManager resources;
  resources.setLanguageDirectory("de");

  const auto unlisted = resources.getImage("graphics/not/listed.png");
  ASSERT_NE(unlisted, nullptr);
  EXPECT_EQ(asImage(unlisted), nullptr);
  EXPECT_TRUE(unlisted->isVisible());
  // No row gives a size, so the placeholder falls back to a width of 64; the listed picture below
  // keeps its 30 × 20.
  EXPECT_EQ(unlisted->width(), 64);

  const auto missing = resources.getImage("graphics/nowhere.png");
  EXPECT_EQ(asImage(missing), nullptr);
  EXPECT_EQ(missing->width(), 30);
  EXPECT_EQ(missing->height(), 20);
  // The unlisted path fails both lookups and logs two lines, the missing file one. Comparing the
  // whole list also fixes their order and rules out further output.
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"Error: no image size for graphics/not/listed.png",
                                                       "Error: no image file for graphics/not/listed.png",
                                                       "Error: no image file for graphics/nowhere.png"}));
}

TEST_F(Resources, ModulesOfTheCurrentFolderElseOfTheDefaultTheSameTableEachTime) {
  ResourceManager resources;
  resources.setLanguageDirectory("de");
  const nlohmann::json& german = resources.getLocalizedSetup();
  // Equal addresses mean that the second call hands out the same table and not a fresh copy.
  EXPECT_EQ(&german, &resources.getLocalizedSetup());
  EXPECT_EQ(german["messages"]["rateMe"]["title"], "Gefällt Ihnen die App?");
  // No "xx" folder exists, so each lookup below has to be answered by the default one.
  resources.setLanguageDirectory("xx");
  EXPECT_EQ(resources.getLocalizedSetup()["messages"]["rateMe"]["title"], "Like the app?");
  EXPECT_EQ(resources.getAchievementDef().size(), 19U);
  // The image tables too: a folder without a table is served by the default's.
  const auto image = asImage(resources.getImage("graphics/commonDialog/dialog.png"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->path(), "graphics_localized/en/graphics/commonDialog/dialog.png");
}

}  // namespace
}  // namespace game
