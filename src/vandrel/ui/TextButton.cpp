/*
 * Builds two labels from two text definitions, groups each with its background and gives both
 * groups to an inner Button as its views. The inner button's events pass through a relay to this
 * object's own listeners. Later changes of text or colour go to the stored definitions and to the
 * labels alike, so the two stay in step.
 */
#include "vandrel/ui/TextButton.hpp"

#include <utility>

namespace vandrel::ui {

namespace {

// Scales channels of 0 to 255 down to 0 to 1 without clamping, fully opaque: 51 becomes 0.2.
platform::Color colorOf(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// Picks a cell by column and row: "right" with "bottom" gives column 2, row 2, so BottomRight. An
// unknown word on either axis yields nothing, and the label then keeps the reference point it has.
std::optional<platform::ReferencePoint> anchorOf(const std::string& align, const std::string& verticalAlign) {
  using RP = platform::ReferencePoint;
  int column = -1, row = -1;
  if (align == "left") column = 0;
  if (align == "center") column = 1;
  if (align == "right") column = 2;
  if (verticalAlign == "top") row = 0;
  if (verticalAlign == "center") row = 1;
  if (verticalAlign == "bottom") row = 2;
  if (column < 0 || row < 0) return std::nullopt;
  static constexpr RP table[3][3] = {{RP::TopLeft, RP::TopCenter, RP::TopRight},
                                     {RP::CenterLeft, RP::Center, RP::CenterRight},
                                     {RP::BottomLeft, RP::BottomCenter, RP::BottomRight}};
  return table[row][column];
}

std::shared_ptr<platform::Group> viewOf(std::shared_ptr<platform::DisplayObject> background,
                                        std::shared_ptr<platform::Text> label) {
  auto view = platform::Group::create();
  if (background) view->insert(std::move(background));
  view->insert(std::move(label));
  return view;
}

}  // namespace

std::shared_ptr<TextButton> TextButton::create(const TextObject::Fields* text, const TextObject::Fields* overText,
                                               std::shared_ptr<platform::DisplayObject> background,
                                               std::shared_ptr<platform::DisplayObject> overBackground,
                                               std::shared_ptr<platform::DisplayObject> hitArea) {
  auto tb = std::make_shared<TextButton>(Token{});
  tb->text_.initFrom(text);
  tb->overText_.initFrom(overText);
  tb->label_ = makeLabel(tb->text_);
  tb->overLabel_ = makeLabel(tb->overText_);
  tb->button_ = Button::create(viewOf(std::move(background), tb->label_),
                               viewOf(std::move(overBackground), tb->overLabel_), std::move(hitArea));
  tb->insert(tb->button_);
  // The relay handle is a member of the text button, so a strong capture would tie the object to
  // itself.
  std::weak_ptr<TextButton> weak = tb;
  tb->relay_ = tb->button_->addButtonListener([weak](const ButtonEvent& inner) {
    auto self = weak.lock();
    if (!self) return;
    // The inner record is const, so the target is replaced in a copy.
    ButtonEvent e = inner;
    e.target = self;
    self->listeners_.dispatch(e);
  });
  return tb;
}

TextButton::TextButton(Token) {}

std::shared_ptr<platform::Text> TextButton::makeLabel(const TextObject& def) {
  auto label = platform::Text::create(def.text, 0, 0, def.font, def.size);
  label->setTextColor(colorOf(def.r, def.g, def.b));
  place(*label, def);
  return label;
}

void TextButton::place(platform::Text& label, const TextObject& def) {
  if (auto anchor = anchorOf(def.align, def.verticalAlign)) label.setReferencePoint(*anchor);
  label.setX(def.x);
  label.setY(def.y);
}

void TextButton::setText(const std::string& text) {
  text_.text = text;
  overText_.text = text;
  label_->setText(text);
  overLabel_->setText(text);
  // New text changes the label's size. Anchoring again holds the chosen edge in place: a
  // right-aligned label at x 100 still ends at 100.
  place(*label_, text_);
  place(*overLabel_, overText_);
}

void TextButton::setTextColor(int r, int g, int b) {
  // Both states take the same colour, which replaces any separate colour of the over text.
  for (TextObject* def : {&text_, &overText_}) {
    def->r = r;
    def->g = g;
    def->b = b;
  }
  label_->setTextColor(colorOf(r, g, b));
  overLabel_->setTextColor(colorOf(r, g, b));
}

platform::Handle TextButton::addButtonListener(std::function<void(const ButtonEvent&)> listener) {
  return listeners_.add(std::move(listener));
}

}  // namespace vandrel::ui
