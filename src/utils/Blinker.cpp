/*
 * Runs a blink as a chain of one-shot timers: blink toggles the object and arms the first wait,
 * afterFirstWait toggles it back and arms the second, and afterSecondWait starts the next round or
 * finishes. Each step first asks liveObject whether to go on, and a stopped or finished chain ends
 * in cancel.
 */
#include "utils/Blinker.hpp"

#include <algorithm>

#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/timers.hpp"

namespace game {

std::shared_ptr<Blinker> Blinker::create(std::shared_ptr<platform::DisplayObject> object) {
  return std::make_shared<Blinker>(Token{}, std::move(object));
}

Blinker::Blinker(Token, std::shared_ptr<platform::DisplayObject> object) : object_(object) {}

std::shared_ptr<platform::DisplayObject> Blinker::liveObject() const {
  // An object that had no parent when the blink began is not taken for a removed one.
  auto object = object_.lock();
  if (!object || (wasAttached_ && object->parent() == nullptr)) return nullptr;
  return object;
}

void Blinker::toggle(platform::DisplayObject& object) { object.setVisible(!object.isVisible()); }

void Blinker::blink(double firstWait, double secondWait, int count, std::function<void()> onComplete) {
  auto object = object_.lock();
  if (!object) return;
  wasAttached_ = object->parent() != nullptr;
  firstWait_ = firstWait;
  secondWait_ = secondWait;
  remaining_ = std::max(1, count);
  onComplete_ = std::move(onComplete);
  toggle(*object);
  timer_ = platform::current().timers().performWithDelay(
      firstWait_, [self = shared_from_this()](const platform::TimerEvent&) { self->afterFirstWait(); });
}

void Blinker::afterFirstWait() {
  const auto object = liveObject();
  if (!object) return cancel();
  toggle(*object);
  timer_ = platform::current().timers().performWithDelay(
      secondWait_, [self = shared_from_this()](const platform::TimerEvent&) { self->afterSecondWait(); });
}

void Blinker::afterSecondWait() {
  const auto object = liveObject();
  if (!object) return cancel();
  // With a count of 2, remaining_ goes 2, 1, 0: two toggles per round, four in all, so the
  // visibility ends where it began.
  if (--remaining_ > 0) {
    toggle(*object);
    timer_ = platform::current().timers().performWithDelay(
        firstWait_, [self = shared_from_this()](const platform::TimerEvent&) { self->afterFirstWait(); });
    return;
  }
  finish();
}

void Blinker::finish() {
  // Taken out first because cancel clears onComplete_; called last, when the state is already
  // reset.
  auto done = std::move(onComplete_);
  cancel();
  if (done) done();
}

void Blinker::cancel() {
  timer_.cancel();
  object_.reset();
  onComplete_ = nullptr;
}

}  // namespace game
