// The generated sprite sheets and their 34 frame tables: names and order, source sizes, the "@2" twins, the
// trimming rules, page limits, and that the tables describe their images.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "asset_test_support.hpp"
#include "platform/sprite_sheet.hpp"

namespace {

namespace fs = std::filesystem;
using namespace assettest;

struct Frame {
  std::string name;
  Size source;  // normal resolution
};

struct Sheet {
  std::string folder;  // "graphics/dogAnimation/"
  std::string base;
  bool trimmed = true;
  std::vector<Frame> frames;  // in the order the tables must list them
  bool noGrass = false;       // the theme's grass frames are single transparent pixels
  bool wideTwins = false;     // frames 06 to 08 are 301 x 200 at double resolution

  std::string module(const std::string& suffix) const {
    std::string m = folder.substr(0, folder.size() - 1);
    std::replace(m.begin(), m.end(), '/', '.');
    return m + "." + base + suffix;
  }
  fs::path file(const std::string& suffix, const char* extension) const {
    return kRes / (folder + base + suffix + extension);
  }
};

std::ostream& operator<<(std::ostream& out, const Sheet& s) { return out << s.folder << s.base; }

std::vector<Sheet> allSheets() {
  std::vector<Sheet> sheets;
  Sheet achievements{"graphics/achievements/", "ss_achievements", false, {}};
  for (const char* n : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "11", "12", "13", "14", "15", "16",
                        "17", "18", "19", "20"}) {
    achievements.frames.push_back({std::string("achievement") + n + ".png", {50, 50}});
  }
  sheets.push_back(achievements);
  sheets.push_back({"graphics/dogAnimation/",
                    "ss_jack_russell",
                    false,
                    {{"jackrussell_01.png", {104, 88}},
                     {"jackrussell_02.png", {104, 88}},
                     {"jackrussell_03.png", {104, 88}},
                     {"jackrussell_04.png", {104, 88}},
                     {"jackrussell_fall.png", {104, 92}},
                     {"jackrussell_static.png", {104, 92}}}});
  for (const char* dog : {"corgi", "collie", "boxer"}) {
    Sheet s{"graphics/dogAnimation/", std::string("ss_") + dog, true, {}};
    for (int i = 1; i <= 8; ++i) s.frames.push_back({"0" + std::to_string(i) + "_" + dog + ".png", {150, 100}});
    s.wideTwins = true;
    sheets.push_back(s);
  }
  for (const std::string theme : {"medieval", "mountains", "night", "shanghai", "space", "train"}) {
    const bool narrow = theme == "night" || theme == "shanghai";
    const int h = narrow ? 230 : 234;
    const Size t1{narrow ? 118 : 176, h}, t2{narrow ? 194 : 222, h}, t6{narrow ? 400 : 450, h},
        t10{narrow ? 620 : 664, h};
    const std::string folder = "graphics/trackThemes/" + theme + "/";
    sheets.push_back({folder,
                      "ss_tiles",
                      true,
                      {{"tile_main_10_bg.png", t10},
                       {"tile_main_10_end.png", t10},
                       {"tile_main_10_fg.png", t10},
                       {"tile_main_1_bg.png", t1},
                       {"tile_main_1_end.png", t1},
                       {"tile_main_1_fg.png", t1},
                       {"tile_main_2_bg.png", t2},
                       {"tile_main_2_end.png", t2},
                       {"tile_main_2_fg.png", t2},
                       {"tile_main_6_bg.png", t6},
                       {"tile_main_6_end.png", t6},
                       {"tile_main_6_fg.png", t6}}});
    const bool deepPuddle = theme == "night" || theme == "space" || theme == "train";
    const Size obstacle{150, 208}, puddle{82, deepPuddle ? 80 : 64}, ring{theme == "train" ? 120 : 78, 340};
    Sheet objects{folder,
                  "ss_objects",
                  true,
                  {{"prekazka1_bg.png", obstacle},
                   {"prekazka1_fg.png", obstacle},
                   {"prekazka2_bg.png", obstacle},
                   {"prekazka2_fg.png", obstacle},
                   {"prekazka3_bg.png", obstacle},
                   {"prekazka3_fg.png", obstacle},
                   {"prekazka4louze_bg.png", puddle},
                   {"prekazka4louze_fr.png", puddle},
                   {"prekazka5kruh_bg.png", ring},
                   {"prekazka5kruh_fg.png", ring},
                   {"sit.png", {78, 280}},
                   {"star.png", {50, 50}},
                   {"tile_trava1.png", {112, 336}},
                   {"tile_trava2.png", {165, 336}},
                   {"tunel_bg.png", {202, 150}},
                   {"tunel_fg.png", {202, 150}}}};
    objects.noGrass = deepPuddle;
    sheets.push_back(objects);
  }
  return sheets;
}

