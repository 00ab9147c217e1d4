// The shipped settings and catalogues hold the game's values, and every sheet and sequence
// the catalogues name exists in the frame tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/Setup.hpp"
#include "game/DogAttributes.hpp"
#include "game/ThemeAttributes.hpp"
#include "platform/data_modules.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

// Built on the first call and kept for the whole run, so the tests read the shipped resources
// through one const instance.
const platform::DataModules& modules() {
  static const platform::DataModules m(testsupport::resourceRoot());
  return m;
}

// What tells the dogs apart. Values that all of them share stand as literals in the test instead,
// so a dog that departs from one of those needs a new field here.
struct DogRow {
  const char* id;
  const char* item;
  const char* picture;  // the base of the selector pictures
  const char* sheet;
  double fpsModifier;
  AnimationSequence running, jumpingUp, jumpingDown, standing, falling;
  Rectangle collisionRect;
  std::vector<std::string> sndBark;
  const char* sndDeath;
  int frames;  // frames of the sheet
};

// In the catalogue's order: the tests pair row and dog by index, so a dog added or moved there has
// to be added or moved here at the same place.
const DogRow kDogs[] = {
    {"jack_russell",
     "pet_jrt",
     "jrt",
     "ss_jack_russell",
     1,
     {1, 4, 300},
     {1, 2, 150},
     {2, 2, 150},
     {6, 1, 1000},
     {5, 1, 1000},
     {-15, 5, 38, 18},
     {"sound/dogs/jrt/bark1.mp3", "sound/dogs/jrt/bark2.mp3", "sound/dogs/jrt/bark3.mp3"},
     "sound/dogs/jrt/death.mp3",
     6},
    {"corgi",
     "pet_corgi",
     "corgi",
     "ss_corgi",
     0.9,
     {1, 8, 300},
     {2, 3, 100},
     {5, 4, 250},
     {8, 1, 1000},
     {6, 1, 1000},
     {-15, 5, 38, 18},
     {"sound/dogs/corgi/bark.mp3"},
     "sound/dogs/corgi/death.mp3",
     8},
    {"border_collie",
     "pet_collie",
     "collie",
     "ss_collie",
     0.9,
     {1, 8, 300},
     {2, 3, 100},
     {5, 4, 250},
     {8, 1, 1000},
     {6, 1, 1000},
     {-15, 5, 38, 18},
     {"sound/dogs/collie/bark.mp3"},
     "sound/dogs/collie/death.mp3",
     8},
    {"boxer",
     "pet_boxer",
     "boxer",
     "ss_boxer",
     0.9,
     {1, 8, 300},
     {2, 3, 100},
     {5, 4, 300},
     {8, 1, 1000},
     {6, 1, 1000},
     {-12, 2, 35, 18},
     {"sound/dogs/boxer/bark.mp3"},
     "sound/dogs/boxer/death.mp3",
     8},
};

