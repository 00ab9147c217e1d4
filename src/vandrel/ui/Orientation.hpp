#pragma once
// The axis of a slide show, a scrollbar or a carousel.
#include <string_view>

namespace vandrel::ui {

enum class Orientation { VERTICAL, HORIZONTAL };

// "vertical" or "horizontal".
constexpr std::string_view toString(Orientation o) {
  return o == Orientation::VERTICAL ? "vertical" : "horizontal";
}

}  // namespace vandrel::ui
