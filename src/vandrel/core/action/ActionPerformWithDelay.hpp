#pragma once
// Calls a callable after a delay, a given number of times (0: endlessly), on platform timers.
//
//   run       from a count of 0, a wait of the full delay
//   pause     keeps the time already waited        resume  waits for the rest (at once when none is left)
//             (a pause made by the callable itself keeps a whole delay; one in the last call still completes)
//   stop      cancels the wait; a later run starts afresh     cancel  cancels the wait
//   complete  cancels the wait; when fewer calls were made than the iterations, makes one more; completed
// A delay of 0 calls on the platform's next timer tick.
#include <memory>

#include "platform/handle.hpp"
#include "vandrel/core/Callable.hpp"
#include "vandrel/core/action/Action.hpp"

namespace vandrel {

class ActionPerformWithDelay final : public Action {
  struct Key {};

 public:
  // Negative iterations raise.
  static std::shared_ptr<ActionPerformWithDelay> create(double delayMs, NotificationPtr callable,
                                                        int iterations = 1,
                                                        const GroupPath& groupPath = std::nullopt);
  ActionPerformWithDelay(Key, double delayMs, NotificationPtr callable, int iterations,
                         const GroupPath& groupPath);

  bool run() override;
  bool pause() override;
  bool resume() override;
  bool stop() override;
  bool cancel() override;
  bool complete() override;

  [[nodiscard]] int callsMade() const { return calls_; }

 private:
  void wait(double ms);
  void onTimer();

  double delay_;
  NotificationPtr callable_;
  int iterations_;
  int calls_ = 0;
  double waited_ = 0;
  double waitStart_ = 0;
  platform::Handle timer_;
};

}  // namespace vandrel