TEST(DogCatalogue, HoldsTheFourDogsInOrder) {
  const std::vector<DogAttributes> dogs = readDogs(modules().require("dogs"));
  // Fatal on a mismatch, because the loop below uses the catalogue's index on the rows and would
  // run past their end.
  ASSERT_EQ(dogs.size(), std::size(kDogs));
  for (std::size_t i = 0; i < dogs.size(); ++i) {
    const DogAttributes& d = dogs[i];
    const DogRow& row = kDogs[i];
    SCOPED_TRACE(row.id);
    EXPECT_EQ(d.id, row.id);
    EXPECT_EQ(d.petShopItemId, row.item);
    EXPECT_FALSE(d.breedName.empty());
    // For the first row, "jrt" gives graphics/dogSelection/preview/jrt.png here and jrtName.png
    // for the picture of the name.
    EXPECT_EQ(d.dogSelectorPicture, std::string("graphics/dogSelection/preview/") + row.picture + ".png");
    EXPECT_EQ(d.dogSelectorPictureName, std::string("graphics/dogSelection/preview/") + row.picture + "Name.png");
    EXPECT_EQ(d.animationSpriteSheetRoot, "graphics/dogAnimation/");
    EXPECT_EQ(d.animationSpriteSheet, row.sheet);
    EXPECT_EQ(d.animationSpriteSheetSuffix, "png");
    EXPECT_EQ(d.fpsModifier, row.fpsModifier);
    EXPECT_EQ(d.sequences.at("running"), row.running);
    EXPECT_EQ(d.sequences.at("jumpingUp"), row.jumpingUp);
    EXPECT_EQ(d.sequences.at("jumpingDown"), row.jumpingDown);
    EXPECT_EQ(d.sequences.at("standing"), row.standing);
    EXPECT_EQ(d.sequences.at("falling"), row.falling);
    // With the five lookups above, this rules out a sixth sequence. A missing one makes at()
    // throw, which ends the test.
    EXPECT_EQ(d.sequences.size(), 5u);
    EXPECT_EQ(d.collisionRect, row.collisionRect);
    EXPECT_EQ(d.boundsRect, (Rectangle{-5, 5, 20, 39}));
    EXPECT_EQ(d.lifes, 3);
    // Exact comparison works for these fractions because they are read from the file and not
    // computed: the same decimal gives the same double.
    EXPECT_EQ(d.velocityX, 0.3);
    EXPECT_EQ(d.initialTimeDelay, 12);
    EXPECT_EQ(d.timeDelayMultiplier, 0.001164);
    EXPECT_EQ(d.jumpInitialVelocityY, 0.1);
    EXPECT_EQ(d.jumpAccY, 0.0003);
    EXPECT_EQ(d.jumpMaxHeight, 60);
    EXPECT_EQ(d.sndBark, row.sndBark);
    EXPECT_EQ(d.sndDeath, row.sndDeath);
  }
  // The rows don't fix the breed names; they need only be non-empty and different from one
  // another. Sorting comes first because std::unique finds only equal neighbours.
  std::vector<std::string> breeds;
  for (const auto& d : dogs) breeds.push_back(d.breedName);
  std::sort(breeds.begin(), breeds.end());
  EXPECT_EQ(std::unique(breeds.begin(), breeds.end()), breeds.end());
}

// Reads the frame table of a sheet at one resolution; skips when the generated atlas is not there.
const nlohmann::json* frameTable(const std::string& module) { return modules().tryLoad(module); }

TEST(DogCatalogue, EverySheetAndSequenceIsInTheFrameTables) {
  const std::vector<DogAttributes> dogs = readDogs(modules().require("dogs"));
  // One sheet stands for the whole generated set: without it the test is skipped, but once it is
  // there, any other missing sheet is a failure.
  if (!frameTable("graphics.dogAnimation.ss_jack_russell")) GTEST_SKIP() << "the frame tables are not generated";
  for (std::size_t i = 0; i < dogs.size(); ++i) {
    const DogAttributes& d = dogs[i];
    std::string folder = d.animationSpriteSheetRoot;
    // Module names use dots for slashes. The folder's closing slash becomes the separator, as in
    // graphics.dogAnimation.ss_corgi@2.
    std::replace(folder.begin(), folder.end(), '/', '.');
    // Both resolutions need the same number of frames, since one set of sequences serves the two.
    for (const char* suffix : {"", "@2"}) {
      const std::string name = folder + d.animationSpriteSheet + suffix;
      const nlohmann::json* table = frameTable(name);
      ASSERT_TRUE(table) << name;
      const auto frames = static_cast<int>(table->at("frames").size());
      EXPECT_EQ(frames, kDogs[i].frames) << name;
      for (const auto& [seq, s] : d.sequences) {
        EXPECT_GE(s.startFrame, 1) << name << " " << seq;
        EXPECT_GE(s.frameCount, 1) << name << " " << seq;
        // Frames count from 1 and the last one is included: the corgi's jumpingDown starts at 5
        // and has 4 frames, so it ends at 5 + 4 - 1 = 8, the last of its sheet.
        EXPECT_LE(s.startFrame + s.frameCount - 1, frames) << name << " " << seq;
      }
    }
  }
}

// The selector picture has a field of its own because its name need not be the theme's id. An
// empty offsetX means that the catalogue gives no offset.
struct ThemeRow {
  const char* id;
  const char* selector;
  std::optional<double> offsetX;
  ThemeColor text;
  platform::Point ios, android;
  ThemeColor activeText;
  bool music;
};

