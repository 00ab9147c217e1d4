#pragma once
// One line of text.
#include <memory>
#include <string>

#include "platform/display_object.hpp"
#include "platform/render_backend.hpp"

namespace platform {

// One line of text; create() takes its top-left corner and places the origin at its centre. Its size is
// measured by the running platform's text measurer (fixed metrics when none runs), again on every setText (the
// reference offset is kept, x/y too).
class Text final : public DisplayObject {
 public:
  static std::shared_ptr<Text> create(std::string text, double left, double top, std::string font, double size);
  Text(std::string text, double left, double top, std::string font, double size);

  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text);
  [[nodiscard]] const Color& textColor() const { return color_; }
  void setTextColor(Color c) { color_ = c; }
  [[nodiscard]] const std::string& font() const { return style_.font; }
  [[nodiscard]] double size() const { return style_.size; }
  [[nodiscard]] const TextStyle& style() const { return style_; }

  [[nodiscard]] double width() const override { return measured_.width; }
  [[nodiscard]] double height() const override { return measured_.height; }
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  std::string text_;
  TextStyle style_;
  Color color_;
  Size measured_;
  mutable CachedTexture texture_;
};

}  // namespace platform
