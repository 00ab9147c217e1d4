#pragma once
// A rectangle record (x, y is the corner with the smallest coordinates) and the functions over it. Every
// function returns a fresh record and leaves its arguments alone. `Rect{x, y, width, height}` is its `new`.
#include <string>

#include "platform/types.hpp"
#include "vandrel/geom/Point2D.hpp"

namespace vandrel {

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // From the platform's form of content bounds.
  static Rect newFromBounds(const platform::Bounds& bounds);
  static Rect copy(const Rect& rect) { return rect; }
  // "[x, y, width, height]" in the number text form.
  static std::string toString(const Rect& rect);
  // The corner is converted as a point is; width and height stay.
  static Rect convertToLocal(const Rect& rect, const platform::DisplayObject& object);
  static Rect convertToContent(const Rect& rect, const platform::DisplayObject& object);

  static double getXMin(const Rect& r) { return r.x; }
  static double getYMin(const Rect& r) { return r.y; }
  static double getXMax(const Rect& r) { return r.x + r.width; }
  static double getYMax(const Rect& r) { return r.y + r.height; }
  static double getXMid(const Rect& r) { return r.x + r.width * 0.5; }
  static double getYMid(const Rect& r) { return r.y + r.height * 0.5; }

  // Rectangles that only touch do not intersect.
  static bool intersectsRect(const Rect& a, const Rect& b);
  // Points on the edges are inside.
  static bool containsPoint(const Rect& rect, const Point2D& point);

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vandrel
