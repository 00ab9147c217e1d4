/*
 * Writes a rectangle record as one line of text, its numbers formatted by numberToText.
 */
#include "utils/geom/Rectangle.hpp"

#include "vandrel/core/NumberText.hpp"

namespace game {

std::string Rectangle::toString() const {
  using vandrel::numberToText;
  return "x=" + numberToText(x) + ", y=" + numberToText(y) + ", width=" + numberToText(width) +
         ", height=" + numberToText(height);
}

}  // namespace game
