/*
 * Creates the dismissing kind of the shift, with an ease that its instances share.
 */
#include "vandrel/ui/DialogAnimationShiftBodyDismiss.hpp"

#include "vandrel/core/action/ease/EaseLinear.hpp"

namespace vandrel::ui {

namespace {

// One linear ease for every dismiss animation.
std::shared_ptr<const Ease> sharedEase() {
  // Built on the first call and reused afterwards; the pointer is to const because many animations
  // hold it.
  static const std::shared_ptr<const Ease> ease = EaseLinear::create();
  return ease;
}

}  // namespace

std::shared_ptr<DialogAnimationShiftBodyDismiss> DialogAnimationShiftBodyDismiss::create(const Rect& area) {
  return std::make_shared<DialogAnimationShiftBodyDismiss>(Key{}, area);
}

DialogAnimationShiftBodyDismiss::DialogAnimationShiftBodyDismiss(Key, const Rect& area)
    : DialogAnimationShiftBody(area, sharedEase()) {}

}  // namespace vandrel::ui
