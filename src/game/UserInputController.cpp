/*
 * Turns the raw phases of a touch into down, up and flick calls on a listener. The start of a
 * touch records its position and arms the flick, which fires at most once before the next touch
 * begins.
 */
#include "game/UserInputController.hpp"

#include "core/Setup.hpp"

namespace game {

UserInputController::UserInputController(TouchLayerListener& listener)
    : listener_(listener), group_(platform::Group::create()) {
  const Setup s = setup();
  area_ = platform::Rect::create(-s.safeBorder.width, -s.safeBorder.height, s.safeZone.width, s.safeZone.height);
  // The area draws nothing, so it must be made hit-testable explicitly to receive touches.
  area_->setFillColor({0, 0, 0, 0});
  area_->setVisible(false);
  area_->setHitTestable(true);
  group_->insert(area_);
  touchHandle_ = area_->addTouchListener([this](platform::TouchEvent& e) { return onTouch(e); });
}

bool UserInputController::onTouch(const platform::TouchEvent& event) {
  if (event.phase == platform::TouchPhase::Began) {
    startX_ = event.x;
    startY_ = event.y;
    started_ = true;
    flickArmed_ = true;
    listener_.onTouchDown(event);
  } else if (event.phase == platform::TouchPhase::Moved) {
    if (!started_ || !flickArmed_) return false;
    // Each axis is tested alone and strictly: 50 units is no flick, 51 is, and a diagonal of 40 by
    // 40 is not.
    if (event.x < startX_ - kFlickThreshold || event.x > startX_ + kFlickThreshold ||
        event.y < startY_ - kFlickThreshold || event.y > startY_ + kFlickThreshold) {
      flickArmed_ = false;
      listener_.onFlick(event);
    }
  } else if (event.phase == platform::TouchPhase::Ended) {
    started_ = false;
    listener_.onTouchUp(event);
  } else if (event.phase == platform::TouchPhase::Cancelled) {
    // A cancelled touch ends without onTouchUp.
    started_ = false;
  }
  return false;
}

}  // namespace game
