/*
 * Forwards each measurement to the shared fixedTextSize, so layout can be computed without loading
 * a font.
 */
#include "platform/headless/fixed_text_measurer.hpp"

#include "platform/display.hpp"

namespace platform {

Size FixedTextMeasurer::measure(const TextStyle& style, const std::string& text) {
  return fixedTextSize(style, text);
}

std::unique_ptr<TextMeasurer> createFixedTextMeasurer() { return std::make_unique<FixedTextMeasurer>(); }

}  // namespace platform
