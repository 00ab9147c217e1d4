#pragma once
// The horizontal alignments of toolkit text.
#include <string_view>

namespace vandrel::ui {

struct TextAlign final {
  static constexpr std::string_view LEFT = "left";
  static constexpr std::string_view CENTER = "center";
  static constexpr std::string_view RIGHT = "right";
};

}  // namespace vandrel::ui
