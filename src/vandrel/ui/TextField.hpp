#pragma once
// A text box: a background rectangle (hidden unless shown, still receiving touches) and the text laid out
// over it by the plain or the mark-up layout, rebuilt on every change of text, format or layout type.
#include <memory>
#include <string>
#include <string_view>

#include "platform/group.hpp"
#include "platform/rect.hpp"
#include "vandrel/geom/Color.hpp"
#include "vandrel/ui/ITextLayoutFactory.hpp"
#include "vandrel/ui/TextFormat.hpp"
#include "vandrel/ui/TextLayoutType.hpp"

namespace vandrel::ui {

class TextField final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  // The layout is built at once unless the text is empty. A layout type other than "html" gives the plain
  // layout.
  static std::shared_ptr<TextField> create(double width = 0, double height = 0, std::string text = {},
                                           TextFormat format = {},
                                           std::string layoutType = std::string(TextLayoutType::BASIC),
                                           ImageFactoryPtr imageFactory = nullptr);
  TextField(Token, double width, double height, std::string text, TextFormat format, std::string layoutType,
            ImageFactoryPtr imageFactory);

  void setText(std::string text);
  [[nodiscard]] const std::string& getText() const { return text_; }
  void setTextFormat(TextFormat format);
  [[nodiscard]] const TextFormat& getTextFormat() const { return format_; }
  void setTextLayoutType(std::string layoutType);
  [[nodiscard]] const std::string& getTextLayoutType() const { return layoutType_; }

  void showBackground(bool shown) { background_->setVisible(shown); }
  // Its red, green and blue are used.
  void setBackgroundColor(const Color& color);
  void setBackgroundAlpha(double alpha) { background_->setAlpha(alpha); }

  [[nodiscard]] const std::shared_ptr<platform::Rect>& background() const { return background_; }
  // The current layout group; nullptr until the first build.
  [[nodiscard]] const std::shared_ptr<platform::Group>& layout() const { return layout_; }

 private:
  void build();

  double width_;
  double height_;
  std::string text_;
  TextFormat format_;
  std::string layoutType_;
  ImageFactoryPtr imageFactory_;
  std::shared_ptr<platform::Rect> background_;
  std::shared_ptr<platform::Group> layout_;
};

}  // namespace vandrel::ui
