/*
 * Builds a sample circle with a default radius, computes its area and draws it into a group.
 */
#include "vandrel/_help/Circle.hpp"

#include <numbers>

namespace vandrel::help {

// make_shared needs a public constructor; the private Key type steers callers to this function.
std::shared_ptr<Circle> Circle::create(std::optional<double> radius) {
  return std::make_shared<Circle>(Key{}, radius);
}

Circle::Circle(Key, std::optional<double> radius) { init(radius); }

void Circle::init(std::optional<double> radius) {
  radius_ = radius.value_or(DEFAULT_RADIUS);
  initFurther();
}

double Circle::getArea() const { return std::numbers::pi * radius_ * radius_; }

// The shape goes into the group passed in, not into this object, though it is a group too.
void Circle::drawTo(platform::Group& group) const { group.insert(platform::Circle::create(0, 0, radius_)); }

}  // namespace vandrel::help
