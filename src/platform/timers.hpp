#pragma once
// Delayed and repeated calls on the platform clock, fired by step() once per frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/events.hpp"
#include "platform/handle.hpp"
#include "platform/listener_list.hpp"

namespace platform {

class Clock;

class Timers final {
 public:
  explicit Timers(Clock& clock);
  ~Timers();
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  // Calls fn `delayMs` after now, `iterations` times (0: until cancelled), each firing `delayMs` after the
  // previous one's due time (a late frame does not shift later firings, nor make them catch up in a burst).
  // fn receives the 1-based firing number and the step's time. A delay of 0 fires on the next step. Dropping
  // the handle cancels; after the last firing the handle is inactive. Negative iterations are a contract error.
  [[nodiscard]] Handle performWithDelay(double delayMs, TimerListener fn, int iterations = 1);

  // Fires every timer that is due at `now` (by isDue, so that delays of whole milliseconds meet frame times of
  // k·1000/60 on the frame they name), ordered by due time and then
  // creation, each at most once. A timer created during the step waits for the next one; one cancelled during the
  // step before its turn stays silent.
  void step(double now);

  // Stops the timer's countdown, keeping the time left; resume() continues it from the clock's now. Both return
  // false for a handle that is not an active timer of this registry, or that is already paused (resumed).
  bool pause(const Handle& timer);
  bool resume(const Handle& timer);

  // Active timers, paused ones included.
  [[nodiscard]] std::size_t size() const;
  // The earliest due time of a running timer; +infinity when none runs.
  [[nodiscard]] double nextDue() const;

 private:
  struct Timer;
  Clock& clock_;
  std::uint64_t nextSeq_ = 1;
  Registry<Timer> registry_;
};

}  // namespace platform