// In the catalogue's order, paired by index like the dogs. Two themes borrow another name for
// their selector picture: night shows fishing.jpg and train shows pacific.jpg.
const ThemeRow kThemes[] = {
    {"shanghai", "shanghai", -142.5, {46, 60, 57, 255}, {63, -60}, {63, -42}, {255, 255, 255, 255}, false},
    {"medieval", "medieval", {}, {122, 50, 48, 255}, {63, -67}, {63, -49}, {226, 231, 252, 255}, true},
    {"mountains", "mountains", {}, {255, 255, 255, 255}, {63, -60}, {63, -42}, {69, 110, 161, 255}, true},
    {"night", "fishing", {}, {182, 83, 223, 255}, {60, -65}, {60, -47}, {255, 255, 255, 255}, true},
    {"space", "space", {}, {173, 27, 41, 255}, {63, -95}, {63, -80}, {38, 38, 38, 255}, true},
    {"train", "pacific", 142.5, {36, 36, 36, 255}, {70, -86}, {70, -68}, {173, 27, 41, 255}, true},
};

TEST(ThemeCatalogue, HoldsTheSixThemesWithTheirPatternsExpanded) {
  const std::vector<ThemeAttributes> themes = readThemes(modules().require("themes"));
  ASSERT_EQ(themes.size(), std::size(kThemes));
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const ThemeAttributes& t = themes[i];
    const ThemeRow& row = kThemes[i];
    const std::string id = row.id;
    // The expected paths are spelled out from the id, so a placeholder left unexpanded in the
    // catalogue shows up as a difference.
    const std::string folder = "graphics/trackThemes/" + id;
    SCOPED_TRACE(id);
    EXPECT_EQ(t.id, id);
    EXPECT_EQ(t.petShopItemId, "theme_" + id);
    EXPECT_EQ(t.themeSelectorPicture, std::string("graphics/themeSelection/preview/") + row.selector + ".jpg");
    // Compares optionals: where the row is empty the theme must have no offset at all, and an
    // offset of 0 would fail.
    EXPECT_EQ(t.themeSelectorPicturePosOffsetX, row.offsetX);
    EXPECT_EQ(t.trackConfig, "tracks." + id);
    EXPECT_EQ(t.background, folder + "/bg.png");
    EXPECT_EQ(t.foreground, folder + "/fg.png");
    EXPECT_EQ(t.decoration, folder + "/frontDecoration.png");
    EXPECT_EQ(t.distanceMark, folder + "/distanceMark.png");
    EXPECT_EQ(t.distanceMarkActive, folder + "/distanceMarkActive.png");
    EXPECT_EQ(t.homePageBg, folder + "/homePageBg.jpg");
    EXPECT_EQ(t.distanceMarkTextColor, row.text);
    EXPECT_EQ(t.distanceMarkActiveTextColor, row.activeText);
    EXPECT_EQ(t.distanceMarkTextPosOffsetiOS, row.ios);
    EXPECT_EQ(t.distanceMarkTextPosOffsetAndroid, row.android);
    // A theme without music must hold no value, not an empty path; shanghai is the one such row.
    EXPECT_EQ(t.music, row.music ? std::optional<std::string>("sound/themes/" + id + ".mp3") : std::nullopt);
  }
}

TEST(ThemeCatalogue, EveryThemeHasItsSheets) {
  if (!frameTable("graphics.trackThemes.shanghai.ss_tiles")) GTEST_SKIP() << "the frame tables are not generated";
  // Four modules a theme, two sheets at two resolutions. The check inside is not fatal, so one run
  // names every sheet that is missing.
  for (const auto& t : readThemes(modules().require("themes"))) {
    for (const char* sheet : {"ss_tiles", "ss_objects"}) {
      for (const char* suffix : {"", "@2"}) {
        const std::string name = "graphics.trackThemes." + t.id + "." + sheet + suffix;
        EXPECT_TRUE(frameTable(name)) << name;
      }
    }
  }
}

// True for exactly n decimal digits. The lambda takes unsigned char because std::isdigit is
// undefined for negative values, which a plain char above 127 can have.
bool digits(const std::string& s, std::size_t n) {
  return s.size() == n && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}
bool alnum(const std::string& s, std::size_t n) {
  return s.size() == n && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); });
}

