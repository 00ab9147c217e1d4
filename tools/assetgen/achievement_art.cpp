/*
 * Draws badges with cairo in a fixed 50 x 50 space, where x = 25 is the middle axis and y grows
 * downwards. The entry function at the end looks the number up in a table of medals and otherwise
 * picks a design with its own function. These designs share a few building blocks such as the
 * shaded disc, the paw and the star row. Shapes are painted back to front, so the order of the
 * calls decides what covers what. Mirrored parts are drawn in a loop with side -1 and 1 as a
 * factor on x.
 */
#include "achievement_art.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "colour.hpp"
#include "drawing.hpp"
#include "text.hpp"

namespace assetgen {

namespace {

// A colour set for one metal: light and base form the gradient of a disc, dark is used for its
// inner ring and for lettering.
struct Tier {
  Rgba light, base, dark;
};

const Tier kBronze{rgb(0xf3b27a), rgb(0xc8783c), rgb(0x7c4219)};
const Tier kSilver{rgb(0xf4f6f8), rgb(0xb7c0c8), rgb(0x66707a)};
const Tier kGold{rgb(0xfff1a0), rgb(0xf5c518), rgb(0xa87600)};
const Tier kPlatinum{rgb(0xd8f4ff), rgb(0x6cc7ef), rgb(0x1f6f9a)};
const Tier kDiamond{rgb(0xf1dcff), rgb(0xb27ae8), rgb(0x5d2a93)};

// The radius must exceed 4, because the inner ring is drawn 4 units inside the rim.
void disc(cairo_t* cr, double cx, double cy, double r, const Tier& t) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // The highlight sits up and to the left of the middle: a disc at (25, 21) with radius 18 has it
  // at (18.7, 13.8). The farthest point of the rim is about 1.53 r away from there, so a gradient
  // radius of 1.5 r spans nearly the whole disc.
  setRadialGradient(cr, cx - r * 0.35, cy - r * 0.4, r * 1.5, t.light, t.base);
  fillSourceOutlined(cr);
  // An arc is joined to the current point by a line, so the ring has to start from an empty path.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  setColor(cr, withAlpha(t.dark, 0.8));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// Two tails that leave the badge at the bottom. Their upper ends lie at y = 30 to 32 and are meant
// to be covered by the disc drawn afterwards.
void ribbon(cairo_t* cr, Rgba colour) {
  for (const double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 25 + side * 4, 30);
    cairo_line_to(cr, 25 + side * 13, 47);
    cairo_line_to(cr, 25 + side * 9, 44.5);
    cairo_line_to(cr, 25 + side * 7, 48.5);
    // The factor 0 puts this corner at x = 25 for both sides, so the tails meet in the middle.
    cairo_line_to(cr, 25 + side * 0, 32);
    cairo_close_path(cr);
    fillOutlined(cr, colour, palette::outline, 1.6);
  }
}

// All measures are fractions of s, so the paw scales as a whole. With s = 13 the pad is an ellipse
// of 5.46 by 4.42 whose centre lies 3.25 below cy.
void pawPrint(cairo_t* cr, double cx, double cy, double s, Rgba colour) {
  setColor(cr, colour);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + s * 0.25);
  // The unit circle becomes an ellipse through the scale. The path keeps that shape after the
  // restore, and the toes are then placed in unscaled coordinates.
  cairo_scale(cr, s * 0.42, s * 0.34);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  // Offsets from the paw's centre as fractions of s; the negative y values put the toes above the
  // pad.
  const double toes[4][2] = {{-0.52, -0.2}, {-0.2, -0.5}, {0.2, -0.5}, {0.52, -0.2}};
  for (const auto& t : toes) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + t[0] * s, cy + t[1] * s, s * 0.15, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// `count` little stars in a row centred on the badge, `spacing` apart, centred at height y.
void starRow(cairo_t* cr, int count, double spacing, double y, double outerR, double innerR) {
  for (int i = 0; i < count; ++i) {
    // Dividing by 2.0 keeps the half steps of an even count: two stars at a spacing of 9 stand at
    // 20.5 and 29.5, three at 16, 25 and 34. A count of 0 draws nothing.
    const double x = 25 + (i - (count - 1) / 2.0) * spacing;
    starPath(cr, x, y, outerR, innerR);
    fillOutlined(cr, palette::starYellow, palette::outline, 1.0);
  }
}

void distanceMedal(cairo_t* cr, int metres, const Tier& tier, Rgba ribbonColour, int stars) {
  // The ribbon comes first so that the disc, which reaches down to y = 39, hides its upper ends.
  ribbon(cr, ribbonColour);
  disc(cr, 25, 21, 18, tier);
  // Three digits need a smaller size to fit on the disc.
  TextStyle number{.size = metres >= 100 ? 15.5 : 19,
                   .fill = palette::white,
                   .outline = tier.dark,
                   .outlineWidth = 1.6,
                   .font = Font::display};
  // The vertical offset follows the font size, 27.84 for size 19 and 26.58 for 15.5, so both sizes
  // sit in the same proportion to the disc's centre.
  drawText(cr, std::to_string(metres), 25, 21 + number.size * 0.36, number);
  TextStyle unit{.size = 7, .fill = tier.dark, .font = Font::bodyBold};
  drawText(cr, "m", 25, 35, unit);
  // Drawn last, because the stars at y = 5.5 overlap the upper rim of the disc, which begins at y
  // = 3.
  starRow(cr, stars, 9, 5.5, 4.2, 1.9);
}

void wings(cairo_t* cr) {
  // "I believe I can fly": a paw between two wings on a sky disc.
  disc(cr, 25, 25, 21, {rgb(0xd9f2ff), rgb(0x67b8ea), rgb(0x23608a)});
  for (const double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 25 + side * 6, 27);
    cairo_curve_to(cr, 25 + side * 14, 10, 25 + side * 22, 12, 25 + side * 23, 15);
    cairo_curve_to(cr, 25 + side * 20, 17, 25 + side * 21, 19, 25 + side * 19, 21);
    cairo_curve_to(cr, 25 + side * 17, 23, 25 + side * 18, 25, 25 + side * 15, 27);
    cairo_curve_to(cr, 25 + side * 12, 30, 25 + side * 9, 31, 25 + side * 6, 30);
    cairo_close_path(cr);
    fillOutlined(cr, palette::white, palette::outline, 1.5);
    // The three feather lines are collected in one path and stroked together after the loop. Each
    // starts 3 units further out and a little higher than the one before.
    for (int f = 0; f < 3; ++f) {
      cairo_move_to(cr, 25 + side * (9 + f * 3), 26 - f * 1.5);
      cairo_line_to(cr, 25 + side * (14 + f * 3), 18 - f * 1.0);
    }
    setColor(cr, rgb(0x9cc6e0));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  pawPrint(cr, 25, 28, 13, rgb(0x3b2414));
}

// Only builds the outline, clockwise from the top middle, and leaves the painting to the caller.
// Filling or clipping uses the path up, which is why the caller builds it again for each step.
void shieldPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 25, 3);
  cairo_curve_to(cr, 32, 6, 38, 6, 44, 6);
  cairo_curve_to(cr, 45, 25, 38, 39, 25, 47);
  cairo_curve_to(cr, 12, 39, 5, 25, 6, 6);
  cairo_curve_to(cr, 12, 6, 18, 6, 25, 3);
  cairo_close_path(cr);
}

