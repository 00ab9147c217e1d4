#include "platform/shape_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::shape_drawing {

Color withAlpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

namespace {

// Tessellation is fine enough for a chord error under a quarter pixel at this many device pixels per unit.
constexpr double kTessellationScale = 2;
constexpr double kMaxChordError = 0.25;

// Segments for a quarter arc of `radius` local units drawn through `world`.
int quarterSegments(double radius, const Affine& world) {
  const double scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
  const double pixels = radius * scale * kTessellationScale;
  if (pixels <= kMaxChordError) return 1;
  const double step = 2 * std::acos(1 - kMaxChordError / pixels);  // angle per segment
  return std::clamp(static_cast<int>(std::ceil((std::numbers::pi / 2) / step)), 1, 64);
}

// The outline of a rounded box, clockwise on screen from the top-left corner's arc; `n` segments per corner,
// so always 4 × (n + 1) points (a radius of 0 repeats the corner point).
void roundedOutline(const Bounds& b, double radius, int n, std::vector<Point>& out) {
  const double r = std::clamp(radius, 0.0, std::min(b.width(), b.height()) / 2);
  const Point centres[4] = {
      {b.xMin + r, b.yMin + r}, {b.xMax - r, b.yMin + r}, {b.xMax - r, b.yMax - r}, {b.xMin + r, b.yMax - r}};
  for (int corner = 0; corner < 4; ++corner) {
    const double start = std::numbers::pi * (1 + corner * 0.5);  // 180°, 270°, 0°, 90° (y down)
    for (int i = 0; i <= n; ++i) {
      const double t = start + (std::numbers::pi / 2) * i / n;
      out.push_back({centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t)});
    }
  }
}

void drawFan(DrawBatcher& ctx, int outlineStart, int outlineCount, const Affine& world, Color color) {
  auto& pts = ctx.scratchPoints();
  auto& idx = ctx.scratchIndices();
  idx.clear();
  for (int i = 0; i < outlineCount; ++i) {
    idx.push_back(outlineStart - 1);  // the centre sits just before the outline
    idx.push_back(outlineStart + i);
    idx.push_back(outlineStart + (i + 1) % outlineCount);
  }
  ctx.drawColoredTriangles(pts.data(), static_cast<int>(pts.size()), idx.data(), static_cast<int>(idx.size()),
                           world, color);
}

// A band between two outlines of equal length stored one after the other from index 0.
void drawBand(DrawBatcher& ctx, int count, const Affine& world, Color color) {
  auto& pts = ctx.scratchPoints();
  auto& idx = ctx.scratchIndices();
  idx.clear();
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    idx.insert(idx.end(), {i, j, count + j, i, count + j, count + i});
  }
  ctx.drawColoredTriangles(pts.data(), static_cast<int>(pts.size()), idx.data(), static_cast<int>(idx.size()),
                           world, color);
}

}  // namespace

// Fill and inner stroke of a rounded box (radius 0 is a plain rectangle).
void renderRoundedBox(DrawBatcher& ctx, const Bounds& box, double radius, const Shape& shape, const Affine& world,
                      float alpha) {
  const Color fill = withAlpha(shape.fillColor(), alpha);
  const Color stroke = withAlpha(shape.strokeColor(), alpha);
  const double sw = std::min(shape.strokeWidth(), std::min(box.width(), box.height()) / 2);
  const bool drawFill = fill.a > 0;
  const bool drawStroke = sw > 0 && stroke.a > 0;
  if (!drawFill && !drawStroke) return;
  const int n = radius > 0 ? quarterSegments(radius, world) : 0;
  auto& pts = ctx.scratchPoints();
  if (drawFill) {
    pts.clear();
    if (n == 0) {
      pts.insert(pts.end(),
                 {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}});
      static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
      ctx.drawColoredTriangles(pts.data(), 4, quad, 6, world, fill);
    } else {
      pts.push_back({(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2});
      roundedOutline(box, radius, n, pts);
      drawFan(ctx, 1, static_cast<int>(pts.size()) - 1, world, fill);
    }
  }
  if (drawStroke) {
    pts.clear();
    const Bounds inner{box.xMin + sw, box.yMin + sw, box.xMax - sw, box.yMax - sw};
    if (n == 0) {
      pts.insert(pts.end(), {{box.xMin, box.yMin},
                             {box.xMax, box.yMin},
                             {box.xMax, box.yMax},
                             {box.xMin, box.yMax},
                             {inner.xMin, inner.yMin},
                             {inner.xMax, inner.yMin},
                             {inner.xMax, inner.yMax},
                             {inner.xMin, inner.yMax}});
    } else {
      roundedOutline(box, radius, n, pts);
      roundedOutline(inner, std::max(0.0, std::min(radius, std::min(box.width(), box.height()) / 2) - sw), n, pts);
    }
    drawBand(ctx, static_cast<int>(pts.size()) / 2, world, stroke);
  }
}

Bounds centredBox(double w, double h) { return {-w / 2, -h / 2, w / 2, h / 2}; }

}  // namespace platform::shape_drawing
