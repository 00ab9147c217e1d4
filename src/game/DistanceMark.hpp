#pragma once
// A distance sign: the theme's sign picture with the distance written on it, switching to its passed look when
// the dog reaches the distance.
#include <memory>
#include <string>

#include "game/ThemeAttributes.hpp"
#include "platform/display.hpp"
#include "utils/geom/Rectangle.hpp"

namespace game {

class RunServices;

class DistanceMark final {
 public:
  // `label`: the text written on the sign ("50", "100", or empty).
  DistanceMark(const std::string& label, const ThemeAttributes& theme, RunServices& services);

  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }
  // true: the passed look.
  void setActive(bool active);
  [[nodiscard]] bool active() const { return passed_->isVisible(); }

  Rectangle boundsRect;

 private:
  std::shared_ptr<platform::Group> group_;
  std::shared_ptr<platform::Group> normal_;
  std::shared_ptr<platform::Group> passed_;
};

}  // namespace game
