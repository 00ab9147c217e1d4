#pragma once
// Text metrics without fonts, exact and simple for tests: width = 0.5 × size per UTF-8 code point,
// height = round(1.25 × size). The platform's default measurer, the headless one, and the fallback of the
// font-based measurer for a font with no file.
#include "platform/text_measurer.hpp"

namespace platform {

class FixedTextMeasurer final : public TextMeasurer {
 public:
  Size measure(const TextStyle& style, const std::string& text) override { return size(style, text); }
  static Size size(const TextStyle& style, const std::string& text);
};

}  // namespace platform
