/*
 * Measures running time between frames and passes it to a callable. Running or resuming takes a
 * fresh time mark and joins the per-frame event; each frame reports the time since the mark and
 * moves it. Pausing, stopping or completing goes through halt, which reports the remainder and
 * leaves the event, while cancel only leaves it.
 */
#include "vandrel/core/action/ActionEnterFrame.hpp"

#include <utility>

#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/PlatformEvents.hpp"
#include "vandrel/core/RuntimeEvent.hpp"
#include "vandrel/core/action/ActionConsts.hpp"
#include "vandrel/core/events/GlobalEventsManager.hpp"

namespace vandrel {

std::shared_ptr<ActionEnterFrame> ActionEnterFrame::create(std::shared_ptr<const FrameCallable> callable,
                                                           const GroupPath& groupPath) {
  auto action = std::make_shared<ActionEnterFrame>(Key{}, std::move(callable), groupPath);
  // Made after the object because a weak pointer needs an existing shared owner; the weak capture
  // means the handler does not keep the action alive.
  action->frameHandler_ = GeneralFunction<void(const Event&)>::create(
      [weak = std::weak_ptr<ActionEnterFrame>(action)](const Event& event) {
        if (const auto self = weak.lock()) self->onFrame(event);
      });
  return registered(std::move(action));
}

ActionEnterFrame::ActionEnterFrame(Key, std::shared_ptr<const FrameCallable> callable, const GroupPath& groupPath)
    : Action(groupPath), callable_(std::move(callable)) {}

void ActionEnterFrame::start() {
  // Renewing the mark drops the time spent not running: after a pause at 1020 and a resume at
  // 5000, a frame at 5016 reports 16, not 3996.
  previous_ = PlatformEvents::now();
  everStarted_ = true;
  GlobalEventsManager::getInstance().addVandraGlobalEventListener("enterFrame", frameHandler_);
}

void ActionEnterFrame::halt(bool wasRunning) {
  // An action completed before its first run has no mark to measure from, so the callable is not
  // called.
  if (everStarted_) {
    const double now = PlatformEvents::now();
    const double elapsed = wasRunning ? now - previous_ : 0;
    previous_ = now;
    if (callable_) callable_->call(elapsed);
  }
  GlobalEventsManager::getInstance().removeVandraGlobalEventListener(frameHandler_);
}

void ActionEnterFrame::onFrame(const Event& event) {
  const auto* frame = dynamic_cast<const RuntimeEvent*>(&event);
  // An event of another type carries no frame time here, so the clock is read instead.
  const double time = frame != nullptr ? frame->time : PlatformEvents::now();
  const double elapsed = time - previous_;
  previous_ = time;
  if (callable_) callable_->call(elapsed);
}

bool ActionEnterFrame::run() {
  if (!Action::run()) return false;
  start();
  return true;
}

bool ActionEnterFrame::resume() {
  if (!Action::resume()) return false;
  start();
  return true;
}

bool ActionEnterFrame::pause() {
  if (!Action::pause()) return false;
  halt(true);
  return true;
}

bool ActionEnterFrame::stop() {
  // Read before the base call, which overwrites the state; stopping a paused action must report 0.
  const bool wasRunning = getState() == ActionConsts::ActionState_Running;
  if (!Action::stop()) return false;
  halt(wasRunning);
  return true;
}

bool ActionEnterFrame::cancel() {
  const auto self = shared_from_this();
  if (!Action::cancel()) return false;
  GlobalEventsManager::getInstance().removeVandraGlobalEventListener(frameHandler_);
  return true;
}

bool ActionEnterFrame::complete() {
  const auto self = shared_from_this();
  const bool wasRunning = getState() == ActionConsts::ActionState_Running;
  if (!Action::complete()) return false;
  halt(wasRunning);
  completed();
  return true;
}

}  // namespace vandrel