void mountaineer(cairo_t* cr) {
  shieldPath(cr);
  fillGradientOutlined(cr, 3, 47, rgb(0x9fe3ff), rgb(0x3c9ad6));
  // A clip can only be narrowed, so the state is saved here and the restore further down lifts the
  // clip again.
  cairo_save(cr);
  shieldPath(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // The foot of the mountain runs from x = 2 to 48, wider than the shield at that height; the clip
  // cuts it to the shield's edge.
  cairo_move_to(cr, 2, 44);
  cairo_line_to(cr, 18, 22);
  cairo_line_to(cr, 24, 29);
  cairo_line_to(cr, 31, 16);
  cairo_line_to(cr, 48, 44);
  cairo_close_path(cr);
  fillOutlined(cr, rgb(0x6f7f8c), palette::outline, 1.5);
  cairo_new_path(cr);
  // The snow starts at the summit, and its outer corners lie almost on the slopes: at y = 25 the
  // right slope is at x = 36.46, the corner at 36.5.
  cairo_move_to(cr, 31, 16);
  cairo_line_to(cr, 36.5, 25);
  cairo_line_to(cr, 33, 23.5);
  cairo_line_to(cr, 30, 26);
  cairo_line_to(cr, 27.5, 23);
  cairo_close_path(cr);
  fillOutlined(cr, palette::white, palette::outline, 1.0);
  cairo_restore(cr);
  // The pole rises from the summit after the clip is lifted, so the shield's edge does not cut off
  // the flag.
  cairo_move_to(cr, 31, 16);
  cairo_line_to(cr, 31, 5);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, 31, 5);
  cairo_line_to(cr, 40, 8);
  cairo_line_to(cr, 31, 11);
  cairo_close_path(cr);
  fillOutlined(cr, palette::buttonRed, palette::outline, 1.2);
  // The rim is stroked once more, since the clipped mountain has been painted over its inner half.
  shieldPath(cr);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);
}

