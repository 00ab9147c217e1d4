/*
 * Drives the sheet and sprite loaders under a headless display of varying pixel size and checks
 * which file suffix and scale they derive from it. Each test builds a HeadlessDriver before it
 * uses a loader, since the choice follows the current display. The sheets come from
 * graphics/achievements/, so the tests rely on the frames and names stored there. The last two
 * tests go on to the sprites: their size in content units, the checks on names, and freeing and
 * reloading a sheet.
 */
#include <gtest/gtest.h>

#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "platform/sprite.hpp"
#include "support/headless_driver.hpp"
#include "utils/SheetLoader.hpp"
#include "utils/SpriteLoader.hpp"

namespace game {
namespace {

testsupport::DriverOptions pixels(double w, double h) {
  testsupport::DriverOptions o;
  o.pixelWidth = w;
  o.pixelHeight = h;
  return o;
}

// Suffix and scale must switch together, or a double-size sheet would be drawn at the wrong size.
// A width of 900 still takes the plain sheet and 960 takes "@2", so the switch lies between them.
// At 1440 the scale stays 0.5: it belongs to the chosen sheet, not to the exact pixel ratio.
TEST(SheetLoader, SuffixAndScaleAgree) {
  struct Case {
    double w, h;
    const char* suffix;
    double scale;
  };
  for (const Case& c :
       {Case{480, 320, "", 1}, Case{960, 640, "@2", 0.5}, Case{1440, 960, "@2", 0.5}, Case{900, 600, "", 1}}) {
    testsupport::HeadlessDriver driver(pixels(c.w, c.h));
    EXPECT_EQ(SheetLoader::getSuffix(), c.suffix) << c.w;
    EXPECT_EQ(SheetLoader::getScale(), std::make_pair(c.scale, c.scale)) << c.w;
    const auto sheet = SheetLoader::loadScaledSpriteSheet("graphics/achievements/", "ss_achievements", "png");
    EXPECT_EQ(sheet->imagePath(), std::string("graphics/achievements/ss_achievements") + c.suffix + ".png");
    EXPECT_GE(sheet->frameCount(), 19);
  }
}

// The scale is the reciprocal of the number beside the chosen suffix: "@4" with 4 gives 0.25. When
// no entry fits, as at 480 x 320 or with an empty table, the suffix is empty and the scale 1.
TEST(SpriteLoader, SuffixChoiceFromTheTable) {
  struct Case {
    double w, h;
    SpriteLoader::Suffixes table;
    const char* suffix;
    double scale;
  };
  for (const Case& c :
       {Case{960, 640, {{"@2", 2}}, "@2", 0.5}, Case{480, 320, {{"@2", 2}}, "", 1},
        Case{1920, 1280, {{"@2", 2}, {"@4", 4}}, "@4", 0.25}, Case{960, 640, {{"@2", 2}, {"@4", 4}}, "@2", 0.5},
        Case{960, 640, {}, "", 1}, Case{960, 700, {{"@2", 2}}, "@2", 0.5}}) {
    testsupport::HeadlessDriver driver(pixels(c.w, c.h));
    const SpriteLoader loader(c.table, "graphics/achievements/");
    EXPECT_EQ(loader.suffix(), c.suffix) << c.w;
    EXPECT_EQ(loader.scale(), c.scale) << c.w;
  }
}

TEST(SpriteLoader, SpritesOfTheDoubleResolutionSheetAreDrawnAtContentSize) {
  for (double w : {480.0, 960.0}) {
    testsupport::HeadlessDriver driver(pixels(w, w * 2 / 3));
    SpriteLoader loader({{"@2", 2}}, "graphics/achievements/");
    auto [group, frame] = loader.getSprite("achievement05.png", "ss_achievements.png");
    // The frame keeps its plain name at both resolutions; only the sheet's file name gets the
    // suffix.
    EXPECT_EQ(frame.name, "achievement05.png");
    ASSERT_EQ(group->numChildren(), 1);
    const auto sprite = std::dynamic_pointer_cast<platform::Sprite>(group->child(0));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->shownFrame().name, "achievement05.png");
    EXPECT_EQ(sprite->spriteSet()->sheet()->imagePath(), loader.imagePath("ss_achievements.png"));
    const auto bounds = group->contentBounds();
    ASSERT_TRUE(bounds);
    EXPECT_NEAR(bounds->width(), 50, 1e-9) << w;               // the same on the content area at both resolutions
    EXPECT_NEAR(bounds->xMin + bounds->width() / 2, 0, 1e-9);  // centred on the group's origin
  }
}

TEST(SpriteLoader, NamesAreCheckedAndFreedFilesLoadAnew) {
  testsupport::HeadlessDriver driver;
  SpriteLoader loader({{"@2", 2}}, "graphics/achievements/");
  EXPECT_EQ(loader.imagePath("ss_achievements.png"), "graphics/achievements/ss_achievements@2.png");
  // A call that returns normally is reported as a failure too, and the message is compared by its
  // characters, not by pointer.
  auto expectError = [](const auto& call, const char* message) {
    try {
      call();
      ADD_FAILURE() << message;
    } catch (const platform::ContractError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  };
  expectError([&] { loader.getSprite("achievement01.png", ""); }, kFileNameNotDefined);
  expectError([&] { loader.getSprite("", "ss_achievements.png"); }, kSpriteNameNotDefined);
  expectError([&] { loader.loadFile("ss.achievements.png"); }, kMoreThanOneDot);
  expectError([&] { loader.getSprite("a.b.png", "ss_achievements.png"); }, kMoreThanOneDot);

  // The different folder in the third argument does not disturb the load, and freeFile below still
  // finds the sheet by its bare file name.
  auto [first, frame] = loader.getSprite("achievement01.png", "ss_achievements.png", "ignored/base/");
  const auto sheet = std::dynamic_pointer_cast<platform::Sprite>(first->child(0))->spriteSet()->sheet();
  loader.freeFile("ss_achievements.png");
  // Freeing disposes the sheet even though the sprite in the first group still refers to it.
  EXPECT_TRUE(sheet->disposed());
  EXPECT_FALSE(loader.isLoaded("ss_achievements.png"));
  auto [again, frame2] = loader.getSprite("achievement01.png", "ss_achievements.png");
  const auto reloaded = std::dynamic_pointer_cast<platform::Sprite>(again->child(0))->spriteSet()->sheet();
  EXPECT_NE(reloaded, sheet);
  EXPECT_FALSE(reloaded->disposed());
  loader.freeAll();
  EXPECT_TRUE(reloaded->disposed());
}

}  // namespace
}  // namespace game
