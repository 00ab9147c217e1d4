// The 17 sprite sheets (achievement icons, the four dogs, each theme's tiles and objects) at both resolutions.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achievement_art.hpp"
#include "canvas.hpp"
#include "catalogue.hpp"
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

// The dogs are drawn to fill their catalogue's hit boxes: over the frames a dog can collide in, the mean extent
// of what is drawn is stretched onto the union of its body and feet boxes, so that a star touching the drawn
// dog is a star the game catches. One fit a dog, so that its size does not change from frame to frame.
struct DogFit {
  double fromX = 0, fromY = 0, scaleX = 1, scaleY = 1, toX = 0, toY = 0;  // frame units
  void apply(cairo_t* cr) const {
    cairo_translate(cr, toX, toY);
    cairo_scale(cr, scaleX, scaleY);
    cairo_translate(cr, -fromX, -fromY);
  }
};

struct Extent {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The extent of the pixels at least half covered, in frame units, drawn at 4 pixels a unit.
Extent drawnExtent(int width, int height, const DrawFn& draw) {
  constexpr int kScale = 4;
  Canvas canvas(width * kScale, height * kScale, kScale);
  draw(canvas.cr());
  int x0 = canvas.width(), y0 = canvas.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    const std::uint32_t* row = canvas.row(y);
    for (int x = 0; x < canvas.width(); ++x) {
      if ((row[x] >> 24) < 128) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x + 1);
      y1 = std::max(y1, y + 1);
    }
  }
  return {static_cast<double>(x0) / kScale, static_cast<double>(y0) / kScale, static_cast<double>(x1) / kScale,
          static_cast<double>(y1) / kScale};
}

DogFit fitDog(const DogEntry& dog, int width, int height, const std::vector<DrawFn>& collidingFrames) {
  Extent mean;
  for (const auto& draw : collidingFrames) {
    const Extent e = drawnExtent(width, height, draw);
    mean.left += e.left;
    mean.top += e.top;
    mean.right += e.right;
    mean.bottom += e.bottom;
  }
  const auto n = static_cast<double>(collidingFrames.size());
  mean = {mean.left / n, mean.top / n, mean.right / n, mean.bottom / n};
  const double cx = width / 2.0, cy = height / 2.0;
  const double left = cx + std::min(dog.body.x, dog.feet.x);
  const double top = cy + std::min(dog.body.y, dog.feet.y);
  const double right = cx + std::max(dog.body.x + dog.body.width, dog.feet.x + dog.feet.width);
  const double bottom = cy + std::max(dog.body.y + dog.body.height, dog.feet.y + dog.feet.height);
  return {
      mean.left, mean.top, (right - left) / (mean.right - mean.left), (bottom - top) / (mean.bottom - mean.top),
      left,      top};
}

// `draw` fitted, then moved `dy` down (a taller frame of the same dog, its centre that much lower).
DrawFn fitted(const DogFit& fit, DrawFn draw, double dy = 0) {
  return [fit, draw = std::move(draw), dy](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    fit.apply(cr);
    draw(cr);
    cairo_restore(cr);
  };
}

// The Jack Russell's sheet: four gallop frames, the fall and the stand, untrimmed.
SheetDef jackRussellSheet(const DogEntry& dog) {
  SheetDef def{dog.sheetFolder, dog.sheet, false, {}, "dogs", 2};
  std::vector<DrawFn> gallop;
  for (int i = 0; i < 4; ++i) {
    const double phase = i / 4.0;
    gallop.emplace_back([phase](cairo_t* cr) {
      drawDog(cr, Breed::jackRussell, {DogAction::run, phase, 88, 52});
    });
  }
  const DogFit fit = fitDog(dog, 104, 88, gallop);
  for (int i = 0; i < 4; ++i) {
    def.frames.push_back({std::string("jackrussell_0") + digit(i + 1) + ".png", 104, 88,
                          fitted(fit, gallop[static_cast<std::size_t>(i)])});
  }
  // The fall and the stand keep the gallop's fit (their frames are 4 units taller, the ground 2 lower).
  def.frames.push_back({"jackrussell_fall.png", 104, 92,
                        fitted(
                            fit,
                            [](cairo_t* cr) {
                              drawDog(cr, Breed::jackRussell, {DogAction::fall, 0, 88, 52});
                            },
                            2)});
  def.frames.push_back({"jackrussell_static.png", 104, 92,
                        fitted(
                            fit,
                            [](cairo_t* cr) {
                              drawDog(cr, Breed::jackRussell, {DogAction::stand, 0, 88, 52});
                            },
                            2)});
  return def;
}

// The corgi, collie and boxer sheets: eight frames of one gallop, the first frame at the start of the cycle.
SheetDef gallopSheet(const DogEntry& dog, Breed breed) {
  SheetDef def{dog.sheetFolder, dog.sheet, true, {}, "dogs", 2};
  // Frames are named after the sheet: "ss_corgi" holds "01_corgi.png" to "08_corgi.png".
  const std::string name = dog.sheet.rfind("ss_", 0) == 0 ? dog.sheet.substr(3) : dog.sheet;
  std::vector<DrawFn> gallop;
  for (int i = 0; i < 8; ++i) {
    const double phase = i / 8.0;
    gallop.emplace_back([breed, phase](cairo_t* cr) { drawDog(cr, breed, {DogAction::run, phase, 94, 75}); });
  }
  const DogFit fit = fitDog(dog, 150, 100, gallop);
  for (int i = 0; i < 8; ++i) {
    FrameDef f{std::string("0") + digit(i + 1) + "_" + name + ".png", 150, 100,
               fitted(fit, gallop[static_cast<std::size_t>(i)])};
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
