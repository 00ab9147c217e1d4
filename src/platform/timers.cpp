#include "platform/timers.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

struct Timers::Timer {
  std::uint64_t seq = 0;  // creation order
  double delay = 0;
  double due = 0;
  int iterations = 1;  // 0: endless
  int fired = 0;
  bool paused = false;
  double remaining = 0;  // while paused
  TimerListener fn;
};

Timers::Timers(Clock& clock) : clock_(clock) {}

// Handles that outlive the registry find it gone and do nothing.
Timers::~Timers() = default;

Handle Timers::performWithDelay(double delayMs, TimerListener fn, int iterations) {
  if (iterations < 0) throw ContractError(errors::kNegativeIterations);
  if (!fn) throw ContractError(errors::kNoTimerFunction);
  Timer timer;
  timer.seq = nextSeq_++;
  timer.delay = delayMs;
  timer.due = clock_.now() + delayMs;
  timer.iterations = iterations;
  timer.fn = std::move(fn);
  return registry_.add(std::move(timer));
}

void Timers::step(double now) {
  using Entry = Registry<Timer>::EntryPtr;
  // Chosen before any callback runs: timers made by the callbacks wait for the next step.
  std::vector<Entry> due;
  for (const auto& e : registry_.entries())
    if (!e->value.paused && isDue(e->value.due, now)) due.push_back(e);
  std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a->value.due != b->value.due ? a->value.due < b->value.due : a->value.seq < b->value.seq;
  });

  for (const auto& e : due) {
    // Dead when cancelled by an earlier callback of this step, or when a callback destroyed this registry.
    if (!e->alive || e->value.paused) continue;
    Timer& t = e->value;
    t.fired += 1;
    const TimerEvent event{t.fired, now};
    if (t.iterations != 0 && t.fired >= t.iterations) {
      registry_.end(*e);
    } else {
      t.due += t.delay;
      if (isDue(t.due, now)) t.due = now + t.delay;  // after a stall: no burst of catch-up firings
    }
    t.fn(event);  // `due` keeps the entry alive should the callback cancel it or destroy the registry
  }
}

bool Timers::pause(const Handle& timer) {
  auto* e = registry_.find(timer);
  if (e == nullptr || e->value.paused) return false;
  e->value.paused = true;
  e->value.remaining = e->value.due - clock_.now();
  return true;
}

bool Timers::resume(const Handle& timer) {
  auto* e = registry_.find(timer);
  if (e == nullptr || !e->value.paused) return false;
  e->value.paused = false;
  e->value.due = clock_.now() + e->value.remaining;
  return true;
}

std::size_t Timers::size() const { return registry_.size(); }

double Timers::nextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& e : registry_.entries()) {
    if (e->alive && !e->value.paused) due = std::min(due, e->value.due);
  }
  return due;
}

}  // namespace platform
