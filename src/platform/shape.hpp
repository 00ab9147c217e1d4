#pragma once
// The filled shapes' common part: fill, stroke colour and stroke width.
#include "platform/display_object.hpp"

namespace platform {

// Common to the filled shapes: a fill colour, and a stroke drawn as a band of strokeWidth inside the edge.
class Shape : public DisplayObject {
 public:
  [[nodiscard]] const Color& fillColor() const { return fill_; }
  void setFillColor(Color c) { fill_ = c; }
  [[nodiscard]] const Color& strokeColor() const { return stroke_; }
  void setStrokeColor(Color c) { stroke_ = c; }
  [[nodiscard]] double strokeWidth() const { return strokeWidth_; }
  void setStrokeWidth(double w) { strokeWidth_ = w < 0 ? 0 : w; }

 protected:
  Shape() = default;

 private:
  Color fill_;
  Color stroke_;
  double strokeWidth_ = 0;
};

}  // namespace platform
