#pragma once
// Under- and overlines for a text object.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display.hpp"

namespace game {

// The group decorate() returns: the text centred on its origin, and the lines it was given.
class DecoratedText final : public platform::Group {
 public:
  std::shared_ptr<platform::Text> text;
  std::shared_ptr<platform::Rect> underline;  // along the text's bottom, 1 unit up
  std::shared_ptr<platform::Rect> overline;   // across the text's vertical centre
};

namespace TextDecorator {

// Nothing for an absent text. The colour is red, green, blue and alpha from 0 to 255 (white and opaque when
// absent); a given list has its missing components set to 255 in place.
std::shared_ptr<DecoratedText> decorate(std::shared_ptr<platform::Text> text, bool underline, bool overline,
                                        std::vector<int>* color = nullptr);

}  // namespace TextDecorator

}  // namespace game
