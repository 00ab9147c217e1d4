/*
 * Keeps one line of text with its measured size and draws it as a quad centred on the origin. Size
 * and cached texture both depend on the text, so setText renews the first and drops the second,
 * leaving render to obtain a new texture.
 */
#include "platform/text.hpp"

#include "platform/fixed_text_measurer.hpp"
#include "platform/platform.hpp"

namespace platform {

namespace {

// The running platform's measurer; fixed metrics for objects made with no platform (pure scene-graph tests).
Size measure(const TextStyle& style, const std::string& text) {
  if (hasCurrent()) return current().textMeasurer().measure(style, text);
  return FixedTextMeasurer::size(style, text);
}

}  // namespace

std::shared_ptr<Text> Text::create(std::string text, double left, double top, std::string font, double size) {
  return std::make_shared<Text>(std::move(text), left, top, std::move(font), size);
}

Text::Text(std::string text, double left, double top, std::string font, double size)
    : text_(std::move(text)), style_{std::move(font), size} {
  measured_ = measure(style_, text_);
  // Half the size leads from the corner to the centre: left 10 and width 40 give x = 30.
  setX(left + measured_.width / 2);
  setY(top + measured_.height / 2);
}

void Text::setText(std::string text) {
  text_ = std::move(text);
  measured_ = measure(style_, text_);
  texture_.reset();
}

void Text::render(DrawBatcher& context, const Affine& world, float alpha) const {
  // Empty text requests no texture at all, unlike fully transparent text below.
  if (text_.empty()) return;
  Color color = color_;
  color.a *= alpha;
  if (color.a <= 0) {
    context.textTexture(style_, text_);  // kept for a fade-in
    return;
  }
  const auto texture = context.textTexture(style_, text_, texture_);
  if (!texture) return;
  const double w = measured_.width, h = measured_.height;
  context.drawQuad(*texture, {-w / 2, -h / 2, w / 2, h / 2}, {0, 0, 1, 1}, world, color);
}

}  // namespace platform
