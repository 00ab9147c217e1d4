/*
 * Converts points through a display object's own coordinate methods and measures the distance
 * between two points.
 */
#include "vandrel/geom/Point2D.hpp"

#include <cmath>

#include "platform/display.hpp"

namespace vandrel {

Point2D Point2D::convertToLocal(const Point2D& point, const platform::DisplayObject& object) {
  const platform::Point p = object.contentToLocal({point.x, point.y});
  return {p.x, p.y};
}

Point2D Point2D::convertToContent(const Point2D& point, const platform::DisplayObject& object) {
  const platform::Point p = object.localToContent({point.x, point.y});
  return {p.x, p.y};
}

// The straight-line distance, the same in either order: (0, 0) and (3, 4) give the root of 9 + 16,
// which is 5.
double Point2D::distance(const Point2D& p, const Point2D& q) {
  const double dx = p.x - q.x;
  const double dy = p.y - q.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace vandrel
