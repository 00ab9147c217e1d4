#include "vandrel/ui/DialogAnimationShiftBodyShow.hpp"

#include "vandrel/core/action/ease/EaseLinear.hpp"

namespace vandrel::ui {

namespace {

// One linear ease for every show animation.
std::shared_ptr<const Ease> sharedEase() {
  static const std::shared_ptr<const Ease> ease = EaseLinear::create();
  return ease;
}

}  // namespace

std::shared_ptr<DialogAnimationShiftBodyShow> DialogAnimationShiftBodyShow::create(const Rect& area) {
  return std::make_shared<DialogAnimationShiftBodyShow>(Key{}, area);
}

DialogAnimationShiftBodyShow::DialogAnimationShiftBodyShow(Key, const Rect& area)
    : DialogAnimationShiftBody(area, sharedEase()) {}

}  // namespace vandrel::ui
