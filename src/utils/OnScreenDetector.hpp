#pragma once
// Whether display objects or groups overlap a bounds rectangle in content coordinates (y down); the run
// recycles what scrolled away with it. Every comparison is strict: touching an edge counts as outside.
#include <optional>

#include "utils/geom/Rectangle.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

class OnScreenDetector final {
 public:
  // The bounds in content coordinates; without them, the content area.
  explicit OnScreenDetector(std::optional<Rectangle> bounds = std::nullopt);

  // Objects whose origin is their centre: the content position of the origin, plus or minus half the size.
  [[nodiscard]] bool isOnScreenX(const platform::DisplayObject& object) const;
  [[nodiscard]] bool isOnScreenLeft(const platform::DisplayObject& object) const;
  [[nodiscard]] bool isOnScreenY(const platform::DisplayObject& object) const;
  [[nodiscard]] bool isOnScreen(const platform::DisplayObject& object) const;
  // A rectangle in the group's coordinates, moved by the content position of the group's origin.
  [[nodiscard]] bool isGroupOnScreenX(const platform::DisplayObject& group, const Rectangle& rect) const;
  [[nodiscard]] bool isGroupOnScreenLeft(const platform::DisplayObject& group, const Rectangle& rect) const;
  [[nodiscard]] bool isGroupOnScreenY(const platform::DisplayObject& group, const Rectangle& rect) const;
  [[nodiscard]] bool isGroupOnScreen(const platform::DisplayObject& group, const Rectangle& rect) const;

  [[nodiscard]] double left() const { return left_; }
  [[nodiscard]] double right() const { return right_; }
  [[nodiscard]] double top() const { return top_; }
  [[nodiscard]] double bottom() const { return bottom_; }

 private:
  double left_, right_, top_, bottom_;
};

}  // namespace game
