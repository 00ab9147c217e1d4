/*
 * Converts rectangles between forms and coordinate spaces and tests them for overlap and
 * containment, reading the edges through the getters.
 */
#include "vandrel/geom/Rect.hpp"

#include "vandrel/core/NumberText.hpp"

namespace vandrel {

// Turns two corners into a corner and a size: x from 10 to 30 becomes x 10, width 20.
Rect Rect::newFromBounds(const platform::Bounds& bounds) {
  return {bounds.xMin, bounds.yMin, bounds.xMax - bounds.xMin, bounds.yMax - bounds.yMin};
}

std::string Rect::toString(const Rect& rect) {
  return "[" + numberToText(rect.x) + ", " + numberToText(rect.y) + ", " + numberToText(rect.width) + ", " +
         numberToText(rect.height) + "]";
}

Rect Rect::convertToLocal(const Rect& rect, const platform::DisplayObject& object) {
  const Point2D corner = Point2D::convertToLocal({rect.x, rect.y}, object);
  return {corner.x, corner.y, rect.width, rect.height};
}

Rect Rect::convertToContent(const Rect& rect, const platform::DisplayObject& object) {
  const Point2D corner = Point2D::convertToContent({rect.x, rect.y}, object);
  return {corner.x, corner.y, rect.width, rect.height};
}

bool Rect::intersectsRect(const Rect& a, const Rect& b) {
  // Spans 0 to 10 and 10 to 20 fail here, since 10 <= 10.
  if (getXMin(a) >= getXMax(b) || getXMax(a) <= getXMin(b)) return false;
  if (getYMin(a) >= getYMax(b) || getYMax(a) <= getYMin(b)) return false;
  return true;
}

bool Rect::containsPoint(const Rect& rect, const Point2D& point) {
  // Closed on all sides, so a point on an edge shared by two touching rectangles is in both.
  return getXMin(rect) <= point.x && point.x <= getXMax(rect) && getYMin(rect) <= point.y &&
         point.y <= getYMax(rect);
}

}  // namespace vandrel
