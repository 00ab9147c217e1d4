#pragma once
// Small value types of the platform layer.
#include <cstdint>

namespace platform {

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// An axis-aligned box in some coordinate space.
struct Bounds {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  [[nodiscard]] double width() const { return xMax - xMin; }
  [[nodiscard]] double height() const { return yMax - yMin; }
  [[nodiscard]] bool contains(double x, double y) const {
    return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
  }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// A 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The axis-aligned box around the four mapped corners of `box`.
  [[nodiscard]] Bounds mapBox(const Bounds& box) const {
    const Point p[4] = {apply({box.xMin, box.yMin}), apply({box.xMax, box.yMin}), apply({box.xMin, box.yMax}),
                        apply({box.xMax, box.yMax})};
    Bounds out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Point& q : p) {
      out.xMin = q.x < out.xMin ? q.x : out.xMin;
      out.yMin = q.y < out.yMin ? q.y : out.yMin;
      out.xMax = q.x > out.xMax ? q.x : out.xMax;
      out.yMax = q.y > out.yMax ? q.y : out.yMax;
    }
    return out;
  }
  // this ∘ other: first other, then this.
  [[nodiscard]] Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  [[nodiscard]] Affine inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace platform
