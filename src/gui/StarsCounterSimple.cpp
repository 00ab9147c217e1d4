/*
 * Lays out an icon and a plain text instead of a button. create places the icon once and leaves
 * the label to refresh, which startListening calls first and every balance change calls again.
 * Each refresh recomputes the label's place from the icon's size, so both objects must exist
 * before listening starts.
 */
#include "gui/StarsCounterSimple.hpp"

#include "core/AppController.hpp"
#include "localization/ResourceManager.hpp"
#include "utils/TextFit.hpp"

namespace game {

namespace {

// The label's middle against the icon's: "tolvane" sits 5 units lower on Android, 3 higher elsewhere.
constexpr double kLabelOffsetAndroid = 5;
constexpr double kLabelOffsetOther = -3;

}  // namespace

const platform::Text& StarsCounterSimple::shownLabel() const { return *label_; }

std::optional<platform::Bounds> StarsCounterSimple::starBounds() const { return icon_->contentBounds(); }

std::shared_ptr<StarsCounterSimple> StarsCounterSimple::create() {
  auto counter = std::make_shared<StarsCounterSimple>(Token{});
  counter->icon_ = AppController::resourceManager->getImage(kIcon);
  counter->icon_->setReferencePoint(platform::ReferencePoint::TopRight);
  counter->icon_->setX(0);
  counter->icon_->setY(0);
  counter->insert(counter->icon_);
  // The "0" is replaced by the balance in the first refresh, before create returns.
  counter->label_ = platform::Text::create("0", 0, 0, kFont, kFontSize);
  counter->label_->setTextColor({1, 1, 1, 1});
  counter->insert(counter->label_);
  counter->startListening();
  return counter;
}

void StarsCounterSimple::refresh() {
  label_->setText(balanceText());
  TextFit::fitWidth(*label_, kLabelMaxWidth);
  // Anchored at its right edge again, since the text's width changed.
  label_->setReferencePoint(platform::ReferencePoint::CenterRight);
  // The icon's scale is included, so the gap stays the same for a scaled icon.
  const double iconWidth = icon_->width() * icon_->xScale();
  const double iconHeight = icon_->height() * icon_->yScale();
  // The icon reaches left from x = 0, so the label's right edge lies beyond it: an icon 40 wide
  // and 36 high at scale 1 gives x = -45, and y = 18 + 5 = 23 on Android or 15 elsewhere.
  label_->setX(-iconWidth - kGap);
  label_->setY(iconHeight / 2 + (onAndroid() ? kLabelOffsetAndroid : kLabelOffsetOther));
}

}  // namespace game
