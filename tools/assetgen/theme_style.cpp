/*
 * Maps a theme name to its fixed palette row and supplies the cairo helpers that draw with such
 * colours. A name is first resolved to a ThemeKind, which then selects one static ThemeStyle, so
 * callers share references to constant data. The shape helpers keep no state of their own: they
 * replace the context's current path, and those that paint also leave their last colour or pattern
 * set as its source. Path builders such as ridgePath and ellipsePath only leave a path behind, so
 * a fill or stroke must follow before the next helper discards it.
 */
#include "theme_style.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

#include "colour.hpp"
#include "drawing.hpp"

namespace assetgen {

// Matching is exact and case-sensitive. The map is built once, on the first call, and an unlisted
// name, the empty one included, throws instead of falling back to a default theme.
ThemeKind themeKind(const std::string& theme) {
  static const std::map<std::string, ThemeKind> kinds = {
      {"shanghai", ThemeKind::shanghai}, {"medieval", ThemeKind::medieval}, {"mountains", ThemeKind::mountains},
      {"night", ThemeKind::night},       {"space", ThemeKind::space},       {"train", ThemeKind::train}};
  const auto it = kinds.find(theme);
  if (it == kinds.end()) throw std::runtime_error("assetgen: unknown theme " + theme);
  return it->second;
}

namespace {

// One row a theme.
// clang-format off
const ThemeStyle kStyles[] = {
    {.kind = ThemeKind::shanghai,
     .skyTop = rgb(0x3b2a6e), .skyBottom = rgb(0xff9e6e), .far = rgb(0x6a4a8a), .farLight = rgb(0x9a6fa8),
     .parallax = rgb(0x3d2650), .parallaxLight = rgb(0xffd36b), .top = rgb(0xd23a3a), .topLight = rgb(0xf2c14e),
     .body = rgb(0x7f83a6), .bodyDark = rgb(0x4b4e70), .seam = rgb(0x5d6087), .accent = rgb(0xf2c14e),
     .hazard = rgb(0x3f8f3a), .hazardLight = rgb(0x9ad65a), .water = rgb(0x4fa3c7),
     .wood = rgb(0xb5542f), .woodDark = rgb(0x7a2f1d),
     .signBoard = rgb(0xf7d98b), .signBoardActive = rgb(0xd23a3a),
     .deco = rgb(0x24513a), .decoLight = rgb(0xd23a3a)},
    {.kind = ThemeKind::medieval,
     .skyTop = rgb(0x6cc0f5), .skyBottom = rgb(0xdff3ff), .far = rgb(0x8fb3d0), .farLight = rgb(0xb7d3e6),
     .parallax = rgb(0x6f86a3), .parallaxLight = rgb(0xc4584a), .top = rgb(0x6cc04a), .topLight = rgb(0xa6e36c),
     .body = rgb(0xb3aa9c), .bodyDark = rgb(0x6f665b), .seam = rgb(0x857b6e), .accent = rgb(0x8b5a2b),
     .hazard = rgb(0x3d6b2a), .hazardLight = rgb(0x7a3b8f), .water = rgb(0x7a6a4c),
     .wood = rgb(0xb07a45), .woodDark = rgb(0x6e4626),
     .signBoard = rgb(0xf3e2b8), .signBoardActive = rgb(0x3b5bab),
     .deco = rgb(0x3f8a36), .decoLight = rgb(0xf6d743)},
    {.kind = ThemeKind::mountains,
     .skyTop = rgb(0x4aa3ea), .skyBottom = rgb(0xe3f5ff), .far = rgb(0x9bb3cf), .farLight = rgb(0xffffff),
     .parallax = rgb(0x2f6b4f), .parallaxLight = rgb(0x4f8f6a), .top = rgb(0x7cc25a), .topLight = rgb(0xf4fbff),
     .body = rgb(0x9a8573), .bodyDark = rgb(0x5e4d40), .seam = rgb(0x7a6757), .accent = rgb(0xe8f6ff),
     .hazard = rgb(0x5f7f35), .hazardLight = rgb(0xb15bd1), .water = rgb(0x8fd3ee),
     .wood = rgb(0x9b6a3e), .woodDark = rgb(0x5f3e22),
     .signBoard = rgb(0x3f6e9e), .signBoardActive = rgb(0xf7fbff),
     .deco = rgb(0x7a7f86), .decoLight = rgb(0xffffff)},
    {.kind = ThemeKind::night,
     .skyTop = rgb(0x0a1233), .skyBottom = rgb(0x2d3f7c), .far = rgb(0x1b2752), .farLight = rgb(0x3a4c86),
     .parallax = rgb(0x101b33), .parallaxLight = rgb(0xffd36b), .top = rgb(0x9a7652), .topLight = rgb(0xc49a6c),
     .body = rgb(0x5e4633), .bodyDark = rgb(0x2e2219), .seam = rgb(0x3e2e22), .accent = rgb(0xffd36b),
     .hazard = rgb(0x1f3b4d), .hazardLight = rgb(0x6fa8c9), .water = rgb(0x3f6fb0),
     .wood = rgb(0x8a6442), .woodDark = rgb(0x4d3523),
     .signBoard = rgb(0x1f2a55), .signBoardActive = rgb(0x9b4fd1),
     .deco = rgb(0x0c1a24), .decoLight = rgb(0xd8ff6b)},
    {.kind = ThemeKind::space,
     .skyTop = rgb(0x05030f), .skyBottom = rgb(0x24155a), .far = rgb(0x3a2a78), .farLight = rgb(0xd06ae0),
     .parallax = rgb(0x262b4d), .parallaxLight = rgb(0x3ff2ff), .top = rgb(0xa9b4cc), .topLight = rgb(0x3ff2ff),
     .body = rgb(0x434c72), .bodyDark = rgb(0x1d2140), .seam = rgb(0x2c3358), .accent = rgb(0x3ff2ff),
     .hazard = rgb(0x3f2a6e), .hazardLight = rgb(0xb06cff), .water = rgb(0x7cff5a),
     .wood = rgb(0x8e9bb3), .woodDark = rgb(0x4b5575),
     .signBoard = rgb(0xe6ecf5), .signBoardActive = rgb(0xffe14d),
     .deco = rgb(0x2b2450), .decoLight = rgb(0xc77dff)},
    {.kind = ThemeKind::train,
     .skyTop = rgb(0xff8a5c), .skyBottom = rgb(0xffe3a0), .far = rgb(0xd27a52), .farLight = rgb(0xe8a070),
     .parallax = rgb(0x8a3f2a), .parallaxLight = rgb(0xb85a3a), .top = rgb(0x5b3d32), .topLight = rgb(0xa07a55),
     .body = rgb(0xb8432f), .bodyDark = rgb(0x6e2218), .seam = rgb(0x8f3022), .accent = rgb(0xf2c14e),
     .hazard = rgb(0x6e2218), .hazardLight = rgb(0xb8432f), .water = rgb(0x2a2430),
     .wood = rgb(0xb07a45), .woodDark = rgb(0x6e4626),
     .signBoard = rgb(0xf6ecd2), .signBoardActive = rgb(0xffd23f),
     .deco = rgb(0x5e4a3a), .decoLight = rgb(0x8d8d8d)},
};
// clang-format on

}  // namespace

// The search result is dereferenced without an end check, which relies on kStyles holding a row
// for each ThemeKind. A new enumerator therefore needs its row here as well as its name in
// themeKind. The reference stays valid for the whole run because the table is static.
const ThemeStyle& themeStyle(const std::string& theme) {
  const ThemeKind kind = themeKind(theme);
  return *std::find_if(std::begin(kStyles), std::end(kStyles),
                       [&](const ThemeStyle& s) { return s.kind == kind; });
}

void rect(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
}

void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// Builds a unit circle under a scaled matrix. Cairo stores path points already transformed, so the
// ellipse survives the restore, while a later stroke uses the caller's matrix and keeps an even
// line width. Both radii must be nonzero, as a singular matrix puts the context into an error
// state.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Consumes the path: cairo_fill clears it, so a shape that also needs an outline must be stroked
// first.
void fill(cairo_t* cr, Rgba c) {
  setColor(cr, c);
  cairo_fill(cr);
}

// With period 100 and x 95, fn runs at -5, 95 and 195; the copy at -5 supplies the part that the
// right edge cuts off. fn must draw the same shape on each call, or the two edges won't match.
void wrapped(double period, double x, const std::function<void(double)>& fn) {
  fn(x - period);
  fn(x);
  fn(x + period);
}

// Needs at least one harmonic, since zero would leave norm at 0 and divide by it. Sharpness is
// meant for 0 to 1, which keeps each wave within -1 to 1.
void ridgePath(cairo_t* cr, double period, double base, double amplitude, double bottom, unsigned seed,
               int harmonics, double sharpness) {
  Rng rng(seed);
  std::vector<double> amp, phase;
  std::vector<int> freq;
  for (int i = 0; i < harmonics; ++i) {
    // Whole-number frequencies make y(0) equal y(period), so the tiles join. The order of the
    // three draws per harmonic matters too: changing it gives a different ridge for the same seed.
    freq.push_back(1 + i * 2 + rng.range(0, 1));
    amp.push_back(rng.uniform(0.5, 1.0) / (1 + i));
    phase.push_back(rng.uniform(0, 2 * M_PI));
  }
  double norm = 0;
  for (const double a : amp) norm += a;
  auto y = [&](double x) {
    double v = 0;
    for (int i = 0; i < harmonics; ++i) {
      double s =
          std::sin(2 * M_PI * freq[static_cast<std::size_t>(i)] * x / period + phase[static_cast<std::size_t>(i)]);
      // At sharpness 1, a sine of 0 becomes 1 and a sine of 1 or -1 becomes -1, so each zero
      // crossing turns into a pointed peak.
      if (sharpness > 0) s = s * (1 - sharpness) + (1 - 2 * std::fabs(s)) * sharpness;  // sharp peaks
      v += amp[static_cast<std::size_t>(i)] * s;
    }
    // Dividing by norm bounds v / norm to -1 to 1, so the ridge stays between base - amplitude and
    // base.
    return base - amplitude * (0.5 + 0.5 * v / norm);
  };
  cairo_new_path(cr);
  cairo_move_to(cr, 0, bottom);
  const int steps = 128;
  // The inclusive bound puts the last point exactly at x = period.
  for (int i = 0; i <= steps; ++i) {
    const double x = period * i / steps;
    cairo_line_to(cr, x, y(x));
  }
  cairo_line_to(cr, period, bottom);
  cairo_close_path(cr);
}

// For height 100 the trunk covers 0 to 18 above baseY and the lowest tier starts at 15, so the
// foliage hides the joint.
void pineTree(cairo_t* cr, double x, double baseY, double height, Rgba colour, Rgba outline, double lineWidth) {
  const double w = height * 0.42;
  cairo_new_path(cr);
  cairo_rectangle(cr, x - w * 0.07, baseY - height * 0.18, w * 0.14, height * 0.18);
  fillOutlined(cr, darker(colour, 0.4), outline, lineWidth);
  cairo_new_path(cr);
  const int tiers = 3;
  // For height 100 the tiers span 100 to 55, 78 to 35 and 56 to 15 above baseY. They overlap and
  // widen downwards, to a half width of about 41.6.
  for (int t = 0; t < tiers; ++t) {
    const double top = baseY - height + t * height * 0.22;
    const double bottom = baseY - height * 0.15 - (tiers - 1 - t) * height * 0.2;
    const double half = w * (0.55 + t * 0.22);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, bottom);
    cairo_line_to(cr, x - half, bottom);
    cairo_close_path(cr);
  }
  // Stroked at double width because the fill then covers the inner half, along with the lines
  // where tiers overlap.
  if (lineWidth > 0) strokeUnder(cr, lineWidth * 2, outline);
  setColor(cr, colour);
  cairo_fill(cr);
}

