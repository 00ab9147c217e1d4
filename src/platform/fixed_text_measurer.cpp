/*
 * Derives width from code points, not bytes: three at size 20 measure 30 by 25.
 */
#include "platform/fixed_text_measurer.hpp"

#include <cmath>

#include "platform/utf8.hpp"

namespace platform {

Size FixedTextMeasurer::size(const TextStyle& style, const std::string& text) {
  return {0.5 * style.size * static_cast<double>(utf8CodePointCount(text)), std::round(1.25 * style.size)};
}

}  // namespace platform