void laurel(cairo_t* cr) {
  // Marathon runner: a laurel wreath around a paw.
  disc(cr, 25, 25, 21, {rgb(0xfff3c4), rgb(0xffb84d), rgb(0xa85a00)});
  for (const double side : {-1.0, 1.0}) {
    for (int i = 0; i < 6; ++i) {
      // With y pointing down, pi / 2 is the lowest point of the circle, and side 1 runs up the
      // left half. The leaves sit between 0.5 and 2.6 radians from the bottom, which leaves the
      // wreath open at the bottom and the top.
      const double a = M_PI / 2 + side * (0.5 + i * 0.42);
      const double x = 25 + std::cos(a) * 15, y = 26 + std::sin(a) * 15;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a + side * 0.9);
      cairo_scale(cr, 4.2, 2.0);
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      // The scale is dropped before painting; otherwise the outline of the leaf would be stretched
      // along with it.
      cairo_restore(cr);
      fillOutlined(cr, rgb(0x5fb53a), palette::outline, 1.0);
    }
  }
  pawPrint(cr, 25, 25, 14, rgb(0x7a3e00));
}

void clockFace(cairo_t* cr, const Tier& tier, double minutes, int stars) {
  // Bells on top, a face with a filled wedge for the time played.
  for (const double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    // From pi to 2 pi is the upper half of the circle here; closing the path gives the bell its
    // flat lower edge.
    cairo_arc(cr, 25 + side * 13, 9, 6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutlined(cr, tier.base, palette::outline, 1.4);
  }
  disc(cr, 25, 27, 19, tier);
  cairo_new_path(cr);
  cairo_arc(cr, 25, 27, 13, 0, 2 * M_PI);
  fillOutlined(cr, palette::white, palette::outline, 1.2);
  // The wedge is full at 60 minutes and more time changes nothing: 15 minutes give 0.25, a quarter
  // from twelve to three o'clock.
  const double turn = std::min(minutes, 60.0) / 60.0;
  cairo_new_path(cr);
  // Starting at the centre makes the arc a wedge, since cairo joins the two with a line and
  // close_path adds the other edge.
  cairo_move_to(cr, 25, 27);
  cairo_arc(cr, 25, 27, 11.5, -M_PI / 2, -M_PI / 2 + 2 * M_PI * turn);
  cairo_close_path(cr);
  setColor(cr, withAlpha(tier.base, 0.75));
  cairo_fill(cr);
  // Twelve ticks, 30 degrees apart, are gathered in one path and stroked once.
  for (int h = 0; h < 12; ++h) {
    const double a = h * M_PI / 6;
    cairo_move_to(cr, 25 + std::cos(a) * 11, 27 + std::sin(a) * 11);
    cairo_line_to(cr, 25 + std::cos(a) * 12.8, 27 + std::sin(a) * 12.8);
  }
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The long hand lies on the end of the wedge: 15 minutes point to (35, 27), 60 to (25, 17),
  // where it runs over the short hand that is fixed at twelve.
  const double a = -M_PI / 2 + 2 * M_PI * turn;
  cairo_move_to(cr, 25, 27);
  cairo_line_to(cr, 25 + std::cos(a) * 10, 27 + std::sin(a) * 10);
  cairo_move_to(cr, 25, 27);
  cairo_line_to(cr, 25, 20);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  starRow(cr, stars, 10, 44, 4.6, 2.0);
}

void trophy(cairo_t* cr) {
  // "You can do it!": a golden cup.
  cairo_new_path(cr);
  cairo_arc(cr, 25, 25, 22, 0, 2 * M_PI);
  setColor(cr, rgb(0x7b4bb5, 0.9));
  cairo_fill(cr);
  // The rings are centred on the edges of the cup, x = 12 and 38. The cup is painted afterwards
  // and hides their inner halves, so handles remain.
  for (const double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, 25 + side * 13, 17, 5.5, 0, 2 * M_PI);
    strokeOutlined(cr, kGold.base, 2.2, 4.6);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 8);
  cairo_line_to(cr, 38, 8);
  cairo_curve_to(cr, 38, 24, 32, 30, 25, 30);
  cairo_curve_to(cr, 18, 30, 12, 24, 12, 8);
  cairo_close_path(cr);
  fillGradientOutlined(cr, 8, 30, kGold.light, kGold.base);
  cairo_new_path(cr);
  // The stem fills the gap between the bottom of the cup at y = 30 and the base at y = 37.
  cairo_rectangle(cr, 22.5, 30, 5, 7);
  fillOutlined(cr, kGold.base, palette::outline, 1.4);
  roundedRect(cr, 15, 37, 20, 7, 2);
  fillOutlined(cr, kGold.dark, palette::outline, 1.6);
  starPath(cr, 25, 17.5, 6, 2.6);
  fillOutlined(cr, palette::white, palette::outline, 1.0);
}

