/*
 * Measures text in a font opened at the scaled pixel size and divides the result back to unscaled
 * units, with fixed metrics when no font comes or sizing fails.
 */
#include "platform/sdl/sdl_text_measurer.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/fixed_text_measurer.hpp"
#include "platform/sdl/sdl_font_cache.hpp"

namespace platform {

namespace {

class SdlTextMeasurer final : public TextMeasurer {
 public:
  SdlTextMeasurer(std::shared_ptr<SdlFontCache> fonts, std::function<double()> pixelScale)
      : fonts_(std::move(fonts)), pixelScale_(std::move(pixelScale)) {}

  Size measure(const TextStyle& style, const std::string& text) override {
    // Read on each call, so a changed scale counts from the next measurement.
    const double asked = pixelScale_ ? pixelScale_() : 1;
    // Zero, negative or NaN becomes 1, so the divisions below never meet zero.
    const double scale = asked > 0 ? asked : 1;
    const int pixelSize = fontPixelSize(style.size, scale);
    if (TTF_Font* font = fonts_->font(style.font, pixelSize)) {
      int w = 0, h = 0;
      // The division keeps fractions: 45 pixels at scale 2 give 22.5.
      if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) return {w / scale, h / scale};
    }
    return FixedTextMeasurer::size(style, text);
  }

 private:
  std::shared_ptr<SdlFontCache> fonts_;
  std::function<double()> pixelScale_;
};

}  // namespace

std::unique_ptr<TextMeasurer> makeSdlTextMeasurer(std::shared_ptr<SdlFontCache> fonts,
                                                  std::function<double()> pixelScale) {
  return std::make_unique<SdlTextMeasurer>(std::move(fonts), std::move(pixelScale));
}

std::unique_ptr<TextMeasurer> makeSdlTextMeasurer(std::filesystem::path resourceDir, double pixelScale) {
  // The lambda copies the number, so this measurer's scale never changes.
  return makeSdlTextMeasurer(std::make_shared<SdlFontCache>(std::move(resourceDir)),
                             [pixelScale] { return pixelScale; });
}

}  // namespace platform