class FrameTables : public ::testing::TestWithParam<Sheet> {
 protected:
  static platform::SpriteSheetData table(const Sheet& s, const std::string& suffix) {
    return platform::spriteSheetDataFromJson(modules().require(s.module(suffix)));
  }
};

TEST_P(FrameTables, ListTheNamedFramesInOrderAtBothResolutions) {
  const Sheet& s = GetParam();
  std::vector<std::string> expected;
  for (const auto& f : s.frames) expected.push_back(f.name);
  for (const std::string suffix : {"", "@2"}) {
    std::vector<std::string> names;
    for (const auto& f : table(s, suffix).frames) names.push_back(f.name);
    EXPECT_EQ(names, expected) << s.module(suffix);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << s.module(suffix) << " is not in byte-wise order";
  }
}

TEST_P(FrameTables, KeepTheSixKeysInTheirOrder) {
  const Sheet& s = GetParam();
  const std::vector<std::string> keys = {"name",          "spriteColorRect", "textureRect", "spriteSourceSize",
                                         "spriteTrimmed", "textureRotated"};
  for (const std::string suffix : {"", "@2"}) {
    const auto raw = nlohmann::ordered_json::parse(readFile(s.file(suffix, ".json")));
    ASSERT_EQ(raw.size(), 1u) << s.module(suffix);
    for (const auto& frame : raw.at("frames")) {
      std::vector<std::string> got;
      for (const auto& [key, value] : frame.items()) got.push_back(key);
      EXPECT_EQ(got, keys) << s.module(suffix) << " " << frame.value("name", "?");
    }
  }
}

TEST_P(FrameTables, HaveTheSourceSizesAndTheirDoubles) {
  const Sheet& s = GetParam();
  const auto normal = table(s, ""), twice = table(s, "@2");
  ASSERT_EQ(normal.frames.size(), s.frames.size());
  ASSERT_EQ(twice.frames.size(), s.frames.size());
  for (std::size_t i = 0; i < s.frames.size(); ++i) {
    const Size source = s.frames[i].source;
    const bool wide = s.wideTwins && i >= 5;  // "06" to "08"
    const Size doubled = wide ? Size{301, 200} : Size{source.width * 2, source.height * 2};
    const auto& n = normal.frames[i].spriteSourceSize;
    const auto& d = twice.frames[i].spriteSourceSize;
    EXPECT_EQ((Size{static_cast<int>(n.width), static_cast<int>(n.height)}), source) << s.frames[i].name;
    EXPECT_EQ((Size{static_cast<int>(d.width), static_cast<int>(d.height)}), doubled) << s.frames[i].name << "@2";
  }
}