void heart(cairo_t* cr) {
  // "Addicted": a heart with a paw.
  cairo_new_path(cr);
  cairo_move_to(cr, 25, 45);
  cairo_curve_to(cr, 8, 34, 2, 24, 5, 14);
  cairo_curve_to(cr, 8, 5, 20, 4, 25, 13);
  cairo_curve_to(cr, 30, 4, 42, 5, 45, 14);
  cairo_curve_to(cr, 48, 24, 42, 34, 25, 45);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(18, 15, 2, 25, 25, 26);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.62, 0.66);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.12, 0.25);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so ours can be given up before the fill.
  cairo_pattern_destroy(p);
  fillSourceOutlined(cr);
  pawPrint(cr, 25, 24, 14, palette::white);
}

void crownFlame(cairo_t* cr) {
  // "Bring it on!": a crown in front of a flame.
  cairo_new_path(cr);
  // The outline starts and ends at the main tip; the point at (16, 10) is a second, smaller
  // tongue.
  cairo_move_to(cr, 25, 2);
  cairo_curve_to(cr, 33, 11, 44, 18, 42, 32);
  cairo_curve_to(cr, 41, 42, 33, 47, 25, 47);
  cairo_curve_to(cr, 17, 47, 9, 42, 8, 32);
  cairo_curve_to(cr, 7, 22, 14, 18, 16, 10);
  cairo_curve_to(cr, 19, 15, 20, 18, 21, 19);
  cairo_curve_to(cr, 21, 12, 23, 7, 25, 2);
  cairo_close_path(cr);
  fillGradientOutlined(cr, 2, 47, Rgba{1.0, 0.85, 0.2}, Rgba{0.93, 0.25, 0.08});
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 41);
  cairo_line_to(cr, 10, 24);
  cairo_line_to(cr, 18, 31);
  cairo_line_to(cr, 25, 20);
  cairo_line_to(cr, 32, 31);
  cairo_line_to(cr, 40, 24);
  cairo_line_to(cr, 38, 41);
  cairo_close_path(cr);
  // The gradient runs from 20 to 41, exactly the height of the crown.
  fillGradientOutlined(cr, 20, 41, kGold.light, kGold.base);
  for (const double x : {18.0, 25.0, 32.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, 36, 2, 0, 2 * M_PI);
    // Comparing doubles for equality works because x is one of the literals in the list and never
    // the result of a calculation.
    fillOutlined(cr, x == 25.0 ? palette::buttonRed : palette::buttonBlue, palette::outline, 0.9);
  }
}

}  // namespace

void drawAchievementIcon(cairo_t* cr, int number) {
  // The distance medals: the metres on the disc, its tier, the ribbon's colour and the stars above it.
  struct Medal {
    int number;
    int metres;
    const Tier* tier;
    Rgba ribbon;
    int stars;
  };
  // Each number occurs once, as the search takes the first match. The metres also decide the font
  // size, so a new row needs nothing but its values.
  static const Medal kMedals[] = {
      {2, 25, &kBronze, palette::buttonBlue, 0},   {3, 50, &kBronze, palette::buttonGreen, 0},
      {4, 75, &kBronze, palette::buttonRed, 1},    {5, 100, &kSilver, palette::buttonBlue, 0},
      {6, 125, &kSilver, palette::buttonGreen, 1}, {7, 150, &kSilver, palette::buttonRed, 2},
      {8, 175, &kGold, palette::buttonBlue, 0},    {9, 200, &kGold, palette::buttonGreen, 1},
      {11, 250, &kGold, palette::buttonRed, 2},    {19, 300, &kPlatinum, palette::buttonOrange, 2},
      {20, 350, &kDiamond, palette::starYellow, 3}};
  const auto medal =
      std::find_if(std::begin(kMedals), std::end(kMedals), [&](const Medal& m) { return m.number == number; });
  // Saved and restored so that the caller gets back its colour, line width and transformation
  // whatever the design changed.
  cairo_save(cr);
  if (medal != std::end(kMedals)) {
    distanceMedal(cr, medal->metres, *medal->tier, medal->ribbon, medal->stars);
  } else {
    switch (number) {
      case 1:
        wings(cr);
        break;
      case 12:
        mountaineer(cr);
        break;
      case 13:
        clockFace(cr, kBronze, 15, 0);
        break;
      case 14:
        clockFace(cr, kSilver, 60, 1);
        break;
      case 15:
        trophy(cr);
        break;
      case 16:
        heart(cr);
        break;
      case 17:
        crownFlame(cr);
        break;
      case 18:
        laurel(cr);
        break;
      // A number without a design, such as 10, draws nothing and raises no error.
      default:
        break;
    }
  }
  cairo_restore(cr);
}

}  // namespace assetgen
