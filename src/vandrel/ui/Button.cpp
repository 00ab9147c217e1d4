#include "vandrel/ui/Button.hpp"

#include <utility>

namespace vandrel::ui {

std::shared_ptr<Button> Button::create(std::shared_ptr<platform::DisplayObject> defaultView,
                                       std::shared_ptr<platform::DisplayObject> overView,
                                       std::shared_ptr<platform::DisplayObject> hitArea) {
  auto button = std::make_shared<Button>(Token{}, std::move(defaultView), std::move(overView), std::move(hitArea));
  button->attachListener();
  return button;
}

Button::Button(Token, std::shared_ptr<platform::DisplayObject> defaultView,
               std::shared_ptr<platform::DisplayObject> overView, std::shared_ptr<platform::DisplayObject> hitArea)
    : defaultView_(std::move(defaultView)), overView_(std::move(overView)), hitArea_(std::move(hitArea)) {
  if (defaultView_) {
    defaultView_->setVisible(true);
    insert(defaultView_);
  }
  if (overView_) {
    overView_->setVisible(false);
    insert(overView_);
  }
  if (hitArea_) {
    hitArea_->setVisible(false);
    hitArea_->setHitTestable(true);
    insert(hitArea_);
  }
}

void Button::attachListener() {
  // The handle goes with the button, so the raw pointer never outlives it.
  touchListener_ = input::addTouchListener(touchReceiver(), [this](const TouchEvent& event) {
    if (listMode_) return false;
    return dispatchTouch(event).value_or(false);
  });
}

platform::DisplayObject& Button::touchReceiver() { return hitArea_ ? *hitArea_ : *this; }

void Button::setSwitchButton(bool on) {
  switchMode_ = on;
  showOver(false);
}

void Button::setSwitchActive(bool active) {
  switchActive_ = active;
  showOver(active);
}

platform::Handle Button::addButtonListener(std::function<void(const ButtonEvent&)> listener) {
  return listeners_.add(std::move(listener));
}

std::optional<bool> Button::touch(const TouchEvent& event) {
  const TouchPhase phase = input::phaseOf(event);
  if (!(listMode_ && phase == TouchPhase::Moved) && !isInside(event.x, event.y)) return std::nullopt;
  return dispatchTouch(event);
}

std::optional<bool> Button::dispatchTouch(const TouchEvent& event) {
  if (!enabled_) return true;
  auto self = shared_from_this();  // a listener may drop the last reference
  const TouchPhase phase = input::phaseOf(event);
  if (!tracking_) {
    if (phase != TouchPhase::Began) return std::nullopt;
    tracking_ = true;
    touchId_ = event.id;
    beganStep(event);
  } else if (event.id == touchId_ && phase == TouchPhase::Moved) {
    movedStep(event);
  } else if (event.id == touchId_ && phase == TouchPhase::Ended) {
    tracking_ = false;
    endedStep(event);
  } else {
    // A cancel, or any phase of another touch, ends the tracked touch as cancelled.
    tracking_ = false;
    cancelledStep(event);
  }
  return !propagation_;
}

void Button::beganStep(const TouchEvent& event) {
  if (!listMode_) {
    std::shared_ptr<platform::DisplayObject> target = event.target.lock();
    if (!target) target = touchReceiver().shared_from_this();
    input::setFocus(target, multitouch_ ? std::optional<int>(event.id) : std::nullopt);
  }
  if (!switchMode_) showOver(true);
  emit(ButtonPhase::Began, event);
  inside_ = true;
  emit(ButtonPhase::Over, event);
}

void Button::movedStep(const TouchEvent& event) {
  if (listMode_) {
    if (!switchMode_) showOver(false);
    tracking_ = false;
    emit(ButtonPhase::Moved, event);
    return;
  }
  const bool inside = isInside(event.x, event.y);
  if (inside && !inside_) {
    inside_ = true;
    emit(ButtonPhase::Over, event);
    if (!switchMode_) showOver(true);
  } else if (!inside && inside_) {
    inside_ = false;
    emit(ButtonPhase::Out, event);
    if (!switchMode_) showOver(false);
  }
  emit(ButtonPhase::Moved, event);
}

void Button::endedStep(const TouchEvent& event) {
  if (!listMode_) releaseFocus(event.id);
  if (!switchMode_) showOver(false);
  emit(ButtonPhase::Ended, event);
  if (isInside(event.x, event.y)) {
    emit(ButtonPhase::Selected, event);
    if (switchMode_) toggle(event);
  }
}

void Button::cancelledStep(const TouchEvent& event) {
  // The focus given up is the tracked touch's, also when another touch's event ends the press.
  releaseFocus(touchId_);
  if (!switchMode_) showOver(false);
  emit(ButtonPhase::Cancelled, event);
}

void Button::toggle(const TouchEvent& event) {
  if (!switchActive_) {
    showOver(true);
    switchActive_ = true;
    emit(ButtonPhase::Activated, event);
  } else if (userDeactivation_) {
    showOver(false);
    switchActive_ = false;
    emit(ButtonPhase::Deactivated, event);
  }
}

void Button::releaseFocus(int touchId) {
  input::releaseFocus(multitouch_ ? std::optional<int>(touchId) : std::nullopt);
}

void Button::showOver(bool over) {
  if (defaultView_) defaultView_->setVisible(!over);
  if (overView_) overView_->setVisible(over);
}

void Button::emit(ButtonPhase phase, const TouchEvent& event) {
  ButtonEvent e;
  e.target = shared_from_this();
  e.phase = phase;
  e.x = event.x;
  e.y = event.y;
  e.xStart = event.xStart;
  e.yStart = event.yStart;
  e.time = event.time;
  listeners_.dispatch(e);
}

bool Button::isInside(double x, double y) const {
  const std::optional<platform::Bounds> b = hitArea_ ? hitArea_->contentBounds() : contentBounds();
  if (!b) return false;
  return x > b->xMin && x < b->xMax && y > b->yMin && y < b->yMax;
}

}  // namespace vandrel::ui
