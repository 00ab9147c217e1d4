#pragma once
// Where scrolled content stands against its view on one axis. Right and Bottom: pulled past its start; Left
// and Top: its end pulled inside the view.
#include <string_view>

namespace vandrel::ui {

enum class EdgeState { Inside, Left, Right, Top, Bottom };

constexpr std::string_view toString(EdgeState s) {
  switch (s) {
    case EdgeState::Left:
      return "left";
    case EdgeState::Right:
      return "right";
    case EdgeState::Top:
      return "top";
    case EdgeState::Bottom:
      return "bottom";
    case EdgeState::Inside:
      break;
  }
  return "inside";
}

}  // namespace vandrel::ui
