/*
 * Maps the four corners of a part of a picture to content coordinates and returns the smallest
 * upright box around them.
 */
#include "utils/PictureBox.hpp"

#include <algorithm>
#include <limits>

namespace game {

std::optional<platform::Bounds> pictureBox(const platform::DisplayObject& picture, const platform::Bounds& box) {
  if (picture.parent() == nullptr) return std::nullopt;
  // Local (0, 0) is the picture's centre, so its top-left corner lies half the size back.
  const double left = -picture.width() / 2, top = -picture.height() / 2;
  constexpr double kFar = std::numeric_limits<double>::max();
  // Starts inside out, so the first corner sets all four sides.
  platform::Bounds out{kFar, kFar, -kFar, -kFar};
  for (const double x : {box.xMin, box.xMax}) {
    for (const double y : {box.yMin, box.yMax}) {
      const platform::Point p = picture.localToContent({left + x, top + y});
      out = {std::min(out.xMin, p.x), std::min(out.yMin, p.y), std::max(out.xMax, p.x), std::max(out.yMax, p.y)};
    }
  }
  return out;
}

}  // namespace game
