#pragma once
// The directions in which shift animations move scenes and dialog bodies.
#include <string_view>

namespace vandrel {

struct ShiftDirection final {
  static constexpr std::string_view ShiftDirection_Left = "left";
  static constexpr std::string_view ShiftDirection_Right = "right";
  static constexpr std::string_view ShiftDirection_Up = "up";
  static constexpr std::string_view ShiftDirection_Down = "down";
};

}  // namespace vandrel
