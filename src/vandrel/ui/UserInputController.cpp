/*
 * Turns touches on one rectangle into calls on a scrollable. create builds the controller and
 * starts listening; handle then takes each event and passes those of the tracked touch to began,
 * moved or release. tracking_ says that a touch id is being followed, dragging_ that a drag has
 * started and is not yet released. The scrollable is held weakly, so once it is gone touches are
 * still followed but scroll nothing.
 */
#include "vandrel/ui/UserInputController.hpp"

#include <utility>

namespace vandrel::ui {

std::shared_ptr<UserInputController> UserInputController::create(
    std::weak_ptr<IScrollable> scrollable, std::shared_ptr<platform::DisplayObject> inputRect) {
  auto c = std::make_shared<UserInputController>(Token{}, std::move(scrollable), std::move(inputRect));
  // Not done in the constructor, because shared_from_this works only once a shared_ptr owns the
  // object.
  c->listen();
  return c;
}

UserInputController::UserInputController(Token, std::weak_ptr<IScrollable> scrollable,
                                         std::shared_ptr<platform::DisplayObject> inputRect)
    : scrollable_(std::move(scrollable)), rect_(std::move(inputRect)) {}

UserInputController::~UserInputController() { listener_.cancel(); }

void UserInputController::listen() {
  // Weak, so that the listener, which this controller holds, does not keep the controller alive in
  // turn.
  std::weak_ptr<UserInputController> weak = shared_from_this();
  listener_ = input::addTouchListener(*rect_, [weak](const TouchEvent& e) {
    // Kept alive for the call: the touch callback may destroy the component that owns this controller.
    if (auto self = weak.lock()) self->handle(e);
    return false;
  });
}

void UserInputController::registerTouchEventCallback(std::function<void(const TouchEvent&)> callback) {
  touchCallback_ = std::move(callback);
}

void UserInputController::registerContentMoveStartedCallback(std::function<void()> callback) {
  moveStarted_ = std::move(callback);
}

void UserInputController::handle(const TouchEvent& event) {
  const TouchPhase phase = input::phaseOf(event);
  const Point2D point{event.x, event.y};
  if (!tracking_) {
    if (phase != TouchPhase::Began) return;
    tracking_ = true;
    touchId_ = event.id;
    began(point);
  } else if (event.id == touchId_ && phase == TouchPhase::Moved) {
    moved(point);
  } else if (event.id == touchId_ && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)) {
    // Cleared before release, which gives up the focus: a "cancelled" arriving from that finds no
    // tracked touch and is dropped.
    tracking_ = false;
    release(point);
  } else {
    // A second touch or another id ends the tracked one; it is not reported.
    tracking_ = false;
    release(point);
    return;
  }
  // Called through a copy, so a callback that registers another one does not destroy itself while
  // it runs.
  if (auto cb = touchCallback_) cb(event);
}

void UserInputController::began(const Point2D& point) {
  if (auto cb = moveStarted_) cb();
  input::setFocus(rect_);
  dragging_ = true;
  if (auto s = scrollable_.lock()) s->stopScrolling();
  lastPoint_ = point;
  while (!history_.empty()) history_.dequeue();
  // The emptied history starts again at this point, so an earlier touch cannot affect the release
  // velocity.
  history_.enqueue(Touch(point, input::now()));
}

void UserInputController::moved(const Point2D& point) {
  if (!dragging_) return;
  const Point2D delta = Point2D::sub(point, lastPoint_);
  lastPoint_ = point;
  if (auto s = scrollable_.lock()) s->scrollByDelta(delta.x, delta.y);
  history_.enqueue(Touch(point, input::now()));
  // Dropping the oldest after adding the newest keeps at most five samples.
  if (history_.size() > historySize) history_.dequeue();
}

void UserInputController::release(const Point2D& point) {
  if (!dragging_) return;
  const std::optional<Touch> oldest = history_.front();
  double vx = 0, vy = 0;
  if (oldest) {
    // Milliseconds to seconds: 30 units in 60 ms is a velocity of 500 per second. The time runs up
    // to the release itself, so a finger that rests before lifting gives a slower one.
    const double dt = (input::now() - oldest->getTimeStamp()) / 1000;
    // With no time passed the velocity stays 0, which avoids a division by zero.
    if (dt > 0) {
      vx = (point.x - oldest->getLocation().x) / dt;
      vy = (point.y - oldest->getLocation().y) / dt;
    }
  }
  if (auto s = scrollable_.lock()) s->scrollByVelocity(vx, vy);
  input::releaseFocus();
  dragging_ = false;
}

void UserInputController::cancelScrolling() {
  if (!tracking_) return;
  tracking_ = false;
  release(lastPoint_);
}

void UserInputController::destroy() {
  // The listener goes first, so the focus loss's "cancelled" finds nobody to release a drag into.
  listener_.cancel();
  // The focus is given up only if this rectangle holds it; another object's focus stays.
  if (input::focus() == rect_) input::releaseFocus();
  tracking_ = false;
  dragging_ = false;
}

}  // namespace vandrel::ui
