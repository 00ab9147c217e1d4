#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"

namespace platform {

namespace {

// Tessellation is fine enough for a chord error under a quarter pixel at this many device pixels per unit.
constexpr double kTessellationScale = 2;
constexpr double kMaxChordError = 0.25;

Color withAlpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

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

}  // namespace

// --- Image

std::shared_ptr<Image> Image::create(std::string path, double w, double h) {
  return std::make_shared<Image>(std::move(path), w, h);
}

std::shared_ptr<Image> Image::load(const Files& files, std::string path, double w, double h) {
  if (path.empty()) return nullptr;
  try {
    const std::filesystem::path file = files.resourcePath(path);
    const std::filesystem::path twin =
        file.parent_path() / (file.stem().string() + "@2" + file.extension().string());
    if (!files.exists(file) && !files.exists(twin)) return nullptr;
  } catch (const ContractError&) {
    return nullptr;  // an absolute path or one leaving the resource root names no resource
  }
  return create(std::move(path), w, h);
}

std::shared_ptr<Image> Image::load(std::string path, double w, double h) {
  return load(current().files(), std::move(path), w, h);
}

Image::Image(std::string path, double w, double h) : path_(std::move(path)), width_(w), height_(h) {}

void Image::render(DrawBatcher& context, const Affine& world, float alpha) const {
  // Asked for even when fully transparent, so that a fade-in does not reload the file.
  const Color color = withAlpha(tint_, alpha);
  if (color.a <= 0) {
    // Not drawn, but asked for, so that the backend keeps the texture for a fade-in.
    context.imageTexture(path_, true);
    return;
  }
  const auto texture = context.imageTexture(path_, true, texture_);
  if (!texture) return;
  context.drawQuad(*texture, centredBox(width_, height_), {0, 0, 1, 1}, world, color);
}

// --- Rect

std::shared_ptr<Rect> Rect::create(double left, double top, double w, double h) {
  return std::make_shared<Rect>(left, top, w, h);
}

Rect::Rect(double left, double top, double w, double h) : width_(w), height_(h) {
  setX(left + w / 2);
  setY(top + h / 2);
}

void Rect::render(DrawBatcher& context, const Affine& world, float alpha) const {
  renderRoundedBox(context, centredBox(width_, height_), 0, *this, world, alpha);
}

// --- RoundedRect

std::shared_ptr<RoundedRect> RoundedRect::create(double left, double top, double w, double h, double radius) {
  return std::make_shared<RoundedRect>(left, top, w, h, radius);
}

RoundedRect::RoundedRect(double left, double top, double w, double h, double radius)
    : width_(w), height_(h), radius_(radius < 0 ? 0 : radius) {
  setX(left + w / 2);
  setY(top + h / 2);
}

void RoundedRect::render(DrawBatcher& context, const Affine& world, float alpha) const {
  renderRoundedBox(context, centredBox(width_, height_), radius_, *this, world, alpha);
}

// --- Circle

std::shared_ptr<Circle> Circle::create(double cx, double cy, double radius) {
  return std::make_shared<Circle>(cx, cy, radius);
}

Circle::Circle(double cx, double cy, double radius) : radius_(radius < 0 ? 0 : radius) {
  setX(cx);
  setY(cy);
}

bool Circle::hitTestLocal(Point local) const { return local.x * local.x + local.y * local.y <= radius_ * radius_; }

void Circle::render(DrawBatcher& context, const Affine& world, float alpha) const {
  if (radius_ <= 0) return;
  renderRoundedBox(context, centredBox(2 * radius_, 2 * radius_), radius_, *this, world, alpha);
}

}  // namespace platform
