// Per theme of the catalogue: the run scene's background, parallax row and decoration strip, the two
// distance signs, the menu background and the theme carousel's card, all localized pictures of the default
// language at the paths the catalogue names.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas.hpp"
#include "colour.hpp"
#include "contact.hpp"
#include "dog_art.hpp"
#include "generators.hpp"
#include "parallel.hpp"
#include "text.hpp"
#include "theme_art.hpp"

namespace assetgen {

namespace {

void localized(Context& ctx, const std::string& theme, const std::string& path, PictureSize size,
               const DrawFn& draw) {
  writeLocalizedPicture(ctx, "en", path, size, draw);
  addToContactSheet("theme_" + theme, "graphics_localized/en/" + path);
}

// For review: one screen and a half of a run as the scene lays it out, built from the same drawings (the
// picture offsets follow the frame geometry documented with the tiles and objects).
std::shared_ptr<Canvas> sceneMock(const ThemeEntry& entry) {
  const std::string& theme = entry.id;
  constexpr double W = 720, H = 320, baseline = 280;
  auto canvas = std::make_shared<Canvas>(static_cast<int>(W), static_cast<int>(H), 1.0);
  cairo_t* cr = canvas->cr();
  auto at = [&](double x, double y, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    draw();
    cairo_restore(cr);
  };
  for (double x = -45; x < W; x += kBackgroundSize.width) at(x, -30, [&] { drawBackground(cr, theme); });
  for (double x = -45; x < W; x += kParallaxSize.width) at(x, 10, [&] { drawParallax(cr, theme); });

  struct Platform {
    int tile;
    int copies;
    double x, level;
  };
  const std::vector<Platform> platforms = {{2, 1, -30, 45}, {1, 5, 80, 90}, {10, 1, 575, 0}};
  std::vector<std::function<void()>> front;
  auto placeTile = [&](const Platform& p) {
    const TileGeometry g = tileGeometry(theme, p.tile);
    const double surface = baseline - p.level;
    for (int i = 0; i < p.copies; ++i) {
      const double ox = p.x + i * g.hitWidth - g.left, oy = surface - g.surfaceY;
      at(ox, oy, [&] { drawTile(cr, theme, p.tile, TilePart::back); });
      front.push_back(
          [&, ox, oy, tile = p.tile] { at(ox, oy, [&] { drawTile(cr, theme, tile, TilePart::front); }); });
    }
    at(p.x + (p.copies - 1) * g.hitWidth - g.left, surface - g.surfaceY,
       [&] { drawTile(cr, theme, p.tile, TilePart::end); });
  };
  for (const auto& p : platforms) placeTile(p);
  // Low ground between the platforms: a patch start and a middle patch.
  at(355, baseline - 40, [&] { drawObject(cr, theme, "tile_trava1.png"); });
  at(410, baseline - 40, [&] { drawObject(cr, theme, "tile_trava2.png"); });
  for (int i = 0; i < 3; ++i)
    at(400 + i * 45 - 25, baseline - 150 - (i == 1 ? 10 : 0), [&] { drawObject(cr, theme, "star.png"); });
  // Obstacles on the platforms.
  const double upper = baseline - 90;
  at(20 - 75, baseline - 45 - 200, [&] { drawObject(cr, theme, "prekazka1_bg.png"); });
  at(210 - 41, upper - 44 - (theme == "night" || theme == "space" || theme == "train" ? 16 : 0),
     [&] { drawObject(cr, theme, "prekazka4louze_bg.png"); });
  at(300 - 75, upper - 200, [&] { drawObject(cr, theme, "prekazka2_bg.png"); });
  at(610 - 6, baseline - 146, [&] { drawObject(cr, theme, "tunel_bg.png"); });
  const double ringW = theme == "train" ? 120 : 78;
  at(660 - ringW / 2 + 30, baseline - 332, [&] { drawObject(cr, theme, "prekazka5kruh_bg.png"); });
  // The distance sign stands behind the dog.
  const PictureSize sign = distanceMarkSize(theme);
  at(470, baseline - 14 - sign.height, [&] { drawDistanceMark(cr, theme, false); });
  {
    // The label as the game writes it on the sign (colour and offset of the theme catalogue).
    const SignLabel& label = entry.label;
    TextStyle style{.size = 60, .fill = label.colour, .font = Font::display};
    drawText(cr, "150", 470 + label.x, baseline - 14 + label.y + 60 * 0.36, style);
  }
  // The dog on the upper platform.
  at(120 - 75, upper - 44 - 50, [&] { drawDog(cr, Breed::boxer, {DogAction::run, 0.25, 94, 75}); });
  at(545 - 52, baseline - 44 - 44, [&] { drawDog(cr, Breed::jackRussell, {DogAction::run, 0.5, 88, 52}); });
  for (const auto& f : front) f();
  at(20 - 75, baseline - 45 - 200, [&] { drawObject(cr, theme, "prekazka1_fg.png"); });
  at(210 - 41, upper - 44 - (theme == "night" || theme == "space" || theme == "train" ? 16 : 0),
     [&] { drawObject(cr, theme, "prekazka4louze_fr.png"); });
  at(610 - 6, baseline - 146, [&] { drawObject(cr, theme, "tunel_fg.png"); });
  at(660 - ringW / 2 + 30, baseline - 332, [&] { drawObject(cr, theme, "prekazka5kruh_fg.png"); });
  at(250 - 39, upper - 60 - 272, [&] { drawObject(cr, theme, "sit.png"); });
  for (double x = -250 + 50; x < W; x += kDecorationSize.width)
    at(x, H - kDecorationSize.height, [&] { drawDecoration(cr, theme); });
  return canvas;
}

// The pictures lie where the catalogue says the game finds them.
void themePictures(Context& ctx, const ThemeEntry& entry, std::vector<std::function<void()>>& tasks) {
  const std::string& theme = entry.id;
  tasks.push_back([&ctx, &entry, theme] {
    localized(ctx, theme, entry.background, kBackgroundSize, [theme](cairo_t* cr) { drawBackground(cr, theme); });
  });
  tasks.push_back([&ctx, &entry, theme] {
    localized(ctx, theme, entry.foreground, kParallaxSize, [theme](cairo_t* cr) { drawParallax(cr, theme); });
  });
  tasks.push_back([&ctx, &entry, theme] {
    localized(ctx, theme, entry.decoration, kDecorationSize, [theme](cairo_t* cr) { drawDecoration(cr, theme); });
  });
  tasks.push_back([&ctx, &entry, theme] {
    localized(ctx, theme, entry.distanceMark, distanceMarkSize(theme),
              [theme](cairo_t* cr) { drawDistanceMark(cr, theme, false); });
    localized(ctx, theme, entry.distanceMarkActive, distanceMarkSize(theme),
              [theme](cairo_t* cr) { drawDistanceMark(cr, theme, true); });
  });
  tasks.push_back([&ctx, &entry, theme] {
    localized(ctx, theme, entry.homePageBg, kHomeBackgroundSize,
              [theme](cairo_t* cr) { drawHomeBackground(cr, theme); });
    addToContactSheet("menu_backgrounds", "graphics_localized/en/" + entry.homePageBg);
  });
  tasks.push_back([&ctx, &entry, theme] {
    localized(ctx, theme, entry.selectorPicture, themePreviewSize(theme),
              [theme](cairo_t* cr) { drawThemePreview(cr, theme); });
    addToContactSheet("theme_cards", "graphics_localized/en/" + entry.selectorPicture);
  });
  tasks.push_back([&entry, theme] {
    auto mock = sceneMock(entry);
    addToContactSheet("theme_" + theme, "~ run scene mock-up", mock);
    addToContactSheet("scenes", theme, mock);
  });
}

}  // namespace

void generateThemePictures(Context& ctx) {
  std::vector<std::function<void()>> tasks;
  for (const auto& entry : ctx.catalogue().themes()) themePictures(ctx, entry, tasks);
  runParallel(std::move(tasks));
}

}  // namespace assetgen
