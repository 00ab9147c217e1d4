#pragma once
// Keeping a line of text to the room its picture leaves it.
#include "platform/text.hpp"

namespace game::TextFit {

// Draws the text at its own size when it is at most `width` wide, else evenly smaller so that it is `width`
// wide. The scale is set afresh from the text's unscaled width, so call it again after every change of the text.
void fitWidth(platform::Text& text, double width);

}  // namespace game::TextFit