// Two kinds of settings: the game's own values are compared one by one, while ids, keys and
// addresses are checked for their form, so they can be replaced without touching the test.
TEST(Settings, EveryKeyWithItsDefault) {
  const game::Setup s = game::Setup::fromJson(modules().require("setup"));
  EXPECT_TRUE(s.openfeintEnabled);
  EXPECT_EQ(s.game_network_init_delay, 1000);
  EXPECT_EQ(s.rateMeLaunches, 5);
  EXPECT_EQ(s.rateMeFrequency, 10);
  EXPECT_EQ(s.rateMeProbability, 0.1);
  EXPECT_EQ(s.appStartDelay, 0);
  EXPECT_EQ(s.loaderDisappearTime, 0);
  EXPECT_EQ(s.safeZone, (platform::Size{570, 380}));
  EXPECT_EQ(s.safeBorder, (platform::Size{45, 30}));
  // Ties the three settings together: 480 + 2 × 45 = 570 wide and 320 + 2 × 30 = 380 high.
  // Changing the border alone fails here.
  EXPECT_EQ(s.safeZone.width, 480 + 2 * s.safeBorder.width);
  EXPECT_EQ(s.safeZone.height, 320 + 2 * s.safeBorder.height);
  EXPECT_FALSE(s.debug);
  EXPECT_FALSE(s.outline);
  EXPECT_TRUE(s.graphics);
  EXPECT_EQ(s.inGameVolume, 1);
  EXPECT_TRUE(s.generateRandomTrack);
  EXPECT_EQ(s.customTrack, std::vector<int>{21});
  EXPECT_EQ(s.game.fps, 60);
  EXPECT_EQ(s.game.close_city_x_to_position_ratio, 0.11);
  EXPECT_EQ(s.game.initial_position_offset, 50);
  EXPECT_EQ(s.game.scene_baseline, 40);
  EXPECT_EQ(s.game.dog_initial_height, 200);
  EXPECT_EQ(s.game.gravity_acc_y, -0.0004);
  EXPECT_EQ(s.game.position_to_distance_ratio, 0.006);
  EXPECT_EQ(s.game.die_animation_time, 800);
  EXPECT_EQ(s.game.trackMaxHeightDifference, 50);
  EXPECT_EQ(s.game.distance_mark_interval, 50);
  EXPECT_EQ(s.game.distance_mark_safe_zone_front, 0.5);
  EXPECT_EQ(s.game.distance_mark_safe_zone_back, 2);
  // Matches the twelve checks above, so a key added to the "game" section fails until it gets a
  // check and this count is raised.
  EXPECT_EQ(modules().require("setup").at("game").size(), 12u);

  // The values left to us, well formed.
  EXPECT_TRUE(digits(s.client_application_id, 6));
  // The helper returns a bool, so a failed check prints the expression and not the revealed text.
  EXPECT_TRUE(alnum(s.product_key.reveal(), 21));
  EXPECT_TRUE(alnum(s.product_secret.reveal(), 42));
  EXPECT_FALSE(s.game_network_title.empty());
  EXPECT_TRUE(digits(s.facebook_app_id, 15));
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  for (const std::string* url : {&s.facebookFanpageUrl, &s.copyrightURL}) EXPECT_EQ(url->rfind("https://", 0), 0u);
  // Fatal, so that a shortened key list can't let the loops below pass with fewer ids checked.
  ASSERT_EQ(achievementIdKeys().size(), 19u);
  ASSERT_EQ(leaderboardIdKeys().size(), 4u);
  std::vector<std::string> ids;
  for (const auto& key : achievementIdKeys()) {
    EXPECT_TRUE(digits(s.gameNetworkId(key), 7)) << key;
    ids.push_back(s.gameNetworkId(key));
  }
  for (const auto& key : leaderboardIdKeys()) {
    // Six digits against the achievements' seven, so an id entered under the wrong kind is caught
    // by its length.
    EXPECT_TRUE(digits(s.gameNetworkId(key), 6)) << key;
    ids.push_back(s.gameNetworkId(key));
  }
  std::sort(ids.begin(), ids.end());
  // No two of the 23 ids may be equal; a copied line in the settings would otherwise send two keys
  // to one entry.
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

TEST(Settings, DisplayConfiguration) {
  const platform::DisplayConfig c = displayConfigFromJson(modules().require("config"));
  EXPECT_EQ(c.contentWidth, 480);
  EXPECT_EQ(c.contentHeight, 320);
  EXPECT_EQ(c.fps, 60);
  EXPECT_EQ(c.imageSuffix, "@2");
  // The suffix and scale go with the "@2" sheets looked up above: twice the pixels for the same
  // content units.
  EXPECT_EQ(c.imageSuffixScale, 2);
}

}  // namespace
}  // namespace game
