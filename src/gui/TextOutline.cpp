#include "gui/TextOutline.hpp"

#include <algorithm>

namespace game {

namespace {

// The four diagonal shifts: with the text's own stroke they close into an outline at this small width.
constexpr std::array<std::array<double, 2>, 4> kShifts{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

}  // namespace

TextOutline::TextOutline(platform::Group& group, const platform::Text& text) {
  const int below = std::max(0, group.indexOf(text));
  for (auto& copy : copies_) {
    copy = platform::Text::create(text.text(), 0, 0, text.font(), text.size());
    copy->setTextColor(kColor);
    group.insert(below, copy);
  }
  follow(text);
}

void TextOutline::follow(const platform::Text& text) {
  for (std::size_t i = 0; i < copies_.size(); ++i) {
    auto& copy = *copies_[i];
    if (copy.text() != text.text()) copy.setText(text.text());
    copy.setXReference(text.xReference());
    copy.setYReference(text.yReference());
    copy.setXScale(text.xScale());
    copy.setYScale(text.yScale());
    copy.setRotation(text.rotation());
    copy.setX(text.x() + kShifts[i][0] * kWidth);
    copy.setY(text.y() + kShifts[i][1] * kWidth);
    copy.setVisible(text.isVisible());
  }
}

}  // namespace game
