#pragma once
// A dark outline under a light line of text, so that the in-run panel's texts read on the bright skies as on
// the dark ones: copies of the text in the outline's colour, shifted a little each way, drawn below it.
#include <array>
#include <memory>

#include "platform/display.hpp"

namespace game {

class TextOutline final {
 public:
  static constexpr platform::Color kColor{0x1d / 255.0f, 0x2b / 255.0f, 0x45 / 255.0f, 1};
  static constexpr double kWidth = 1.5;

  // Inserts the copies into `group` just below `text`, which must be in it already.
  TextOutline(platform::Group& group, const platform::Text& text);
  // Takes the text's words, place, scale, rotation and reference again: call it after every change of them.
  void follow(const platform::Text& text);

 private:
  std::array<std::shared_ptr<platform::Text>, 4> copies_;
};

}  // namespace game
