/*
 * Checks the way from a sprite sheet path to a sprite on screen: choosing a resolution suffix,
 * loading the matching frame table, and finding single frames or animations by name. The manager
 * is a singleton, and a suffix table has to be set before the first load. Tests either use the
 * project's own sheets or put a small made-up table into the driver's data modules, with known
 * positions and sizes. Sizes are expected in content units, so a frame from a double sheet has to
 * come out at half its pixel size.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../FrameworkFixture.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/sprite.hpp"
#include "vandrel/core/Function.hpp"
#include "vandrel/graphics/Sprite.hpp"
#include "vandrel/graphics/SpriteSheetTables.hpp"
#include "vandrel/graphics/resources/DynamicResolutionHelper.hpp"
#include "vandrel/graphics/resources/SpriteSheetManager.hpp"
#include "vandrel/graphics/resources/SpriteSheetParser.hpp"

namespace vandrel {
namespace {

// Builds a frame with one pixel trimmed from each side: a 50 by 50 source has a 48 by 48 texture
// part placed at (1, 1). The width and height must therefore be above 2.
nlohmann::json frame(const std::string& name, double w, double h) {
  return {{"name", name},
          {"spriteColorRect", {{"x", 1}, {"y", 1}, {"width", w - 2}, {"height", h - 2}}},
          {"textureRect", {{"x", 0}, {"y", 0}, {"width", w - 2}, {"height", h - 2}}},
          {"spriteSourceSize", {{"width", w}, {"height", h}}},
          {"spriteTrimmed", true},
          {"textureRotated", false}};
}

// Two frames before run_01.png to run_08.png (table positions 3 to 10), then one after.
nlohmann::json runTable(double scale) {
  // The scale multiplies the pixel sizes but keeps names and order, so the star is 50 wide in the
  // plain table and 100 in the double one, and a position means the same frame in both.
  nlohmann::json frames = nlohmann::json::array();
  frames.push_back(frame("a_static.png", 20 * scale, 10 * scale));
  frames.push_back(frame("b_static.png", 20 * scale, 10 * scale));
  for (int i = 1; i <= 8; ++i)
    frames.push_back(frame("run_0" + std::to_string(i) + ".png", 30 * scale, 40 * scale));
  frames.push_back(frame("star.png", 50 * scale, 50 * scale));
  return {{"frames", frames}};
}

class SpriteSheetTest : public FrameworkTest {
 protected:
  // The default of 960 by 640 pixels is twice the 480 by 320 content area, which makes the content
  // scale 0.5 and selects "@2" when that suffix is configured.
  explicit SpriteSheetTest(double pixelWidth = 960, double pixelHeight = 640)
      : FrameworkTest(testsupport::DriverOptions{.pixelWidth = pixelWidth, .pixelHeight = pixelHeight}) {}
  SpriteSheetManager& sheets() { return SpriteSheetManager::getInstance(); }
  // The first table decides when a suffix is used, the second how large its images are; both are
  // keyed by the suffix.
  void useDoubleSuffix() { sheets().setImageSuffix(SuffixTable{{"@2", 2}}, SuffixTable{{"@2", 2}}); }
  // Table names are the image path with dots for slashes and without the extension, the suffix
  // coming last: "graphics/test/ss_run.png" is looked up as "graphics.test.ss_run@2".
  void putRunSheet(bool withDouble, bool withPlain = true) {
    if (withPlain) driver().platform().data().put("graphics.test.ss_run", runTable(1));
    if (withDouble) driver().platform().data().put("graphics.test.ss_run@2", runTable(2));
  }
  // The sheet frames a sprite's sequence shows, as 1-based table positions.
  static std::vector<int> positions(Sprite& sprite) {
    // Steps through the real sequence, so the sprite's current frame changes on the way. It is set
    // to 1 at the end, whatever it was before.
    std::vector<int> shown;
    for (int f = 1; f <= sprite.platformSprite().frameCount(); ++f) {
      sprite.platformSprite().setCurrentFrame(f);
      shown.push_back(sprite.platformSprite().sheetFrameIndex());
    }
    sprite.platformSprite().setCurrentFrame(1);
    return shown;
  }
};

TEST(SpriteSheetTables, FramePrefixes) {
  struct Case {
    const char* name;
    const char* prefix;
  };
  // The prefix is what precedes a final underscore, optional digits and an extension. "a_b_12.tar"
  // gives "a_b" and "run_.png" gives "run". A name that does not end this way, such as
  // "01_boxer.png" or "noextension_01", is returned whole.
  const Case cases[] = {{"run_01.png", "run"},
                        {"run_02.png", "run"},
                        {"star.png", "star.png"},
                        {"01_boxer.png", "01_boxer.png"},
                        {"jackrussell_04.png", "jackrussell"},
                        {"jackrussell_fall.png", "jackrussell_fall.png"},
                        {"a_b_12.tar", "a_b"},
                        {"run_.png", "run"},
                        {"noextension_01", "noextension_01"}};
  for (const Case& c : cases) EXPECT_EQ(SpriteSheetTables::framePrefix(c.name), c.prefix) << c.name;
}

TEST(DynamicResolutionHelper, ChoosesTheHighestSuffixTheDeviceReaches) {
  const SuffixTable suffixes{{"@3", 3}, {"@2", 2}, {"@1.5", 1.5}};
  const SuffixTable scales{{"@3", 3}, {"@2", 2}, {"@1.5", 1.5}};
  struct Case {
    double contentScaleX, contentScaleY;
    const char* suffix;
    double factor;
  };
  // The device scale is one over the content scale, and the largest suffix it reaches wins: 1 /
  // 0.6 is about 1.67, which reaches 1.5 but not 2. The second axis alone, 1 / 0.8 = 1.25, would
  // reach none. The factor is one over the image scale, not the content scale, so 0.3 still gives
  // 1 / 3.
  const Case cases[] = {
      {1, 1, "", 1},
      {0.5, 0.5, "@2", 0.5},
      {0.5, 0.4, "@2", 0.5},
      {0.6, 0.8, "@1.5", 1 / 1.5},
      {0.3, 0.3, "@3", 1.0 / 3},
      {2, 2, "", 1},
  };
  for (const Case& c : cases) {
    const DynamicResolutionHelper helper(suffixes, scales, c.contentScaleX, c.contentScaleY);
    EXPECT_EQ(helper.suffix(), c.suffix) << c.contentScaleX << " " << c.contentScaleY;
    EXPECT_DOUBLE_EQ(helper.scaleFactor(), c.factor);
  }
  const DynamicResolutionHelper helper(SuffixTable{{"@2", 2}}, SuffixTable{{"@2", 2}}, 0.5, 0.5);
  // In a file path the suffix goes before the last dot, or at the end if there is none. In a
  // package path the dots are separators, so it is appended at the end.
  EXPECT_EQ(helper.getPath("graphics/x/ss_tiles.png"), "graphics/x/ss_tiles@2.png");
  EXPECT_EQ(helper.getPath("a.b/c.d.png"), "a.b/c.d@2.png");
  EXPECT_EQ(helper.getPath("noext"), "noext@2");
  EXPECT_EQ(helper.getPath(std::nullopt), std::nullopt);
  EXPECT_EQ(helper.getPkgPath("graphics.x.ss_tiles"), "graphics.x.ss_tiles@2");
  // The size is changed in place by the factor 0.5. Null pointers, for the size and the display
  // object alike, are accepted and ignored.
  Size2D size{10, 20};
  helper.setupSize(&size);
  EXPECT_EQ(size, (Size2D{5, 10}));
  helper.setupSize(nullptr);
  helper.setupDisplayObject(nullptr);

  auto raises = [](const std::optional<SuffixTable>& s, const std::optional<SuffixTable>& i, const char* message) {
    try {
      DynamicResolutionHelper(s, i, 1, 1);
      ADD_FAILURE() << "nothing raised";
    } catch (const platform::ContractError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  };
  // Only a missing table is an error. An empty one is valid, as the second call shows by getting
  // past the suffixes to the complaint about the scales.
  raises(std::nullopt, SuffixTable{}, "suffixes nemohou byt nil.");
  raises(SuffixTable{}, std::nullopt, "imagesScales nemohou byt nil.");
}

TEST_F(SpriteSheetTest, TheSpritesGroupHasTheUntrimmedSize) {
  useDoubleSuffix();
  ASSERT_TRUE(sheets().loadSpriteSheet("graphics/dogAnimation/ss_boxer.png"));
  auto sprite = sheets().getSprite("01_boxer.png");
  // The frame is trimmed, the group is not; the "@2" sheet shows at its content size.
  EXPECT_LT(sprite->platformSprite().shownFrame().textureRect.width, 300);
  // The untrimmed frame is 300 by 200 pixels, which the factor 0.5 turns into 150 by 100.
  EXPECT_DOUBLE_EQ(sprite->xScale(), 0.5);
  EXPECT_DOUBLE_EQ(sprite->getWidth(), 150);
  EXPECT_DOUBLE_EQ(sprite->getHeight(), 100);
  EXPECT_EQ(sheets().getSpriteImageSize("01_boxer.png"), (Size2D{150, 100}));
  // Double-size source frames of the boxer's last frames are 301 × 200.
  EXPECT_EQ(sheets().getSpriteImageSize("07_boxer.png"), (Size2D{150.5, 100}));
  // The reference point is passed in content units and stored in the unscaled units of the
  // platform sprite: 20 / 0.5 = 40. The getter divides this back out.
  sprite->setXReference(20);
  EXPECT_DOUBLE_EQ(sprite->xReference(), 40);
  EXPECT_DOUBLE_EQ(sprite->getXReference(), 20);
}

TEST_F(SpriteSheetTest, LoadsTheSuffixedTableOrThePlainOne) {
  useDoubleSuffix();
  putRunSheet(true);
  // The caller passes the plain path; the manager adds the suffix itself and prefers the "@2"
  // table when both exist.
  ASSERT_TRUE(sheets().loadSpriteSheet("graphics/test/ss_run.png"));
  auto big = sheets().getSprite("star.png");
  EXPECT_EQ(big->platformSprite().spriteSet()->sheet()->imagePath(), "graphics/test/ss_run@2.png");
  EXPECT_DOUBLE_EQ(big->xScale(), 0.5);
  EXPECT_DOUBLE_EQ(big->getWidth(), 50);

  // Only the plain table exists under this name, so the loader falls back to it and the sprite
  // keeps scale 1.
  driver().platform().data().put("graphics.test.ss_plain", runTable(1));
  ASSERT_TRUE(sheets().loadSpriteSheet("graphics/test/ss_plain.png"));
  // Both loaded sheets contain a "star.png", so the first one has to go before the lookup below
  // can prove it finds the plain one. Unloading the same path a second time just returns false.
  EXPECT_TRUE(sheets().unloadSpriteSheet("graphics/test/ss_run.png"));
  EXPECT_FALSE(sheets().unloadSpriteSheet("graphics/test/ss_run.png"));
  auto plain = sheets().getSprite("star.png");
  EXPECT_EQ(plain->platformSprite().spriteSet()->sheet()->imagePath(), "graphics/test/ss_plain.png");
  EXPECT_DOUBLE_EQ(plain->xScale(), 1);

  // A sheet without any table is reported by the return value, not by an exception.
  EXPECT_FALSE(sheets().loadSpriteSheet("graphics/test/ss_missing.png"));
  // The unloaded sheet is released; its sprite is still safe to hold and draws nothing.
  EXPECT_TRUE(big->platformSprite().spriteSet()->sheet()->disposed());
  EXPECT_DOUBLE_EQ(big->getWidth(), 50);
}

// The first sprite is held across the reload so that its old sheet can still be inspected: that
// one must be disposed, while new sprites get the fresh sheet.
TEST_F(SpriteSheetTest, ReloadingASheetReleasesTheOldOne) {
  useDoubleSuffix();
  putRunSheet(true);
  ASSERT_TRUE(sheets().loadSpriteSheet("graphics/test/ss_run.png"));
  auto first = sheets().getSprite("star.png");
  ASSERT_TRUE(sheets().loadSpriteSheet("graphics/test/ss_run.png"));
  EXPECT_TRUE(first->platformSprite().spriteSet()->sheet()->disposed());
  EXPECT_FALSE(sheets().getSprite("star.png")->platformSprite().spriteSet()->sheet()->disposed());
}

TEST_F(SpriteSheetTest, AnimationsByPrefixAndTheirRanges) {
  useDoubleSuffix();
  // Provides only the plain table, so this animation test also goes through the fallback.
  putRunSheet(false);
  ASSERT_TRUE(sheets().loadSpriteSheet("graphics/test/ss_run.png"));
  struct Case {
    std::optional<int> first, count;
    std::vector<int> positions;
  };
  // The first frame counts within the animation, which starts at table position 3: first 2 with
  // count 3 begins at 3 + 2 - 1 = 4 and shows 4, 5, 6. A count is cut only at the table's end,
  // position 11, where the star sits, and not at the end of the prefix. Without a count, the range
  // ends with the last frame of that prefix.
  const Case cases[] = {
      {std::nullopt, std::nullopt, {3, 4, 5, 6, 7, 8, 9, 10}},
      {2, 3, {4, 5, 6}},
      {8, 2, {10, 11}},          // runs on into the frames that follow
      {8, 10, {10, 11}},         // and stops at the table's end
      {20, std::nullopt, {11}},  // a first frame past the end clamps to the last frame
  };
  for (const Case& c : cases) {
    auto sprite = sheets().getAnimatedSprite("run", 500, 0, c.first, c.count);
    EXPECT_EQ(positions(*sprite), c.positions) << c.first.value_or(0) << " " << c.count.value_or(0);
    EXPECT_EQ(sprite->getFramesCount(), static_cast<int>(c.positions.size()));
    EXPECT_EQ(sprite->platformSprite().sequence(), "run");
  }
}

TEST_F(SpriteSheetTest, MissingNamesRaiseMessagesNamingThem) {
  // The inner handler checks the text and rethrows, so that EXPECT_THROW can check the type too.
  // The case relies on the singleton having no suffix table yet, which is why it stands before
  // useDoubleSuffix.
  EXPECT_THROW(
      {
        try {
          sheets().loadSpriteSheet("graphics/dogAnimation/ss_boxer.png");
        } catch (const platform::ContractError& e) {
          EXPECT_STREQ(
              e.what(),
              "Je potreba nastavit imageSuffix pomoci funkce setImageSuffix(). Podrobnosti viz dokumentace.");
          throw;
        }
      },
      platform::ContractError);
  useDoubleSuffix();
  sheets().loadSpriteSheet("graphics/dogAnimation/ss_boxer.png");
  // Returns a marker text when nothing is raised, so a lookup that wrongly succeeds fails the
  // comparison with a readable message.
  auto message = [](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const platform::ContractError& e) {
      return std::string(e.what());
    }
    return std::string("(nothing raised)");
  };
  EXPECT_EQ(message([&] { (void)sheets().getSprite("cat.png"); }),
            "Nactene sprite sheets neobsahuji obrazek se jmenem \"cat.png\".");
  EXPECT_EQ(message([&] { (void)sheets().getSpriteImageSize("cat.png"); }),
            "Nactene sprite sheets neobsahuji obrazek se jmenem \"cat.png\".");
  EXPECT_EQ(message([&] { (void)sheets().getAnimatedSprite("cat", 100, 0); }),
            "Nactene sprite sheets neobsahuji obrazky animace s prefixem \"cat\".");
}

TEST_F(SpriteSheetTest, CompleteShowsTheLastFrameWithoutNotifying) {
  useDoubleSuffix();
  ASSERT_TRUE(sheets().loadSpriteSheet("graphics/dogAnimation/ss_jack_russell.png"));
  auto sprite = sheets().getAnimatedSprite("jackrussell", 400, 1);
  EXPECT_EQ(sprite->getFramesCount(), 4);
  int completions = 0;
  int frames = 0;
  sprite->addOnCompleteListener(Function<>::create([&completions] { ++completions; }));
  sprite->addNextFrameListener(Function<>::create([&frames] { ++frames; }));
  // Jumps straight to frame 4 without calling the completion listener. stop then goes back to
  // frame 1, so the playback below starts from the beginning.
  sprite->complete();
  EXPECT_EQ(sprite->getCurrentFrame(), 4);
  EXPECT_EQ(completions, 0);
  sprite->stop();
  EXPECT_EQ(sprite->getCurrentFrame(), 1);
  sprite->play();
  // Runs past the animation's time of 400. Four frames mean three steps, 1 to 2 to 3 to 4, so the
  // next-frame listener fires 3 times: the starting frame is not announced. Completion is reported
  // once and playing ends.
  driver().runFor(500);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(frames, 3);
  EXPECT_FALSE(sprite->playing());
}

// At content scale 1 the plain tables are read and sprites keep their scale.
class PlainResolutionTest : public SpriteSheetTest {
 protected:
  // As many pixels as content units, so the device scale is 1.
  PlainResolutionTest() : SpriteSheetTest(480, 320) {}
};

TEST_F(PlainResolutionTest, UsesThePlainSheet) {
  // "@2" is configured here as well, but a device scale of 1 does not reach 2, so the path stays
  // without a suffix and the width of 50 is the frame's own.
  useDoubleSuffix();
  ASSERT_TRUE(sheets().loadSpriteSheet("graphics/achievements/ss_achievements.png"));
  auto icon = sheets().getSprite("achievement01.png");
  EXPECT_EQ(icon->platformSprite().spriteSet()->sheet()->imagePath(), "graphics/achievements/ss_achievements.png");
  EXPECT_EQ(icon->xScale(), 1);
  EXPECT_EQ(icon->getWidth(), 50);
}

}  // namespace
}  // namespace vandrel
