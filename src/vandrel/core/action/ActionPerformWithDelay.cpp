/*
 * Repeats a callable by chaining single timers: run starts a wait, the timer calls onTimer, and
 * onTimer calls the callable, then either starts the next wait or completes. waitStart_ and
 * waited_ measure the present wait only, so that pause and resume can split it. The timer holds
 * the action weakly, and a timer that outlives it does nothing.
 */
#include "vandrel/core/action/ActionPerformWithDelay.hpp"

#include <algorithm>
#include <utility>

#include "platform/contract_error.hpp"
#include "platform/platform.hpp"
#include "platform/timers.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/core/PlatformEvents.hpp"
#include "vandrel/core/action/ActionConsts.hpp"

namespace vandrel {

std::shared_ptr<ActionPerformWithDelay> ActionPerformWithDelay::create(double delayMs, NotificationPtr callable,
                                                                       int iterations,
                                                                       const GroupPath& groupPath) {
  if (iterations < 0) throw platform::ContractError(messages::kIterationsNegative);
  return registered(
      std::make_shared<ActionPerformWithDelay>(Key{}, delayMs, std::move(callable), iterations, groupPath));
}

ActionPerformWithDelay::ActionPerformWithDelay(Key, double delayMs, NotificationPtr callable, int iterations,
                                               const GroupPath& groupPath)
    : Action(groupPath), delay_(delayMs), callable_(std::move(callable)), iterations_(iterations) {}

void ActionPerformWithDelay::wait(double ms) {
  waitStart_ = PlatformEvents::now();
  // A wait resumed after its due time fires at once, on the next timer tick.
  timer_ = platform::current().timers().performWithDelay(
      std::max(0.0, ms),
      [weak = std::weak_ptr<ActionPerformWithDelay>(
           std::static_pointer_cast<ActionPerformWithDelay>(shared_from_this()))](const platform::TimerEvent&) {
        if (const auto self = weak.lock()) self->onTimer();
      });
}

void ActionPerformWithDelay::onTimer() {
  const auto self = shared_from_this();
  // Counted before the callable runs, so a complete made from inside the last call finds the count
  // reached and does not call again.
  ++calls_;
  // The next wait begins with this call, so a pause made by the callable keeps a whole delay to wait.
  waited_ = 0;
  waitStart_ = PlatformEvents::now();
  if (callable_) callable_->call();
  // The callable may have paused, resumed, stopped, cancelled or completed the action.
  const auto state = getState();
  if (state != ActionConsts::ActionState_Running && state != ActionConsts::ActionState_Paused) return;
  if (iterations_ != 0 && calls_ >= iterations_) {
    complete();
    return;
  }
  // A callable that paused and resumed the action has already started the next wait; a second
  // timer would double the calls.
  if (state == ActionConsts::ActionState_Running && !timer_.active()) wait(delay_);
}

bool ActionPerformWithDelay::run() {
  if (!Action::run()) return false;
  calls_ = 0;
  waited_ = 0;
  wait(delay_);
  return true;
}

bool ActionPerformWithDelay::pause() {
  if (!Action::pause()) return false;
  // Adds up over several pauses: with a delay of 1000, pauses after 300 and then 200 ms leave
  // waits of 700 and then 500.
  waited_ += PlatformEvents::now() - waitStart_;
  timer_.cancel();
  return true;
}

bool ActionPerformWithDelay::resume() {
  if (!Action::resume()) return false;
  wait(delay_ - waited_);
  return true;
}

bool ActionPerformWithDelay::stop() {
  if (!Action::stop()) return false;
  timer_.cancel();
  return true;
}

bool ActionPerformWithDelay::cancel() {
  const auto self = shared_from_this();
  if (!Action::cancel()) return false;
  timer_.cancel();
  return true;
}

bool ActionPerformWithDelay::complete() {
  const auto self = shared_from_this();
  if (!Action::complete()) return false;
  timer_.cancel();
  // One call stands for all that are left: after 2 of 5 calls, complete makes the third and ends.
  // An endless action gets no extra call.
  if (iterations_ != 0 && calls_ < iterations_) {
    ++calls_;
    if (callable_) callable_->call();
  }
  completed();
  return true;
}

}  // namespace vandrel
