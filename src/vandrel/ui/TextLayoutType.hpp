#pragma once
// How a text field lays out its text: the plain layout or the mark-up layout. A text field treats any other
// value as the plain layout.
#include <string_view>

namespace vandrel::ui {

struct TextLayoutType final {
  static constexpr std::string_view BASIC = "basic";
  static constexpr std::string_view HTML = "html";
};

}  // namespace vandrel::ui
