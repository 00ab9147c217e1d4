/*
 * Shows a text as a layout object made by one of two factories, over a background rectangle.
 * Nothing is adjusted in place: a change of text, format or layout type stores the value and
 * builds the whole layout anew.
 */
#include "vandrel/ui/TextField.hpp"

#include <utility>

#include "vandrel/ui/BasicTextLayoutFactory.hpp"
#include "vandrel/ui/HTMLTextLayoutFactory.hpp"
#include "vandrel/ui/TextLayoutGeometry.hpp"

namespace vandrel::ui {

std::shared_ptr<TextField> TextField::create(double width, double height, std::string text, TextFormat format,
                                             std::string layoutType, ImageFactoryPtr imageFactory) {
  auto field = std::make_shared<TextField>(Token{}, width, height, std::move(text), std::move(format),
                                           std::move(layoutType), std::move(imageFactory));
  field->insert(field->background_);
  // Empty text leaves the field without a layout at creation, whereas the setters build one
  // whatever the text.
  if (!field->text_.empty()) field->build();
  return field;
}

TextField::TextField(Token, double width, double height, std::string text, TextFormat format,
                     std::string layoutType, ImageFactoryPtr imageFactory)
    : width_(width),
      height_(height),
      text_(std::move(text)),
      format_(std::move(format)),
      layoutType_(std::move(layoutType)),
      imageFactory_(std::move(imageFactory)),
      background_(platform::Rect::create(0, 0, width, height)) {
  background_->setVisible(false);
  background_->setAlpha(0.2);
  // An invisible object takes no touches unless it is hit-testable.
  background_->setHitTestable(true);
}

void TextField::setText(std::string text) {
  text_ = std::move(text);
  build();
}

void TextField::setTextFormat(TextFormat format) {
  format_ = std::move(format);
  build();
}

void TextField::setTextLayoutType(std::string layoutType) {
  layoutType_ = std::move(layoutType);
  build();
}

void TextField::setBackgroundColor(const Color& color) {
  platform::Color fill = color.toPlatform();
  // The colour's own alpha is dropped; the translucency comes from the 0.2 set on the rectangle.
  fill.a = 1;
  background_->setFillColor(fill);
}

void TextField::build() {
  // The old layout has to leave the display, or it would remain visible beneath the new one. There
  // is none before the first build.
  if (layout_) layout_->removeSelf();
  layout_.reset();
  std::unique_ptr<ITextLayoutFactory> factory;
  // Any type other than HTML falls back to the basic layout.
  if (layoutType_ == TextLayoutType::HTML) {
    factory = std::make_unique<HTMLTextLayoutFactory>();
  } else {
    factory = std::make_unique<BasicTextLayoutFactory>();
  }
  layout_ = factory->buildTextLayout(width_, height_, text_, format_, imageFactory_);
  // Aligns the layout's corner with the field's origin, whatever reference point the factory gave
  // it.
  TextLayoutGeometry::moveTopLeftTo(*layout_, 0, 0);
  insert(layout_);
}

}  // namespace vandrel::ui
