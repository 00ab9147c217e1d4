/*
 * Draws the sample rectangle by inserting a new platform shape into a group.
 */
#include "vandrel/_help/Rectangle.hpp"

namespace vandrel::help {

void Rectangle::drawTo(platform::Group& group) const {
  group.insert(platform::Rect::create(0, 0, width_, height_));
}

}  // namespace vandrel::help
