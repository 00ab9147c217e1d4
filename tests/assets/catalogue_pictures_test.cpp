// Every picture that the dog and theme catalogues, the track configurations and the achievement definitions
// name is in the generated resource root at both resolutions, with its rows in the English size table.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asset_test_support.hpp"

namespace {

using namespace assettest;

// The localized pictures the catalogues name, with the record they come from.
std::vector<std::pair<std::string, std::string>> cataloguePictures() {
  std::vector<std::pair<std::string, std::string>> pictures;
  for (const auto& dog : modules().require("dogs")) {
    const std::string id = dog.at("id").get<std::string>();
    for (const char* key : {"dogSelectorPicture", "dogSelectorPictureName"}) {
      pictures.emplace_back(dog.at(key).get<std::string>(), id + "." + key);
    }
  }
  for (const auto& theme : modules().require("themes")) {
    const std::string id = theme.at("id").get<std::string>();
    for (const char* key : {"themeSelectorPicture", "background", "foreground", "decoration", "distanceMark",
                            "distanceMarkActive", "homePageBg"}) {
      pictures.emplace_back(theme.at(key).get<std::string>(), id + "." + key);
    }
  }
  return pictures;
}

TEST(CataloguePictures, HaveBothResolutionsAndEnglishRowsMatchingTheFiles) {
  const auto pictures = cataloguePictures();
  ASSERT_EQ(pictures.size(), 4u * 2 + 6u * 7);
  const nlohmann::json& table = modules().require("graphics_localized.en.graphics.metadata").at("images");
  for (const auto& [path, from] : pictures) {
    SCOPED_TRACE(from + " = " + path);
    ASSERT_EQ(path.rfind("graphics/", 0), 0u);
    for (const std::string& file : {path, twin(path)}) {
      const auto size = pixelSize(localized("en", file));
      ASSERT_TRUE(size.has_value()) << "no readable picture " << file;
      ASSERT_TRUE(table.contains(file)) << "no English size row for " << file;
      EXPECT_EQ(entrySize(table[file]), *size) << file;
    }
    const auto normal = *pixelSize(localized("en", path));
    const auto doubled = *pixelSize(localized("en", twin(path)));
    EXPECT_EQ(doubled, (Size{normal.width * 2, normal.height * 2})) << "the @2 picture is drawn at twice the size";
  }
}

TEST(CataloguePictures, MenuBackgroundsCoverTheSafeZoneAndSignsHoldTheirLabels) {
  const nlohmann::json& table = modules().require("graphics_localized.en.graphics.metadata").at("images");
  auto size = [&](const nlohmann::json& path) { return entrySize(table.at(path.get<std::string>())); };
  for (const auto& theme : modules().require("themes")) {
    SCOPED_TRACE(theme.at("id").get<std::string>());
    // Backgrounds lie with their corner on the safe zone's (570 x 380).
    EXPECT_EQ(size(theme.at("background")), (Size{570, 380}));
    EXPECT_EQ(size(theme.at("homePageBg")), (Size{570, 380}));
    // The parallax row is laid three times and the decoration twice; each must cover the safe zone's width.
    EXPECT_GE(size(theme.at("foreground")).width * 2, 570);
    EXPECT_GE(size(theme.at("decoration")).width, 570);
    // Both sign pictures are alike in size and reach up to their label's centre.
    const Size sign = size(theme.at("distanceMark"));
    EXPECT_EQ(size(theme.at("distanceMarkActive")), sign);
    for (const char* key : {"distanceMarkTextPosOffsetiOS", "distanceMarkTextPosOffsetAndroid"}) {
      const double x = theme.at(key).at("x").get<double>(), y = theme.at(key).at("y").get<double>();
      EXPECT_LT(x, sign.width) << key;
      EXPECT_LT(-y, sign.height) << key;
    }
  }
}

TEST(CataloguePictures, DogSheetsExistAtBothResolutions) {
  for (const auto& dog : modules().require("dogs")) {
    const std::string base =
        dog.at("animationSpriteSheetRoot").get<std::string>() + dog.at("animationSpriteSheet").get<std::string>();
    const std::string extension = dog.at("animationSpriteSheetSuffix").get<std::string>();
    for (const char* suffix : {"", "@2"}) {
      EXPECT_TRUE(pixelSize(kRes / (base + suffix + "." + extension))) << base << suffix;
    }
  }
}

TEST(CataloguePictures, EveryFrameATrackConfigurationNamesIsInItsSheet) {
  int configurations = 0;
  for (const auto& theme : modules().require("themes")) {
    const std::string config = theme.at("trackConfig").get<std::string>();
    const nlohmann::json* track = modules().tryLoad(config);
    if (track == nullptr) continue;
    ++configurations;
    for (const auto& [name, object] : track->at("objects").items()) {
      if (!object.value("primitive", false) || !object.contains("graphics")) continue;
      const nlohmann::json& g = object.at("graphics");
      if (!g.contains("spriteSheetFilePath") || !g.contains("spriteSheetFileName")) continue;
      std::string folder = g.at("spriteSheetFilePath").get<std::string>();
      const std::string base = g.at("spriteSheetFileName").get<std::string>();
      const std::string extension = g.value("spriteSheetFileType", "png");
      EXPECT_TRUE(pixelSize(kRes / (folder + base + "." + extension))) << config << " " << name;
      EXPECT_TRUE(pixelSize(kRes / (folder + base + "@2." + extension))) << config << " " << name;
      std::replace(folder.begin(), folder.end(), '/', '.');
      for (const char* suffix : {"", "@2"}) {
        const nlohmann::json* sheet = modules().tryLoad(folder + base + suffix);
        ASSERT_TRUE(sheet) << config << " " << name << ": no frame table " << folder + base + suffix;
        std::set<std::string> frames;
        for (const auto& f : sheet->at("frames")) frames.insert(f.at("name").get<std::string>());
        for (const char* key : {"imageFront", "imageBack", "imageBack2"}) {
          if (!g.contains(key)) continue;
          EXPECT_TRUE(frames.count(g.at(key).get<std::string>())) << config << " " << name << " " << key;
        }
      }
    }
  }
  if (configurations == 0) GTEST_SKIP() << "no track configuration is shipped yet";
}

TEST(CataloguePictures, EveryAchievementIconIsInTheIconSheet) {
  const nlohmann::json* sheet = modules().tryLoad("graphics.achievements.ss_achievements");
  ASSERT_TRUE(sheet) << "the achievement banner's sheet";
  ASSERT_TRUE(pixelSize(kRes / "graphics/achievements/ss_achievements.png"));
  ASSERT_TRUE(pixelSize(kRes / "graphics/achievements/ss_achievements@2.png"));
  std::set<std::string> frames;
  for (const auto& f : sheet->at("frames")) frames.insert(f.at("name").get<std::string>());
  int definitions = 0;
  for (const char* lang : {"en", "de"}) {
    const nlohmann::json* defs =
        modules().tryLoad(std::string("graphics_localized.") + lang + ".achievements_def");
    if (defs == nullptr) continue;
    ++definitions;
    for (const auto& [id, def] : defs->items())
      EXPECT_TRUE(frames.count(def.at("icon").get<std::string>())) << lang << " " << id;
  }
  if (definitions == 0) GTEST_SKIP() << "no achievement definitions are shipped yet";
}

}  // namespace
