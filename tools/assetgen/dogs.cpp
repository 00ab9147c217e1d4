// Per dog of the catalogue: the dog carousel's card and the name label laid over it (the catalogue's breed name
// on a ribbon, a picture of its own that the game places across the card's foot), at the paths the catalogue
// gives.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "canvas.hpp"
#include "colour.hpp"
#include "contact.hpp"
#include "dog_art.hpp"
#include "drawing.hpp"
#include "generators.hpp"
#include "parallel.hpp"
#include "text.hpp"

namespace assetgen {

namespace {

constexpr PictureSize kCardSize{250, 230};
// The ribbon with its tails; the game centres it 86 units below the card's middle, so that the ribbon's top
// lies 65 below it, as when it was drawn on a picture of the card's size.
constexpr PictureSize kNameSize{250, 48};

struct DogCard {
  Breed breed;
  std::string name;  // the catalogue's breed name
  Rgba backdrop;
};

Rgba backdropOf(Breed breed) {
  switch (breed) {
    case Breed::jackRussell:
      return rgb(0x8fd3ff);
    case Breed::corgi:
      return rgb(0xa6e36c);
    case Breed::collie:
      return rgb(0xffc46b);
    case Breed::boxer:
      return rgb(0xc9a6ff);
  }
  return palette::sky;
}

void drawCard(cairo_t* cr, const DogCard& card) {
  const double w = kCardSize.width, h = kCardSize.height;
  const double r = 22;
  dropShadow(
      cr, [&] { roundedRect(cr, 6, 6, w - 12, h - 14, r); }, 0, 4, 4);
  roundedRect(cr, 6, 6, w - 12, h - 14, r);
  setRadialGradient(cr, w / 2, h * 0.4, w * 0.7, lighter(card.backdrop, 0.55), card.backdrop);
  cairo_fill_preserve(cr);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Sun rays behind the dog.
  cairo_save(cr);
  roundedRect(cr, 6, 6, w - 12, h - 14, r);
  cairo_clip(cr);
  for (int i = 0; i < 12; ++i) {
    const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h * 0.45);
    cairo_line_to(cr, w / 2 + 300 * std::cos(a0), h * 0.45 + 300 * std::sin(a0));
    cairo_line_to(cr, w / 2 + 300 * std::cos(a1), h * 0.45 + 300 * std::sin(a1));
    cairo_close_path(cr);
    setColor(cr, withAlpha(palette::white, 0.16));
    cairo_fill(cr);
  }
  // A grassy floor.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h * 0.72);
  cairo_curve_to(cr, w * 0.3, h * 0.66, w * 0.7, h * 0.66, w, h * 0.72);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  setVerticalGradient(cr, h * 0.66, h, palette::grass, darker(palette::grass, 0.25));
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, 6, 6, w - 12, h - 14, r);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  gloss(cr, 6, 6, w - 12, h - 14, r, 0.25);
  // The dog standing on the floor.
  const bool small = card.breed == Breed::jackRussell;
  const double k = small ? 1.95 : 1.58;
  const double frameW = small ? 104 : 150, ground = small ? 90 : 94;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.745);
  cairo_scale(cr, frameW * k * 0.36, 7);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setColor(cr, withAlpha(palette::shadow, 0.3));
  cairo_fill(cr);
  cairo_translate(cr, w / 2 - frameW * k / 2 + (small ? 0 : 4), h * 0.745 - ground * k);
  cairo_scale(cr, k, k);
  drawDog(cr, card.breed, {DogAction::stand, 0, ground, frameW / 2});
  cairo_restore(cr);
}

void drawName(cairo_t* cr, const DogCard& card) {
  const double w = kNameSize.width;
  const double rw = 190, rh = 34, rx = (w - rw) / 2, ry = 3;
  // Ribbon with folded tails.
  for (const double side : {-1.0, 1.0}) {
    const double x = side < 0 ? rx + 6 : rx + rw - 6;
    cairo_new_path(cr);
    cairo_move_to(cr, x, ry + 8);
    cairo_line_to(cr, x + side * 26, ry + 8);
    cairo_line_to(cr, x + side * 16, ry + rh / 2 + 8);
    cairo_line_to(cr, x + side * 26, ry + rh + 8);
    cairo_line_to(cr, x, ry + rh + 8);
    cairo_close_path(cr);
    fillOutlined(cr, darker(palette::buttonRed, 0.25), palette::outline, 2.5);
  }
  roundedRect(cr, rx, ry, rw, rh, 6);
  fillGradientOutlined(cr, ry, ry + rh, lighter(palette::buttonRed, 0.2), palette::buttonRed, palette::outline,
                       2.5);
  TextStyle style{
      .size = 24, .fill = palette::white, .outline = palette::outline, .outlineWidth = 2, .font = Font::display};
  drawTextInBox(cr, card.name, rx + 8, ry + 1, rw - 16, rh - 2, style, false);
}

}  // namespace

void generateDogPictures(Context& ctx) {
  std::vector<std::function<void()>> tasks;
  for (const auto& dog : ctx.catalogue().dogs()) {
    const Breed breed = breedOf(dog.id);
    const DogCard card{breed, dog.breedName, backdropOf(breed)};
    tasks.push_back([&ctx, card, path = dog.selectorPicture] {
      writeLocalizedPicture(ctx, "en", path, kCardSize, [&card](cairo_t* cr) { drawCard(cr, card); });
      addToContactSheet("dogs", "graphics_localized/en/" + path);
    });
    tasks.push_back([&ctx, card, path = dog.selectorNamePicture] {
      writeLocalizedPicture(ctx, "en", path, kNameSize, [&card](cairo_t* cr) { drawName(cr, card); });
      addToContactSheet("dogs", "graphics_localized/en/" + path);
    });
  }
  runParallel(std::move(tasks));
}

}  // namespace assetgen
