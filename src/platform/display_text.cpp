/*
 * Measures a text, places it by its top left corner and draws it as one textured quad. The
 * constructor and setText() ask the current measurer for a size, and render() reuses that stored
 * size. A measurer installed later therefore reaches an existing text only at its next setText().
 */
#include <cmath>

#include "platform/display.hpp"

namespace platform {

namespace {

class BuiltInMeasurer final : public TextMeasurer {
 public:
  Size measure(const TextStyle& style, const std::string& text) override { return fixedTextSize(style, text); }
};

BuiltInMeasurer builtInMeasurer;
TextMeasurer* installedMeasurer = nullptr;

}  // namespace

Size fixedTextSize(const TextStyle& style, const std::string& text) {
  std::size_t codePoints = 0;
  for (const char ch : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte é counts
    // once.
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++codePoints;
  }
  return {0.5 * style.size * static_cast<double>(codePoints), std::round(1.25 * style.size)};
}

// Not owned: the measurer must outlive its installation. Null brings the built-in one back.
void setTextMeasurer(TextMeasurer* measurer) { installedMeasurer = measurer; }

TextMeasurer& currentTextMeasurer() { return installedMeasurer ? *installedMeasurer : builtInMeasurer; }

std::shared_ptr<Text> Text::create(std::string text, double left, double top, std::string font, double size) {
  return std::make_shared<Text>(std::move(text), left, top, std::move(font), size);
}

Text::Text(std::string text, double left, double top, std::string font, double size)
    : text_(std::move(text)), style_{std::move(font), size} {
  measured_ = currentTextMeasurer().measure(style_, text_);
  // The position is the centre, as render() draws around the origin: left 100 and width 30 give x
  // 115.
  setX(left + measured_.width / 2);
  setY(top + measured_.height / 2);
}

// The position is left alone, so a text of new width grows or shrinks about its centre.
void Text::setText(std::string text) {
  text_ = std::move(text);
  measured_ = currentTextMeasurer().measure(style_, text_);
}

void Text::render(RenderContext& context, const Affine& world, float alpha) const {
  if (text_.empty()) return;
  const auto texture = context.textTexture(style_, text_);
  Color color = color_;
  color.a *= alpha;
  if (!texture || color.a <= 0) return;
  const double w = measured_.width, h = measured_.height;
  context.drawQuad(*texture, {-w / 2, -h / 2, w / 2, h / 2}, {0, 0, 1, 1}, world, color);
}

}  // namespace platform