void roundTree(cairo_t* cr, double x, double baseY, double height, Rgba leaves, Rgba trunk, Rgba outline,
               double lineWidth) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - height * 0.06, baseY - height * 0.45, height * 0.12, height * 0.45);
  fillOutlined(cr, trunk, outline, lineWidth);
  cairo_new_path(cr);
  const double r = height * 0.3;
  cairo_arc(cr, x, baseY - height + r, r, 0, 2 * M_PI);
  // Without a new sub-path, cairo would join the end of the previous arc to the start of this one
  // with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x - r * 0.7, baseY - height + r * 1.7, r * 0.8, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + r * 0.7, baseY - height + r * 1.7, r * 0.8, 0, 2 * M_PI);
  if (lineWidth > 0) strokeUnder(cr, lineWidth * 2, outline);
  setColor(cr, leaves);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The highlight is painted last and lies wholly inside the top circle: for height 100 its centre
  // is about 10.8 from that circle's centre, with radius 10.5 against 30.
  cairo_arc(cr, x - r * 0.3, baseY - height + r * 0.8, r * 0.35, 0, 2 * M_PI);
  setColor(cr, lighter(leaves, 0.25));
  cairo_fill(cr);
}

// Width sets the spacing of the lobes and height their radii, so neither is a strict bound. At
// height 100 the middle lobe has radius 60 centred 54 above baseY, reaching 114 above it and 6
// below.
void bush(cairo_t* cr, double x, double baseY, double width, double height, Rgba colour, Rgba outline,
          double lineWidth) {
  cairo_new_path(cr);
  const int lobes = 3;
  for (int i = 0; i < lobes; ++i) {
    const double cx = x - width / 2 + width * (i + 0.5) / lobes;
    const double r = (i == 1 ? height * 0.6 : height * 0.45);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, baseY - r * 0.9, r, 0, 2 * M_PI);
  }
  cairo_new_sub_path(cr);
  // Fills the gaps between the lobes near the ground. It winds the same way as the arcs, so
  // overlaps stay filled under cairo's default winding rule.
  cairo_rectangle(cr, x - width / 2, baseY - height * 0.4, width, height * 0.4);
  if (lineWidth > 0) strokeUnder(cr, lineWidth * 2, outline);
  setColor(cr, colour);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x - width * 0.12, baseY - height * 0.75, height * 0.18, 0, 2 * M_PI);
  setColor(cr, lighter(colour, 0.25));
  cairo_fill(cr);
}

