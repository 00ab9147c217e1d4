#pragma once
// Path and paint helpers shared by every drawing, and the deterministic random numbers that scatter details.
#include <cairo.h>

#include <cstdint>
#include <functional>

#include "colour.hpp"

namespace assetgen {

void setColor(cairo_t* cr, Rgba c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with `fill` and strokes it with `outline` at `lineWidth`; clears the path.
void fillOutlined(cairo_t* cr, Rgba fill, Rgba outline = palette::outline, double lineWidth = kOutline);
// Fills the current path with a vertical gradient from `top` at y0 to `bottom` at y1 and strokes it.
void fillGradientOutlined(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom,
                          Rgba outline = palette::outline, double lineWidth = kOutline);
// Fills the current path with the source already set (a gradient, say) and strokes it with `outline` at
// `lineWidth`, or only fills when the width is 0; clears the path.
void fillSourceOutlined(cairo_t* cr, Rgba outline = palette::outline, double lineWidth = kOutline);
// Strokes the current path with `outline` at `width` and keeps the path: the fill drawn next covers the
// stroke's inner half, so the outline shows outside the shape only.
void strokeUnder(cairo_t* cr, double width, Rgba outline = palette::outline);
// Strokes the current path twice, with `outline` at `outlineWidth` and then with `colour` at `width` over it:
// a line with an outline. Clears the path.
void strokeOutlined(cairo_t* cr, Rgba colour, double width, double outlineWidth, Rgba outline = palette::outline);
// Sets a vertical linear gradient as source.
void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
// Sets a radial gradient as source: `inner` at the centre, `outer` at radius r.
void setRadialGradient(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer);
// Draws a soft shadow of the path that `path` builds, offset by (dx, dy) and blurred by `blur` units.
void dropShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur,
                Rgba color = palette::shadow);
// A soft white highlight along the upper part of a rounded rectangle (the glossy look of buttons).
void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha = 0.35);
// A five-pointed star path centred at (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, double rotation = 0);
// Deterministic pseudo-random numbers for scattering details (same seed, same sequence everywhere).
class Rng final {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t next();
  double uniform(double lo = 0.0, double hi = 1.0);
  int range(int lo, int hi);  // inclusive

 private:
  std::uint64_t state_;
};

}  // namespace assetgen
