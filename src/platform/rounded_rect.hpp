#pragma once
// A rectangle shape with rounded corners.
#include <memory>

#include "platform/shape.hpp"

namespace platform {

// A rectangle with corners rounded to cornerRadius; create() takes its top-left corner and places the origin
// at its centre.
class RoundedRect final : public Shape {
 public:
  static std::shared_ptr<RoundedRect> create(double left, double top, double w, double h, double radius);
  RoundedRect(double left, double top, double w, double h, double radius);

  [[nodiscard]] double cornerRadius() const { return radius_; }
  void setCornerRadius(double r) { radius_ = r < 0 ? 0 : r; }
  [[nodiscard]] double width() const override { return width_; }
  [[nodiscard]] double height() const override { return height_; }
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  double width_, height_, radius_;
};

}  // namespace platform