TEST_P(FrameTables, DescribeTheirImagesWithinThePageLimits) {
  const Sheet& s = GetParam();
  for (const std::string suffix : {"", "@2"}) {
    const bool twice = suffix == "@2";
    const auto data = table(s, suffix);
    const std::string bytes = readFile(s.file(suffix, ".png"));
    const Size image = pixelSize(bytes).value_or(Size{});
    const std::string where = s.module(suffix);
    ASSERT_GT(image.width, 0) << where << ": no sheet image";
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << where << ": the sheet image is a PNG";
    EXPECT_LE(image.width, twice ? 2048 : 1024) << where;
    EXPECT_LE(image.height, twice ? 1024 : 512) << where;
    for (std::size_t i = 0; i < data.frames.size(); ++i) {
      const auto& f = data.frames[i];
      const auto& t = f.textureRect;
      const auto& c = f.spriteColorRect;
      EXPECT_FALSE(f.textureRotated) << where << " " << f.name;
      EXPECT_EQ(f.spriteTrimmed, s.trimmed) << where << " " << f.name;
      EXPECT_EQ(c.width, t.width) << where << " " << f.name;
      EXPECT_EQ(c.height, t.height) << where << " " << f.name;
      EXPECT_GE(t.width, 1) << where << " " << f.name;
      EXPECT_GE(t.height, 1) << where << " " << f.name;
      // The picture lies inside its frame and inside the image.
      EXPECT_GE(c.x, 0) << where << " " << f.name;
      EXPECT_GE(c.y, 0) << where << " " << f.name;
      EXPECT_LE(c.x + c.width, f.spriteSourceSize.width) << where << " " << f.name;
      EXPECT_LE(c.y + c.height, f.spriteSourceSize.height) << where << " " << f.name;
      EXPECT_GE(t.x, 0) << where << " " << f.name;
      EXPECT_GE(t.y, 0) << where << " " << f.name;
      EXPECT_LE(t.x + t.width, image.width) << where << " " << f.name;
      EXPECT_LE(t.y + t.height, image.height) << where << " " << f.name;
      if (!s.trimmed) {
        EXPECT_EQ(c, (platform::SpriteRect{0, 0, f.spriteSourceSize.width, f.spriteSourceSize.height}))
            << where << " " << f.name << " must be the whole frame";
      }
      // Pictures do not overlap; the empty frames all point at the same transparent corner pixel.
      const auto corner = platform::SpriteRect{0, 0, 1, 1};
      for (std::size_t j = 0; j < i && t != corner; ++j) {
        const auto& o = data.frames[j].textureRect;
        const bool apart =
            t.x + t.width <= o.x || o.x + o.width <= t.x || t.y + t.height <= o.y || o.y + o.height <= t.y;
        EXPECT_TRUE(apart) << where << ": " << f.name << " overlaps " << data.frames[j].name;
      }
    }
  }
}

