// Every shipped track configuration against the limits the track and its chooser rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/RunRules.hpp"
#include "game/ThemeAttributes.hpp"
#include "game/TrackConfig.hpp"
#include "platform/data_modules.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

// Built on the first call and kept until the process ends, so both tests and configurations() read
// through one instance and the returned reference stays valid.
const platform::DataModules& modules() {
  static const platform::DataModules m(testsupport::resourceRoot());
  return m;
}

// Reads the theme list, then loads the module named by each theme's trackConfig, keeping the
// list's order. The theme id travels with its configuration because the expected sheet folder and
// drawing offsets depend on it.
std::vector<std::pair<std::string, TrackConfig>> configurations() {
  std::vector<std::pair<std::string, TrackConfig>> out;
  for (const ThemeAttributes& t : readThemes(modules().require("themes"))) {
    out.emplace_back(t.id, TrackConfig::fromJson(modules().require(t.trackConfig), t.trackConfig));
  }
  return out;
}

// Expected drawing offsets of the four primitive platforms in one theme. Only x differs by
// platform; a single y serves all four.
struct PlatformOffsets {
  double p1x, p2x, p6x, p10x, y;
};

// Themes not named here fall through to the last line, so a new theme is held to those values
// until it gets a branch. For "train", platform1 is expected at -24 and the other three at -21,
// all with y -337.
PlatformOffsets offsetsOf(const std::string& theme) {
  if (theme == "medieval" || theme == "mountains") return {-52, -52, -52, -52, -341};
  if (theme == "train") return {-24, -21, -21, -21, -337};
  return {-32, -52, -39, -39, -337};
}

