#include "vandrel/ui/DialogAnimationShiftBodyShow.hpp"

#include "vandrel/core/action/ease/EaseLinear.hpp"

namespace vandrel::ui {

namespace {

// The linear eases every show animation starts with: one for the body, one for the background.
std::shared_ptr<const Ease> sharedBodyEase() {
  static const std::shared_ptr<const Ease> ease = EaseLinear::create();
  return ease;
}
std::shared_ptr<const Ease> sharedBgEase() {
  static const std::shared_ptr<const Ease> ease = EaseLinear::create();
  return ease;
}

}  // namespace

std::shared_ptr<DialogAnimationShiftBodyShow> DialogAnimationShiftBodyShow::create(const Rect& area) {
  return std::make_shared<DialogAnimationShiftBodyShow>(Key{}, area);
}

DialogAnimationShiftBodyShow::DialogAnimationShiftBodyShow(Key, const Rect& area)
    : DialogAnimationShiftBody(area, sharedBodyEase(), sharedBgEase()) {}

}  // namespace vandrel::ui
