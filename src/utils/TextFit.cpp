/*
 * Shrinks a text evenly through its two scales.
 */
#include "utils/TextFit.hpp"

namespace game::TextFit {

void fitWidth(platform::Text& text, double width) {
  // Width 200 into 150 gives 0.75; the scale never exceeds 1 for a non-negative `width`.
  const double scale = text.width() > width && text.width() > 0 ? width / text.width() : 1.0;
  text.setXScale(scale);
  text.setYScale(scale);
}

}  // namespace game::TextFit
