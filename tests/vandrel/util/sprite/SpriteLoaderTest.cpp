/*
 * Follows sprite sheets from a file name to pictures and animations on the stage. The loader picks
 * a suffix for the screen's scale, builds the picture path and the module name from it, and loads
 * a sheet at the first request; the parser reads one sheet's table and makes the objects. Freed
 * sheets are checked through sprites that are still held. Most tests use the project's own sheets,
 * while the last one registers a table made by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "../../FrameworkFixture.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/sprite.hpp"
#include "vandrel/util/sprite/SpriteLoader.hpp"
#include "vandrel/util/sprite/SpriteSheetParser.hpp"

namespace vandrel::util {
namespace {

class SpriteLoaderTest : public FrameworkTest {
 protected:
  // Returns the text of the ContractError that `fn` raises. The fallback text makes a failed
  // comparison readable when nothing was raised.
  std::string message(const std::function<void()>& fn) {
    try {
      fn();
    } catch (const platform::ContractError& e) {
      return e.what();
    }
    return "(nothing raised)";
  }
};

TEST_F(SpriteLoaderTest, SuffixChoice) {
  struct Case {
    double scale;
    const char* suffix;
    double factor;
  };
  // A scale s asks for a picture 1/s times as large. 0.4 asks for 2.5 and gets "@2", and the
  // factor is then 1/2, from the suffix and not from the scale. 2 asks for 0.5, yet "@half" is not
  // taken and the plain file is used at factor 1.
  const Case cases[] = {{0.5, "@2", 0.5}, {1, "", 1}, {0.4, "@2", 0.5}, {0.25, "@4", 0.25}, {2, "", 1}};
  for (const Case& c : cases) {
    const SpriteLoader loader({{"@2", 2}, {"@4", 4}, {"@half", 0.5}}, "", "", c.scale, c.scale);
    EXPECT_EQ(loader.suffix(), c.suffix) << c.scale;
    EXPECT_DOUBLE_EQ(loader.scaleFactor(), c.factor);
  }
}

TEST_F(SpriteLoaderTest, NamesFromTheRootsAndTheSuffix) {
  // The suffix goes between the name and the extension. The module name has dots for its root and
  // loses the extension, and a name without an extension just gets the suffix at its end.
  const SpriteLoader loader({{"@2", 2}}, "graphics/trackThemes/night/", "graphics.trackThemes.night.", 0.5, 0.5);
  EXPECT_EQ(loader.imagePathOf("ss_objects.png"), "graphics/trackThemes/night/ss_objects@2.png");
  EXPECT_EQ(loader.moduleNameOf("ss_objects.png"), "graphics.trackThemes.night.ss_objects@2");
  EXPECT_EQ(loader.imagePathOf("ss_objects"), "graphics/trackThemes/night/ss_objects@2");
  EXPECT_EQ(loader.moduleNameOf("ss_objects"), "graphics.trackThemes.night.ss_objects@2");
  EXPECT_EQ(message([&] { (void)loader.imagePathOf("a.b.png"); }),
            "Path of file must contain no more than one \".\" character.");
}

TEST_F(SpriteLoaderTest, LoadsOnDemandFreesAndLoadsAgain) {
  SpriteLoader loader({{"@2", 2}}, "graphics/trackThemes/night/", "graphics.trackThemes.night.");  // scale 2 here
  EXPECT_FALSE(loader.isLoaded("ss_objects.png"));
  auto [group, frame] = loader.getSprite("star.png", "ss_objects.png");
  EXPECT_TRUE(loader.isLoaded("ss_objects.png"));
  EXPECT_EQ(frame.name, "star.png");
  EXPECT_EQ(frame.spriteSourceSize.width, 100);  // the "@2" table
  // A plain pointer into the group. The group is held until the end of the test, so the sprite can
  // still be asked about its sheet after the file has been freed.
  auto* sprite = dynamic_cast<platform::Sprite*>(group->child(0).get());
  ASSERT_NE(sprite, nullptr);
  EXPECT_DOUBLE_EQ(sprite->xScale(), 0.5);
  EXPECT_DOUBLE_EQ(sprite->yScale(), 0.5);
  EXPECT_EQ(sprite->spriteSet()->sheet()->imagePath(), "graphics/trackThemes/night/ss_objects@2.png");
  const auto bounds = group->contentBounds();
  // The two edges add up to 0 only when they lie equally far left and right of the origin.
  EXPECT_NEAR(bounds->xMin + bounds->xMax, 0, 1e-9);  // centred on the group's reference point

  loader.freeFile("ss_objects.png");
  EXPECT_FALSE(loader.isLoaded("ss_objects.png"));
  // Freeing disposes of the sheet even though a sprite still refers to it; the next request has to
  // load the file anew.
  EXPECT_TRUE(sprite->spriteSet()->sheet()->disposed());
  loader.getSprite("sit.png", "ss_objects.png");
  EXPECT_TRUE(loader.isLoaded("ss_objects.png"));
  loader.loadFile("ss_tiles.png");
  // Covers both ways in: ss_objects came by a sprite request, ss_tiles by an explicit load.
  loader.freeAll();
  EXPECT_FALSE(loader.isLoaded("ss_objects.png"));
  EXPECT_FALSE(loader.isLoaded("ss_tiles.png"));
}

TEST_F(SpriteLoaderTest, GetSpriteErrors) {
  SpriteLoader loader({{"@2", 2}}, "graphics/achievements/", "graphics.achievements.");
  // With both names empty the message is about the file, so the file name is checked first. A
  // sprite name is also held to a single dot, as the third case shows.
  EXPECT_EQ(message([&] { loader.getSprite("", ""); }), "File name not defined.");
  EXPECT_EQ(message([&] { loader.getSprite("", "ss_achievements.png"); }), "Sprite name not defined.");
  EXPECT_EQ(message([&] { loader.getSprite("a.b.png", "ss_achievements.png"); }),
            "Path of file must contain no more than one \".\" character.");
  EXPECT_EQ(message([&] { loader.getSprite("achievement10.png", "ss_achievements.png"); }),
            "Sprite \"achievement10.png\" not found in \"ss_achievements.png\".");
}

TEST_F(SpriteLoaderTest, ParserMakesPicturesAndAnimations) {
  SpriteSheetParser parser("graphics.dogAnimation.ss_jack_russell@2",
                           "graphics/dogAnimation/ss_jack_russell@2.png");
  auto picture = parser.getImage("jackrussell_static.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sheetFrameIndex(), 6);
  EXPECT_EQ(picture->width(), 208);
  // The parser answers an unknown name with nullptr, where the loader above raises an error.
  EXPECT_EQ(parser.getSprite("nothing.png"), nullptr);
  auto run = parser.getAnimatedSprite("jackrussell", 400, 0);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->sequence(), "jackrussell");
  EXPECT_EQ(run->frameCount(), 4);
  EXPECT_EQ(parser.getAnimatedSprite("cat", 400, 0), nullptr);
  parser.dispose();
  // The animation is still held here, so its sheet can be asked; after dispose() the parser itself
  // hands out nothing more, even for a name it knew before.
  EXPECT_TRUE(run->spriteSet()->sheet()->disposed());
  EXPECT_EQ(parser.getImage("jackrussell_static.png"), nullptr);
}

TEST_F(SpriteLoaderTest, AllEightFramesOfAPrefix) {
  // Eight frames of 10 by 10 side by side, named run_01.png to run_08.png, so that they share the
  // prefix "run".
  nlohmann::json frames = nlohmann::json::array();
  for (int i = 1; i <= 8; ++i) {
    frames.push_back({{"name", "run_0" + std::to_string(i) + ".png"},
                      {"spriteColorRect", {{"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}}},
                      {"textureRect", {{"x", 10 * i}, {"y", 0}, {"width", 10}, {"height", 10}}},
                      {"spriteSourceSize", {{"width", 10}, {"height", 10}}},
                      {"spriteTrimmed", false},
                      {"textureRotated", false}});
  }
  // Must come before the parser is made, which looks its table up under this module name.
  driver().platform().data().put("test.ss_run", {{"frames", frames}});
  SpriteSheetParser parser("test.ss_run", "test/ss_run.png");
  auto run = parser.getAnimatedSprite("run", 800, 1);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->frameCount(), 8);
  run->play();
  // 800 ms for 8 frames is 100 ms each, and the animation plays once. After 850 ms it is past its
  // end, so it must rest on frame 8 and not start over.
  driver().runFor(850);
  EXPECT_EQ(run->currentFrame(), 8);
  EXPECT_FALSE(run->animating());
}

}  // namespace
}  // namespace vandrel::util
