#pragma once
// A point record and the functions over it. Every function returns a fresh record and leaves its arguments
// alone. `Point2D{x, y}` is the record's `new`.
namespace platform {
class DisplayObject;
}

namespace vandrel {

struct Point2D {
  double x = 0;
  double y = 0;

  static Point2D copy(const Point2D& point) { return point; }
  // From content coordinates into the object's local coordinates, by the platform's conversion.
  static Point2D convertToLocal(const Point2D& point, const platform::DisplayObject& object);
  // From the object's local coordinates into content coordinates.
  static Point2D convertToContent(const Point2D& point, const platform::DisplayObject& object);
  static Point2D add(const Point2D& p, const Point2D& q) { return {p.x + q.x, p.y + q.y}; }
  static Point2D sub(const Point2D& p, const Point2D& q) { return {p.x - q.x, p.y - q.y}; }
  static double distance(const Point2D& p, const Point2D& q);

  friend bool operator==(const Point2D&, const Point2D&) = default;
};

}  // namespace vandrel
