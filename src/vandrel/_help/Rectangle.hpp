#pragma once
// Sample class over a plain object. Not the game's rectangle record.
#include "platform/display.hpp"
#include "vandrel/_help/IGraphics.hpp"

namespace vandrel::help {

class Rectangle final : public IGraphics {
 public:
  Rectangle(double width, double height) { init(width, height); }

  [[nodiscard]] double getArea() const override { return width_ * height_; }
  // A width × height rectangle with its corner at the origin, inserted into the group.
  void drawTo(platform::Group& group) const override;

 private:
  void init(double width, double height) {
    width_ = width;
    height_ = height;
  }

  double width_ = 0;
  double height_ = 0;
};

}  // namespace vandrel::help