// The constants must be the same in every theme; only the offsets and the sheet folder vary. The
// ASSERT lines guard the pointers and indexes used after them, and a failing one ends the whole
// test, so the themes after it go unchecked.
TEST(TrackConfigData, SixConfigurationsWithTheGivenConstantsPlatformsAndFirstChunks) {
  const auto configs = configurations();
  // Without this count an empty theme list would skip the loop and pass with nothing checked.
  ASSERT_EQ(configs.size(), 6u);
  for (const auto& [theme, c] : configs) {
    SCOPED_TRACE(theme);
    const TrackConstants& k = c.constants;
    EXPECT_EQ(k.plWidth, 55);
    EXPECT_EQ(k.tireBarrierSpace, 93);
    EXPECT_EQ(k.tunnelHeight, 68);
    EXPECT_EQ(k.barrierShift, 29);
    EXPECT_EQ(k.tireShift, 27);
    EXPECT_EQ(k.puddleShift, 30);
    EXPECT_EQ(k.barrierUpShift, 15);
    EXPECT_EQ(k.tunnelShift, 20);
    EXPECT_EQ(k.platformLevels,
              (std::map<std::string, double>{{"LVL1", 0}, {"LVL2", 45}, {"LVL3", 90}, {"LVL4", 135}}));
    EXPECT_EQ(k.objectTypes.PLATFORM, 0);
    EXPECT_EQ(k.objectTypes.BARRIER, 1);
    EXPECT_EQ(k.objectTypes.GRASS, 2);
    EXPECT_EQ(k.objectTypes.STAR, 3);

    const PlatformOffsets off = offsetsOf(theme);
    // The tile number ties name, width and frames together: platform6 is 6 × 55 = 330 wide and
    // must use tile_main_6_fg.png, tile_main_6_bg.png and tile_main_6_end.png.
    const struct {
      const char* name;
      double width, offsetX;
      int tile;
    } primitives[] = {{"platform1", 55, off.p1x, 1},
                      {"platform2", 110, off.p2x, 2},
                      {"platform6", 330, off.p6x, 6},
                      {"platform10", 550, off.p10x, 10}};
    for (const auto& p : primitives) {
      const TrackObjectDef* d = c.findObject(p.name);
      ASSERT_TRUE(d) << p.name;
      EXPECT_TRUE(d->primitive);
      EXPECT_EQ(d->physics.type, 0);
      EXPECT_EQ(d->physics.hitWidth, p.width);
      EXPECT_EQ(d->physics.hitHeight, 300);
      const std::string tile = "tile_main_" + std::to_string(p.tile);
      EXPECT_EQ(d->graphics.imageFront, tile + "_fg.png");
      EXPECT_EQ(d->graphics.imageBack, tile + "_bg.png");
      EXPECT_EQ(d->graphics.imageBack2, tile + "_end.png");
      EXPECT_EQ(d->graphics.spriteSheetFilePath, "graphics/trackThemes/" + theme + "/");
      EXPECT_EQ(d->graphics.spriteSheetFileName, "ss_tiles");
      EXPECT_EQ(d->graphics.spriteSheetFileType, "png");
      EXPECT_EQ(d->graphics.offsetX, p.offsetX) << p.name;
      EXPECT_EQ(d->graphics.offsetY, off.y) << p.name;
    }
    // Composed platforms repeat a primitive until they reach their own number of 55-unit tiles:
    // platform8 is four times platform2, 4 × 110 = 440 = 8 × 55. Odd numbers need platform1 as
    // base, since platform2 covers two tiles at a time.
    const struct {
      const char* name;
      const char* base;
      int n;
    } composed[] = {{"platform3", "platform1", 3}, {"platform4", "platform2", 2}, {"platform5", "platform1", 5},
                    {"platform7", "platform1", 7}, {"platform8", "platform2", 4}, {"platform9", "platform1", 9}};
    for (const auto& p : composed) {
      const TrackObjectDef* d = c.findObject(p.name);
      ASSERT_TRUE(d) << p.name;
      EXPECT_FALSE(d->primitive);
      EXPECT_EQ(d->composedOf, p.base);
      EXPECT_EQ(d->repetetions, p.n);
    }

    EXPECT_EQ(c.flatTrack.id, 1);
    EXPECT_EQ(c.flatTrack.difficulty, 0);
    EXPECT_EQ(c.flatTrack.startPlatformLevel, 90);
    EXPECT_EQ(c.flatTrack.endPlatformLevel, 90);
    ASSERT_EQ(c.flatTrack.objects.size(), 1u);
    EXPECT_EQ(c.flatTrack.objects[0].object, "platform6");
    EXPECT_EQ(chunkWidth(c.flatTrack, c), 330);

    ASSERT_FALSE(c.tracks.empty());
    const TrackChunkDef& first = c.tracks.front();
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.difficulty, 0);
    EXPECT_EQ(first.startPlatformLevel, 90);
    EXPECT_EQ(first.endPlatformLevel, 90);
    // The ground pieces join without a gap: platform6 covers 0 to 330, grass1Begin 330 to 385,
    // grass3 385 to 550, and the second platform6 starts at 550. The stars hang over grass3, 55
    // apart, and take no part in the ground.
    const std::vector<std::tuple<std::string, double, double>> expected = {
        {"platform6", 0, 90}, {"grass1Begin", 330, 0}, {"grass3", 385, 0},    {"star", 385, 220},
        {"star", 440, 230},   {"star", 495, 220},      {"platform6", 550, 90}};
    // Must hold before the loop, which indexes both lists by the same i.
    ASSERT_EQ(first.objects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(first.objects[i].object, std::get<0>(expected[i])) << i;
      EXPECT_EQ(first.objects[i].x, std::get<1>(expected[i])) << i;
      EXPECT_EQ(first.objects[i].y, std::get<2>(expected[i])) << i;
    }
    EXPECT_EQ(trackObjectType(*c.findObject("grass1Begin"), c), 2);
    EXPECT_EQ(trackObjectWidth(*c.findObject("grass1Begin"), c), 55);
    EXPECT_EQ(trackObjectType(*c.findObject("grass3"), c), 2);
    EXPECT_EQ(trackObjectWidth(*c.findObject("grass3"), c), 165);
    EXPECT_EQ(trackObjectType(*c.findObject("star"), c), 3);
  }
}

