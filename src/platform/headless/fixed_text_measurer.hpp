#pragma once
// Text metrics without fonts, exact and simple for tests: width = 0.5 × size per UTF-8 code point,
// height = round(1.25 × size) (the same metrics the scene graph falls back to).
#include <memory>

#include "platform/render.hpp"

namespace platform {

class FixedTextMeasurer final : public TextMeasurer {
 public:
  Size measure(const TextStyle& style, const std::string& text) override;
};

std::unique_ptr<TextMeasurer> createFixedTextMeasurer();

}  // namespace platform
