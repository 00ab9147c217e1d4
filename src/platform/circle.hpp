#pragma once
// A disc shape.
#include <memory>

#include "platform/shape.hpp"

namespace platform {

// A circle centred on (cx, cy); its origin is the centre. Hits are tested against the disc.
class Circle final : public Shape {
 public:
  static std::shared_ptr<Circle> create(double cx, double cy, double radius);
  Circle(double cx, double cy, double radius);

  [[nodiscard]] double radius() const { return radius_; }
  void setRadius(double r) { radius_ = r < 0 ? 0 : r; }
  [[nodiscard]] double width() const override { return 2 * radius_; }
  [[nodiscard]] double height() const override { return 2 * radius_; }
  // Setting either size sets the diameter.
  void setWidth(double w) override { setRadius(w / 2); }
  void setHeight(double h) override { setRadius(h / 2); }
  [[nodiscard]] bool hitTestLocal(Point local) const override;
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  double radius_;
};

}  // namespace platform
