/*
 * Builds paths and paints them on a cairo context, and produces repeatable random numbers. The
 * colour and gradient setters leave a source in the context that the next fill or stroke uses, so
 * fillSourceOutlined needs both path and source in place. Helpers that finish a shape consume the
 * path, while strokeUnder keeps it for a later fill. The save and restore in dropShadow and gloss
 * undo their source and transform changes, but do not bring back the path.
 */
#include "drawing.hpp"

#include <cmath>
#include <cstdint>
#include <functional>

#include "colour.hpp"

namespace assetgen {

void setColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side so that the corner arcs fit: w 100, h 20 and r 22
  // give r 10.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  // Keeps a line from being drawn from an earlier point to the first corner; cairo_arc itself adds
  // the straight sides between corners.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fillSourceOutlined(cairo_t* cr, Rgba outline, double lineWidth) {
  if (lineWidth > 0) {
    cairo_fill_preserve(cr);
    setColor(cr, outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void fillOutlined(cairo_t* cr, Rgba fill, Rgba outline, double lineWidth) {
  setColor(cr, fill);
  fillSourceOutlined(cr, outline, lineWidth);
}

void strokeUnder(cairo_t* cr, double width, Rgba outline) {
  setColor(cr, outline);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
}

void strokeOutlined(cairo_t* cr, Rgba colour, double width, double outlineWidth, Rgba outline) {
  strokeUnder(cr, outlineWidth, outline);
  setColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this gives up only the local one.
  cairo_pattern_destroy(p);
}

void setRadialGradient(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void fillGradientOutlined(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, Rgba outline,
                          double lineWidth) {
  setVerticalGradient(cr, y0, y1, top, bottom);
  fillSourceOutlined(cr, outline, lineWidth);
}

void dropShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur, Rgba color) {
  // A blur stand-in: the shape stroked with shrinking widths at low alpha, then filled.
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  const int steps = 5;
  for (int i = steps; i >= 1; --i) {
    cairo_new_path(cr);
    path();
    // Half of each stroke lies outside the edge: blur 4 gives widths 8, 6.4, 4.8, 3.2 and 1.6, so
    // the shadow reaches 4 units out and darkens towards the shape.
    cairo_set_line_width(cr, blur * 2.0 * i / steps);
    setColor(cr, withAlpha(color, color.a / (steps + 1)));
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  path();
  setColor(cr, withAlpha(color, color.a * 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  cairo_save(cr);
  const double inset = std::max(2.0, h * 0.08);
  roundedRect(cr, x + inset, y + inset, w - 2 * inset, h * 0.45, std::max(0.0, r - inset));
  setVerticalGradient(cr, y + inset, y + inset + h * 0.45, {1, 1, 1, alpha}, {1, 1, 1, 0.02});
  cairo_fill(cr);
  cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // The first point is straight up, as y points down; steps of 36 degrees then alternate inner
    // and outer radius.
    const double a = rotation - M_PI / 2 + i * M_PI / 5;
    const double r = (i % 2 == 0) ? outerR : innerR;
    const double px = cx + r * std::cos(a);
    const double py = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_close_path(cr);
}

std::uint64_t Rng::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
  // Keeps the top 53 bits, which a double holds exactly, so the fraction is at least 0 and below
  // 1.
  return lo + (hi - lo) * (static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53));
}

// With lo 3 and hi 7 the remainder by 5 is 0 to 4, giving 3 to 7.
int Rng::range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }

}  // namespace assetgen