TEST_P(FrameTables, DoubleTablesPlacePicturesAboutTwiceAsFar) {
  const Sheet& s = GetParam();
  const auto normal = table(s, ""), twice = table(s, "@2");
  ASSERT_EQ(normal.frames.size(), twice.frames.size());
  for (std::size_t i = 0; i < normal.frames.size(); ++i) {
    const auto& n = normal.frames[i].spriteColorRect;
    const auto& d = twice.frames[i].spriteColorRect;
    const bool onePixel = n.width == 1 && n.height == 1;
    if (onePixel) {
      EXPECT_EQ(d, n) << normal.frames[i].name << ": a single pixel in both tables";
      continue;
    }
    for (const auto& [a, b] :
         {std::pair{n.x, d.x}, std::pair{n.y, d.y}, std::pair{n.width, d.width}, std::pair{n.height, d.height}}) {
      EXPECT_LE(std::abs(2 * a - b), 6) << normal.frames[i].name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllSheets, FrameTables, ::testing::ValuesIn(allSheets()), [](const auto& info) {
  std::string name = info.param.folder + info.param.base;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

TEST(FrameTableReading, GrassShowsOnlyWhereTheThemeHasIt) {
  for (const Sheet& s : allSheets()) {
    if (s.base != "ss_objects") continue;
    for (const std::string suffix : {"", "@2"}) {
      for (const auto& f : platform::spriteSheetDataFromJson(modules().require(s.module(suffix))).frames) {
        if (f.name != "tile_trava1.png" && f.name != "tile_trava2.png") continue;
        if (s.noGrass) {
          EXPECT_EQ(f.spriteColorRect, (platform::SpriteRect{0, 0, 1, 1})) << s.module(suffix) << " " << f.name;
          EXPECT_EQ(f.textureRect, (platform::SpriteRect{0, 0, 1, 1})) << s.module(suffix) << " " << f.name;
        } else {
          EXPECT_GT(f.textureRect.width, 50) << s.module(suffix) << " " << f.name << " shows no grass";
        }
      }
    }
  }
}

TEST(FrameTableReading, GivesEqualButSeparateRecordsOnEveryCall) {
  const nlohmann::json& module = modules().require("graphics.dogAnimation.ss_boxer@2");
  platform::SpriteSheetData first = platform::spriteSheetDataFromJson(module);
  const platform::SpriteSheetData second =
      platform::spriteSheetDataFromJson(modules().require("graphics.dogAnimation.ss_boxer@2"));
  ASSERT_EQ(first, second);
  ASSERT_EQ(first.frames.size(), 8u);
  EXPECT_EQ(first.frames[6].name, "07_boxer.png");
  EXPECT_EQ(first.frames[6].spriteSourceSize, (platform::SpriteSize{301, 200}));
  // A reader may change what it got; neither the next call nor the cached module sees it.
  first.frames[0].name = "changed.png";
  first.frames.pop_back();
  const platform::SpriteSheetData third =
      platform::spriteSheetDataFromJson(modules().require("graphics.dogAnimation.ss_boxer@2"));
  EXPECT_EQ(third, second);
  EXPECT_NE(first, third);
}

TEST(FrameTableReading, FirstDogFramesAreNamedForTheirSequences) {
  const auto data = platform::spriteSheetDataFromJson(modules().require("graphics.dogAnimation.ss_jack_russell"));
  ASSERT_EQ(data.frames.size(), 6u);
  EXPECT_EQ(data.frames[4].name, "jackrussell_fall.png");    // the falling sequence's frame 5
  EXPECT_EQ(data.frames[5].name, "jackrussell_static.png");  // the standing sequence's frame 6
}

// The generator sits beside the resource root in the build tree.
fs::path generatorBinary() { return kRes.parent_path() / "tools" / "assetgen" / "assetgen"; }
const fs::path kCatalogues = fs::path(DOGRUN_SOURCE_DIR) / "assets";

TEST(AtlasGeneration, OneJobGivesTheSameBytesAsTheBuild) {
  const fs::path binary = generatorBinary();
  ASSERT_TRUE(fs::exists(binary)) << "no generator at " << binary << " (the asset tests build it)";
  const fs::path out = fs::temp_directory_path() / ("dogrun_atlas_check_" + std::to_string(::getpid()));
  fs::remove_all(out);
  const std::string command = "\"" + binary.string() + "\" --out \"" + out.string() + "\" --catalogues \"" +
                              kCatalogues.string() + "\" --jobs 1 --only sheets > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out / "graphics")) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), out);
    EXPECT_EQ(readFile(entry.path()), readFile(kRes / relative)) << relative << " differs from the build's";
    ++compared;
  }
  fs::remove_all(out);
  EXPECT_EQ(compared, 17 * 4) << "every sheet's two images and two tables";
}

// The generator reads the catalogues it draws from and refuses one that lacks what a picture needs, naming
// the file and the field, before it writes anything.
TEST(AtlasGeneration, RefusesACatalogueThatLacksAField) {
  const fs::path binary = generatorBinary();
  ASSERT_TRUE(fs::exists(binary)) << "no generator at " << binary;
  const fs::path dir = fs::temp_directory_path() / ("dogrun_catalogue_check_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "catalogues");
  struct Case {
    const char* file;
    const char* field;
  } cases[] = {
      {"dogs.json", "breedName"}, {"themes.json", "distanceMarkTextColor"}, {"themes.json", "homePageBg"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " without " + c.field);
    for (const char* name : {"dogs.json", "themes.json"}) {
      nlohmann::json data = nlohmann::json::parse(readFile(kCatalogues / name));
      if (std::string(name) == c.file) data.back().erase(c.field);
      std::ofstream(dir / "catalogues" / name) << data.dump(2);
    }
    const std::string command = "\"" + binary.string() + "\" --out \"" + (dir / "out").string() +
                                "\" --catalogues \"" + (dir / "catalogues").string() +
                                "\" --jobs 1 --only font 2> \"" + (dir / "errors.txt").string() + "\"";
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string errors = readFile(dir / "errors.txt");
    EXPECT_NE(errors.find(c.file), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.field), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(dir / "out")) << "nothing is written from a broken catalogue";
  }
  fs::remove_all(dir);
}

}  // namespace