void grassTuft(cairo_t* cr, double x, double baseY, double height, Rgba colour, int blades) {
  cairo_new_path(cr);
  for (int i = 0; i < blades; ++i) {
    // t runs from -0.5 to 0.5 across the tuft; a single blade gets 0, which avoids dividing by
    // zero and stands upright.
    const double t = blades == 1 ? 0 : (i / (blades - 1.0) - 0.5);
    const double bx = x + t * height * 0.8;
    // Tips spread twice as far as the bases, so outer blades lean outwards; they also reach only
    // 0.7 of the height, at t = -0.5 or 0.5.
    const double tipX = x + t * height * 1.6;
    const double tipY = baseY - height * (1 - std::fabs(t) * 0.6);
    cairo_move_to(cr, bx - height * 0.12, baseY);
    cairo_curve_to(cr, bx - height * 0.05, baseY - height * 0.4, tipX, tipY + height * 0.2, tipX, tipY);
    cairo_curve_to(cr, tipX, tipY + height * 0.25, bx + height * 0.1, baseY - height * 0.3, bx + height * 0.12,
                   baseY);
    cairo_close_path(cr);
  }
  setColor(cr, colour);
  cairo_fill(cr);
}

void twinkle(cairo_t* cr, double x, double y, double r, Rgba colour) {
  // The gradient fades to zero alpha at the same radius as the circle, so the glow has no visible
  // rim. It is filled with cairo_fill directly, because fill() would replace the gradient with a
  // flat colour.
  setRadialGradient(cr, x, y, r * 3, withAlpha(colour, 0.5), withAlpha(colour, 0));
  circle(cr, x, y, r * 3);
  cairo_fill(cr);
  circle(cr, x, y, r);
  fill(cr, colour);
}

}  // namespace assetgen
