// The 17 sprite sheets (achievement icons, the four dogs, each theme's tiles and objects) at both resolutions.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achievement_art.hpp"
#include "canvas.hpp"
#include "contact.hpp"
#include "dog_art.hpp"
#include "generators.hpp"
#include "parallel.hpp"
#include "sheet_packer.hpp"
#include "theme_art.hpp"

namespace assetgen {

namespace {

struct FrameDef {
  std::string name;
  int width = 0;  // normal-resolution source size
  int height = 0;
  DrawFn draw;
  int width2 = 0;  // "@2" source size when it is not twice the normal one
  int height2 = 0;
};

struct SheetDef {
  std::string folder;
  std::string base;
  bool trimmed = true;
  std::vector<FrameDef> frames;
  std::string contactGroup;
  int reviewScale = 1;
};

// For review: the frames in table order side by side, each in a thin box of its source size.
std::shared_ptr<Canvas> frameStrip(const std::vector<SheetFrame>& frames, int maxWidth) {
  int width = 4, height = 0, x = 4, rowH = 0, y = 4;
  std::vector<std::pair<int, int>> at;
  for (const auto& f : frames) {
    if (x + f.image->width() + 4 > maxWidth && x > 4) {
      x = 4;
      y += rowH + 6;
      rowH = 0;
    }
    at.emplace_back(x, y);
    x += f.image->width() + 6;
    rowH = std::max(rowH, f.image->height());
    width = std::max(width, x);
    height = std::max(height, y + rowH + 4);
  }
  auto strip = std::make_shared<Canvas>(width, height, 1.0);
  cairo_t* cr = strip->cr();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto& f = frames[i];
    cairo_set_source_surface(cr, f.image->surface(), at[i].first, at[i].second);
    cairo_paint(cr);
    cairo_rectangle(cr, at[i].first + 0.5, at[i].second + 0.5, f.image->width() - 1, f.image->height() - 1);
    cairo_set_source_rgba(cr, 0.2, 0.9, 1.0, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  return strip;
}

void buildSheet(Context& ctx, const SheetDef& def) {
  for (const int scale : {1, 2}) {
    std::vector<SheetFrame> frames;
    for (const auto& f : def.frames) {
      const int w = scale == 1 ? f.width : (f.width2 > 0 ? f.width2 : f.width * 2);
      const int h = scale == 1 ? f.height : (f.height2 > 0 ? f.height2 : f.height * 2);
      auto canvas = std::make_shared<Canvas>(w, h, scale);
      if (f.draw) f.draw(canvas->cr());
      frames.push_back({f.name, std::move(canvas)});
    }
    SheetOptions options;
    options.folder = def.folder;
    options.base = def.base;
    options.suffix = scale == 1 ? "" : "@2";
    options.trimmed = def.trimmed;
    options.maxWidth = scale == 1 ? 1024 : 2048;
    options.maxHeight = scale == 1 ? 512 : 1024;
    if (scale == def.reviewScale && !frames.empty()) {
      addToContactSheet(def.contactGroup + "_frames",
                        def.base + (scale == 2 ? "@2" : "") + " frames in table order", frameStrip(frames, 1360));
    }
    packSheet(ctx.out(), options, std::move(frames));
    addToContactSheet(def.contactGroup, def.folder + def.base + options.suffix + ".png");
  }
}

char digit(int n) { return static_cast<char>('0' + n); }

// The Jack Russell's sheet: four gallop frames, the fall and the stand, untrimmed.
SheetDef jackRussellSheet(const DogEntry& dog) {
  SheetDef def{dog.sheetFolder, dog.sheet, false, {}, "dogs", 2};
  for (int i = 0; i < 4; ++i) {
    const double phase = i / 4.0;
    def.frames.push_back({std::string("jackrussell_0") + digit(i + 1) + ".png", 104, 88, [phase](cairo_t* cr) {
                            drawDog(cr, Breed::jackRussell, {DogAction::run, phase, 88, 52});
                          }});
  }
  def.frames.push_back({"jackrussell_fall.png", 104, 92, [](cairo_t* cr) {
                          drawDog(cr, Breed::jackRussell, {DogAction::fall, 0, 90, 52});
                        }});
  def.frames.push_back({"jackrussell_static.png", 104, 92, [](cairo_t* cr) {
                          drawDog(cr, Breed::jackRussell, {DogAction::stand, 0, 90, 52});
                        }});
  return def;
}

// The corgi, collie and boxer sheets: eight frames of one gallop, the first frame at the start of the cycle.
SheetDef gallopSheet(const DogEntry& dog, Breed breed) {
  SheetDef def{dog.sheetFolder, dog.sheet, true, {}, "dogs", 2};
  // Frames are named after the sheet: "ss_corgi" holds "01_corgi.png" to "08_corgi.png".
  const std::string name = dog.sheet.rfind("ss_", 0) == 0 ? dog.sheet.substr(3) : dog.sheet;
  for (int i = 0; i < 8; ++i) {
    const double phase = i / 8.0;
    FrameDef f{std::string("0") + digit(i + 1) + "_" + name + ".png", 150, 100, [breed, phase](cairo_t* cr) {
                 drawDog(cr, breed, {DogAction::run, phase, 94, 75});
               }};
    if (i >= 5) {  // frames 06 to 08 have a double-resolution source one pixel wider than twice
      f.width2 = 301;
      f.height2 = 200;
    }
    def.frames.push_back(std::move(f));
  }
  return def;
}

SheetDef achievementSheet() {
  SheetDef def{"graphics/achievements/", "ss_achievements", false, {}, "achievements", 2};
  for (int n = 1; n <= 20; ++n) {
    if (n == 10) continue;
    char name[32];
    std::snprintf(name, sizeof name, "achievement%02d.png", n);
    def.frames.push_back({name, 50, 50, [n](cairo_t* cr) { drawAchievementIcon(cr, n); }});
  }
  return def;
}

SheetDef tilesSheet(const std::string& theme) {
  SheetDef def{"graphics/trackThemes/" + theme + "/", "ss_tiles", true, {}, "theme_" + theme};
  for (const int tile : {1, 2, 6, 10}) {
    const TileGeometry g = tileGeometry(theme, tile);
    for (const TilePart part : {TilePart::back, TilePart::end, TilePart::front}) {
      const char* suffix = part == TilePart::back ? "_bg.png" : part == TilePart::end ? "_end.png" : "_fg.png";
      def.frames.push_back({"tile_main_" + std::to_string(tile) + suffix, g.width, g.height,
                            [theme, tile, part](cairo_t* cr) { drawTile(cr, theme, tile, part); }});
    }
  }
  return def;
}

SheetDef objectsSheet(const std::string& theme) {
  SheetDef def{"graphics/trackThemes/" + theme + "/", "ss_objects", true, {}, "theme_" + theme};
  for (const auto& frame : objectFrames(theme)) {
    def.frames.push_back({frame.name, frame.width, frame.height,
                          [theme, name = frame.name](cairo_t* cr) { drawObject(cr, theme, name); }});
  }
  return def;
}

}  // namespace

void generateSheets(Context& ctx) {
  std::vector<SheetDef> sheets = {achievementSheet()};
  for (const auto& dog : ctx.catalogue().dogs()) {
    const Breed breed = breedOf(dog.id);
    sheets.push_back(breed == Breed::jackRussell ? jackRussellSheet(dog) : gallopSheet(dog, breed));
  }
  for (const auto& theme : ctx.catalogue().themeIds()) {
    sheets.push_back(tilesSheet(theme));
    sheets.push_back(objectsSheet(theme));
  }
  std::vector<std::function<void()>> tasks;
  for (const auto& sheet : sheets) tasks.push_back([&ctx, &sheet] { buildSheet(ctx, sheet); });
  runParallel(std::move(tasks));
}

}  // namespace assetgen