// Every limit the track and the chooser rely on: defined objects, frames in their sheets, ascending
// difficulties from 0, placements left to right, ground end to end and wider than 0, steps up within the
// height rule, chunk 21, and a candidate for every end level at every distance.
TEST(TrackConfigData, EveryChunkMeetsTheLimitsOfTheTrack) {
  // Taken from the game's own setup, so a changed height limit is at once applied to every chunk
  // of every theme.
  const double maxStep = modules().require("setup").at("game").at("trackMaxHeightDifference").get<double>();
  for (const auto& [theme, c] : configurations()) {
    SCOPED_TRACE(theme);
    const ObjectTypes& types = c.constants.objectTypes;
    std::set<std::string> sheetsChecked;
    for (const auto& [name, def] : c.objects) {
      // A composed object is checked through its primitive: the frames looked up below are those
      // of the base, while the width is the object's own. Primitive objects must yield a base too.
      const TrackObjectDef* base = c.baseOf(def);
      ASSERT_TRUE(base) << name << " is composed of no primitive object";
      EXPECT_GT(trackObjectWidth(def, c), 0) << name;
      const TrackObjectGraphics& g = base->graphics;
      // The path and name are dereferenced further down, so an object without a sheet has to leave
      // the loop here.
      if (!g.hasSheet()) {
        EXPECT_FALSE(g.imageFront || g.imageBack || g.imageBack2) << name << " names frames without a sheet";
        continue;
      }
      EXPECT_EQ(*g.spriteSheetFilePath, "graphics/trackThemes/" + theme + "/") << name;
      // Sheet tables are data modules with dotted names. "graphics/trackThemes/night/" becomes
      // "graphics.trackThemes.night.", whose last dot joins it to the sheet name, giving
      // "graphics.trackThemes.night.ss_tiles@2" for the double-resolution table.
      std::string folder = *g.spriteSheetFilePath;
      std::replace(folder.begin(), folder.end(), '/', '.');
      // Both resolutions are read because a frame present in only one table would be missing on
      // screens that use the other.
      for (const char* suffix : {"", "@2"}) {
        const nlohmann::json* table = modules().tryLoad(folder + *g.spriteSheetFileName + suffix);
        ASSERT_TRUE(table) << name << suffix;
        std::set<std::string> frames;
        for (const auto& f : table->at("frames")) frames.insert(f.at("name").get<std::string>());
        // Each pointer leads to an optional name, so the single star tests whether a frame is
        // named and the double star reads it. Unnamed frames are skipped.
        for (const auto* frame : {&g.imageFront, &g.imageBack, &g.imageBack2}) {
          if (*frame) {
            EXPECT_TRUE(frames.count(**frame)) << name << " " << **frame << suffix;
          }
        }
      }
    }

    std::set<int> ids;
    // Gathered over all chunks of the theme and combined only after the chunk loop, when both sets
    // are complete.
    std::set<double> endLevels, difficulties;
    double previousDifficulty = 0;
    ASSERT_FALSE(c.tracks.empty());
    EXPECT_EQ(c.tracks.front().difficulty, 0);
    for (const TrackChunkDef& chunk : c.tracks) {
      SCOPED_TRACE("chunk " + std::to_string(chunk.id));
      EXPECT_TRUE(ids.insert(chunk.id).second) << "duplicate id";
      EXPECT_GE(chunk.difficulty, previousDifficulty);
      previousDifficulty = chunk.difficulty;
      difficulties.insert(chunk.difficulty);
      endLevels.insert(chunk.endPlatformLevel);
      // groundEnd is the right end of the ground laid so far, so the first ground piece must stand
      // at exactly 0. lastX starts far to the left so that the first object passes the order
      // check.
      double groundEnd = 0, lastX = -1e9;
      std::vector<double> platformLevels;
      for (const ObjectPlacement& p : chunk.objects) {
        const TrackObjectDef* def = c.findObject(p.object);
        ASSERT_TRUE(def) << p.object << " is not defined";
        // Equal x is allowed: in the first chunk grass3 and a star both stand at 385.
        EXPECT_GE(p.x, lastX) << p.object << " is not left to right";
        lastX = p.x;
        const int type = trackObjectType(*def, c);
        // Only platforms and grass make up the ground; other types may overlap it. The match is
        // exact, so a gap or an overlap of any size fails.
        if (type == types.PLATFORM || type == types.GRASS) {
          EXPECT_EQ(p.x, groundEnd) << p.object << " does not join the ground before it";
          groundEnd += trackObjectWidth(*def, c);
        }
        // Grass is left out, so a step is measured from one platform to the next across the grass
        // between them.
        if (type == types.PLATFORM) platformLevels.push_back(p.y);
      }
      EXPECT_GT(chunkWidth(chunk, c), 0);
      // Compares the library's width with the sum built here: 330 + 55 + 165 + 330 = 880 for the
      // first chunk.
      EXPECT_EQ(chunkWidth(chunk, c), groundEnd);
      ASSERT_FALSE(platformLevels.empty());
      EXPECT_EQ(platformLevels.front(), chunk.startPlatformLevel);
      EXPECT_EQ(platformLevels.back(), chunk.endPlatformLevel);
      // Only climbs are limited. A drop from 90 to 45 gives -45 and passes under any limit from 0
      // up.
      for (std::size_t i = 1; i < platformLevels.size(); ++i) {
        EXPECT_LE(platformLevels[i] - platformLevels[i - 1], maxStep) << "a step up the dog cannot take";
      }
    }
    EXPECT_TRUE(ids.count(21)) << "the custom track's chunk";
    // The flat track is held outside tracks, so the loop above has not seen its end level.
    endLevels.insert(c.flatTrack.endPlatformLevel);
    for (double level : endLevels) {
      // The chunks' distinct difficulties serve as the distances, so each end level is tried at
      // each of them, 0 included.
      for (double metres : difficulties) {
        EXPECT_FALSE(chunkCandidates(c, level, metres, maxStep).empty()) << "level " << level << " at " << metres;
      }
    }
  }
}

}  // namespace
}  // namespace game
