#pragma once
// How text is measured, as it will be drawn.
#include <string>

#include "platform/types.hpp"

namespace platform {

struct TextStyle {
  std::string font;  // a font name from the display configuration's font table, or "" for the system font
  double size = 12;
};

// The headless backend uses fixed metrics (FixedTextMeasurer) so that tests are exact.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Size measure(const TextStyle& style, const std::string& text) = 0;
};

}  // namespace platform
