#include "vandrel/ui/BasicScreenInputManager.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vandrel::ui {

BasicScreenInputManager::BasicScreenInputManager(double width, double height, Orientation orientation)
    : width_(width), height_(height), orientation_(orientation) {}

void BasicScreenInputManager::setScreenSlideShowController(std::weak_ptr<IScreenSlideShowController> controller) {
  controller_ = std::move(controller);
}

void BasicScreenInputManager::setInteractiveContainer(platform::Group& container) {
  if (!rect_) {
    rect_ = platform::Rect::create(-width_ / 2, -height_ / 2, width_, height_);
    rect_->setVisible(false);
    rect_->setHitTestable(true);
    // The handle goes with the manager, so the raw pointer never outlives it.
    listener_ = input::addTouchListener(*rect_, [this](const TouchEvent& e) { return handle(e); });
  }
  container.insert(rect_);
}

void BasicScreenInputManager::setTouchEventCallback(std::function<void(const TouchEvent&)> callback) {
  if (callback) callback_ = std::move(callback);
}

double BasicScreenInputManager::axisOf(const TouchEvent& e) const {
  return orientation_ == Orientation::HORIZONTAL ? e.x : e.y;
}

bool BasicScreenInputManager::handle(const TouchEvent& event) {
  auto controller = controller_.lock();
  if (!controller) return false;
  const TouchPhase phase = input::phaseOf(event);
  const std::weak_ptr<int> life = life_;
  if (!tracking_ && phase == TouchPhase::Began) {
    tracking_ = true;
    touchId_ = event.id;
    began(*controller, axisOf(event));
  } else if (tracking_ && event.id == touchId_ && phase == TouchPhase::Moved) {
    moved(*controller, axisOf(event));
  } else if (tracking_ && event.id == touchId_ && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)) {
    tracking_ = false;
    released(*controller);
  } else {
    return false;
  }
  if (life.expired()) return false;
  // A copy: the callback may replace itself or drop the slide show.
  if (auto cb = callback_) cb(event);
  return false;
}

void BasicScreenInputManager::began(IScreenSlideShowController& c, double coordinate) {
  input::setFocus(rect_);
  const std::weak_ptr<int> life = life_;
  c.stopSliding();
  if (life.expired()) return;
  lastCoordinate_ = coordinate;
  samples_.clear();
  samples_.push_back({input::now(), coordinate});
}

void BasicScreenInputManager::moved(IScreenSlideShowController& c, double coordinate) {
  const double now = input::now();
  const double delta = coordinate - lastCoordinate_;
  lastCoordinate_ = coordinate;
  samples_.push_back({now, coordinate});
  while (samples_.size() > 2 && samples_[1].time <= now - speedWindow) samples_.pop_front();
  const double highest = std::max(0.0, (c.getMaxIndex() - 1) * c.getStep());
  const double position = c.getPosition();
  double move = -delta;
  if (position > highest || position < 0) move /= 2;
  c.setPosition(position + move);
}

void BasicScreenInputManager::released(IScreenSlideShowController& c) {
  input::releaseFocus();
  const double step = c.getStep();
  const double highest = std::max(0.0, (c.getMaxIndex() - 1) * step);
  const double position = c.getPosition();
  if (position > highest) {
    c.slideToScreen(std::max(1, c.getMaxIndex()));
    return;
  }
  if (position < 0) {
    c.slideToScreen(1);
    return;
  }
  // The finger stays where its last event put it, so its movement over the window is the last coordinate less
  // the one it had at the window's start (or at the touch's start, when that is later).
  const double now = input::now();
  const bool young = !samples_.empty() && samples_.front().time >= now - speedWindow;
  const double windowStart = young ? samples_.front().time : now - speedWindow;
  double from = lastCoordinate_;
  if (young) {
    from = samples_.front().coordinate;
  } else {
    for (const Sample& sample : samples_) {
      if (sample.time > windowStart) break;
      from = sample.coordinate;
    }
  }
  const double moved = lastCoordinate_ - from;
  // +1 / -1: the direction of a fling; 0: none. A movement in no time at all is a fling in its direction.
  int fling = 0;
  if (now - windowStart <= 0) {
    if (moved != 0) fling = moved < 0 ? -1 : 1;
  } else {
    const double velocity = moved / (now - windowStart) * 1000;
    if (std::abs(velocity) > flingSpeed) fling = velocity < 0 ? -1 : 1;
  }
  const double screens = step == 0 ? 0 : position / step;
  int target;
  if (fling < 0) {
    target = static_cast<int>(std::ceil(screens)) + 1;
  } else if (fling > 0) {
    target = static_cast<int>(std::floor(screens)) + 1;
  } else {
    target = static_cast<int>(std::floor(screens + 0.5)) + 1;
  }
  c.slideToScreen(target);
}

}  // namespace vandrel::ui
