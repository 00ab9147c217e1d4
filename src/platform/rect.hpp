#pragma once
// A rectangle shape.
#include <memory>

#include "platform/shape.hpp"

namespace platform {

// A rectangle; create() takes its top-left corner and places the origin at its centre. A fill of alpha 0 on a
// hit-testable rectangle makes an invisible touch area.
class Rect final : public Shape {
 public:
  static std::shared_ptr<Rect> create(double left, double top, double w, double h);
  Rect(double left, double top, double w, double h);

  [[nodiscard]] double width() const override { return width_; }
  [[nodiscard]] double height() const override { return height_; }
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  double width_, height_;
};

}  // namespace platform
