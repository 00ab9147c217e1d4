#pragma once
// Sample class over a display group: `create` builds the object and runs its private initialisation last,
// which applies the defaults, then a further (empty) step.
#include <memory>
#include <optional>

#include "platform/display.hpp"
#include "vandrel/_help/IGraphics.hpp"

namespace vandrel::help {

class Circle final : public platform::Group, public IGraphics {
  struct Key {};

 public:
  static constexpr double FOO_BAR = 10;
  static constexpr double DEFAULT_RADIUS = 100;

  static std::shared_ptr<Circle> create(std::optional<double> radius = std::nullopt);
  Circle(Key, std::optional<double> radius);

  // A public field, set from the module constant.
  double fooBar = FOO_BAR;

  // π × radius².
  [[nodiscard]] double getArea() const override;
  // A circle of the radius at the origin, inserted into the group.
  void drawTo(platform::Group& group) const override;
  void add() {}
  void getColor() const {}

 private:
  void init(std::optional<double> radius);
  void initFurther() {}

  double radius_ = 0;
};

}  // namespace vandrel::help
