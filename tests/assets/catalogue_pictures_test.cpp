// Every picture that the dog and theme catalogues, the track configurations and the achievement definitions
// name is in the generated resource root at both resolutions, with its rows in the English size table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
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

// Data that other work ships: the track configurations and the achievement definitions. Until a data set
// is shipped its test skips, but only while nothing of it lies anywhere in the resource root: a file of the
// set under a name the game does not look up fails the test. Under CI=true a data set that is missing
// fails as well, unless tests/assets/not_shipped_yet.txt declares it.

namespace fs = std::filesystem;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Files below the resource root that belong to a data set: a path segment starting with `word`, or a JSON
// file whose content `looksLike` says is of the set. Pictures, sounds and frame tables are left out.
template <class Looks>
std::vector<std::string> dataFilesLike(const std::string& word, Looks looksLike) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(kRes)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), kRes).generic_string();
    const std::string ext = lower(entry.path().extension().string());
    if (ext == ".png" || ext == ".jpg" || ext == ".mp3" || ext == ".ttf") continue;
    if (relative.find("/ss_") != std::string::npos) continue;  // sprite-sheet frame tables
    // Pictures' folders ("graphics/trackThemes/") name no data set.
    bool named = false;
    if (relative.rfind("graphics/", 0) != 0) {
      for (const auto& segment : fs::path(lower(relative))) named = named || segment.string().rfind(word, 0) == 0;
    }
    bool shaped = false;
    if (ext == ".json") {
      const auto value = nlohmann::json::parse(readFile(entry.path()), nullptr, false);
      shaped = !value.is_discarded() && looksLike(value);
    }
    if (named || shaped) found.push_back(relative);
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool looksLikeTrackConfig(const nlohmann::json& v) {
  return v.is_object() && (v.contains("flatTrack") || (v.contains("tracks") && v.contains("objects")));
}

bool looksLikeAchievementDefs(const nlohmann::json& v) {
  if (!v.is_object()) return false;
  return std::any_of(v.begin(), v.end(), [](const nlohmann::json& e) {
    return e.is_object() && e.contains("icon") && e.contains("limit");
  });
}

// Whether tests/assets/not_shipped_yet.txt names the data set (one name a line, "#" starts a comment).
bool declaredNotShipped(const std::string& set) {
  std::istringstream in(readFile(fs::path(DOGRUN_SOURCE_DIR) / "tests/assets/not_shipped_yet.txt"));
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    line.erase(std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }),
               line.end());
    if (line == set) return true;
  }
  return false;
}

bool underCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

std::string listed(const std::vector<std::string>& files) {
  std::string out;
  for (const auto& f : files) out += "\n  " + f;
  return out;
}

// What a test does when a data set is absent: fails when files of it lie under other names, and under CI
// unless the set is declared not shipped yet; otherwise the caller skips.
::testing::AssertionResult absentDataMayWait(const std::string& set, const std::vector<std::string>& files) {
  if (!files.empty()) {
    return ::testing::AssertionFailure() << set << ": the game finds none of it by the names it looks up, yet "
                                         << "these files of it are in the resource root:" << listed(files);
  }
  if (underCi() && !declaredNotShipped(set)) {
    return ::testing::AssertionFailure() << set << " is not shipped; under CI=true that fails unless "
                                         << "tests/assets/not_shipped_yet.txt declares it";
  }
  return ::testing::AssertionSuccess();
}

TEST(CataloguePictures, EveryFrameATrackConfigurationNamesIsInItsSheet) {
  std::vector<std::string> missing;
  int configurations = 0;
  for (const auto& theme : modules().require("themes")) {
    const std::string config = theme.at("trackConfig").get<std::string>();
    std::string why;
    const nlohmann::json* track = modules().tryLoad(config, &why);
    if (track == nullptr) {
      missing.push_back(config + " (" + why + ")");
      continue;
    }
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
  if (configurations > 0) {
    // Once any configuration is shipped, every theme needs its own: a run of that theme loads it.
    EXPECT_TRUE(missing.empty()) << "themes without their track configuration:" << listed(missing);
    return;
  }
  const auto files = dataFilesLike("track", looksLikeTrackConfig);
  ASSERT_TRUE(absentDataMayWait("tracks", files));
  GTEST_SKIP() << "no track configuration is shipped yet (declared in tests/assets/not_shipped_yet.txt)";
}

TEST(CataloguePictures, EveryAchievementIconIsInTheIconSheet) {
  const nlohmann::json* sheet = modules().tryLoad("graphics.achievements.ss_achievements");
  ASSERT_TRUE(sheet) << "the achievement banner's sheet";
  ASSERT_TRUE(pixelSize(kRes / "graphics/achievements/ss_achievements.png"));
  ASSERT_TRUE(pixelSize(kRes / "graphics/achievements/ss_achievements@2.png"));
  std::set<std::string> frames;
  for (const auto& f : sheet->at("frames")) frames.insert(f.at("name").get<std::string>());
  std::vector<std::string> missing;
  int definitions = 0;
  for (const char* lang : {"en", "de"}) {
    const std::string name = std::string("graphics_localized.") + lang + ".achievements_def";
    std::string why;
    const nlohmann::json* defs = modules().tryLoad(name, &why);
    if (defs == nullptr) {
      missing.push_back(name + " (" + why + ")");
      continue;
    }
    ++definitions;
    EXPECT_FALSE(defs->empty()) << name;
    for (const auto& [id, def] : defs->items())
      EXPECT_TRUE(frames.count(def.at("icon").get<std::string>())) << lang << " " << id;
  }
  if (definitions > 0) {
    // Both languages ship their own definitions (the banner's titles are localized).
    EXPECT_TRUE(missing.empty()) << "languages without achievement definitions:" << listed(missing);
    return;
  }
  const auto files = dataFilesLike("achievement", looksLikeAchievementDefs);
  ASSERT_TRUE(absentDataMayWait("achievements_def", files));
  GTEST_SKIP() << "no achievement definitions are shipped yet (declared in tests/assets/not_shipped_yet.txt)";
}

}  // namespace
