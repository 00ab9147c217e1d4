/*
 * Hit-tests and draws a disc around its local origin, with negative radii stored as 0.
 */
#include "platform/circle.hpp"

#include "platform/shape_drawing.hpp"

namespace platform {

std::shared_ptr<Circle> Circle::create(double cx, double cy, double radius) {
  return std::make_shared<Circle>(cx, cy, radius);
}

Circle::Circle(double cx, double cy, double radius) : radius_(radius < 0 ? 0 : radius) {
  setX(cx);
  setY(cy);
}

// Comparing squares avoids a square root; a point exactly on the rim counts as a hit.
bool Circle::hitTestLocal(Point local) const { return local.x * local.x + local.y * local.y <= radius_ * radius_; }

void Circle::render(DrawBatcher& context, const Affine& world, float alpha) const {
  if (radius_ <= 0) return;
  // A square whose corner radius is half its side is a disc.
  shape_drawing::renderRoundedBox(context, shape_drawing::centredBox(2 * radius_, 2 * radius_), radius_, *this,
                                  world, alpha);
}

}  // namespace platform
