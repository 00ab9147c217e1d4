#include "platform/timers.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"

namespace platform {

namespace {

struct Timer {
  std::uint64_t seq = 0;  // creation order
  double delay = 0;
  double due = 0;
  int iterations = 1;  // 0: endless
  int fired = 0;
  bool alive = true;  // false once cancelled or done
  bool paused = false;
  double remaining = 0;  // while paused
  std::function<void(const Event&)> fn;
  std::weak_ptr<Handle::State> token;
};

bool sameToken(const std::weak_ptr<Handle::State>& a, const std::weak_ptr<Handle::State>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

struct Timers::Registry {
  std::vector<std::shared_ptr<Timer>> timers;  // creation order
  std::uint64_t nextSeq = 1;

  void erase(Timer* t) {
    t->alive = false;
    std::erase_if(timers, [t](const std::shared_ptr<Timer>& p) { return p.get() == t; });
  }
  std::shared_ptr<Timer> find(const Handle& h) const {
    if (!h.active()) return nullptr;
    const auto token = h.token();
    for (const auto& t : timers)
      if (sameToken(t->token, token)) return t;
    return nullptr;
  }
};

Timers::Timers(Clock& clock) : clock_(clock), registry_(std::make_shared<Registry>()) {}

// Handles that outlive the registry find it gone and do nothing; the timers' own handles stay valid.
Timers::~Timers() {
  for (const auto& t : registry_->timers) Handle::markDone(t->token);
}

Handle Timers::performWithDelay(double delayMs, std::function<void(const Event&)> fn, int iterations) {
  if (iterations < 0) throw ContractError("performWithDelay: iterations must not be negative");
  if (!fn) throw ContractError("performWithDelay: no function to call");
  auto timer = std::make_shared<Timer>();
  timer->seq = registry_->nextSeq++;
  timer->delay = delayMs;
  timer->due = clock_.now() + delayMs;
  timer->iterations = iterations;
  timer->fn = std::move(fn);
  std::weak_ptr<Registry> weakRegistry = registry_;
  std::weak_ptr<Timer> weakTimer = timer;
  Handle handle([weakRegistry, weakTimer] {
    auto r = weakRegistry.lock();
    auto t = weakTimer.lock();
    if (r && t && t->alive) r->erase(t.get());
  });
  timer->token = handle.token();
  registry_->timers.push_back(std::move(timer));
  return handle;
}

void Timers::step(double now) {
  // Chosen before any callback runs: timers made by the callbacks wait for the next step.
  std::vector<std::shared_ptr<Timer>> due;
  for (const auto& t : registry_->timers)
    if (!t->paused && t->due <= now) due.push_back(t);
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->due != b->due ? a->due < b->due : a->seq < b->seq;
  });

  const std::weak_ptr<Registry> weakRegistry = registry_;
  for (const auto& t : due) {
    auto registry = weakRegistry.lock();
    if (!registry) return;                 // a callback destroyed the registry's owner
    if (!t->alive || t->paused) continue;  // cancelled or paused by an earlier callback of this step

    t->fired += 1;
    const bool last = t->iterations != 0 && t->fired >= t->iterations;
    if (last) {
      registry->erase(t.get());
      Handle::markDone(t->token);
    } else {
      t->due += t->delay;
      if (t->due <= now) t->due = now + t->delay;  // after a stall: no burst of catch-up firings
    }
    registry.reset();

    Event event;
    event.name = "timer";
    event.count = t->fired;
    event.time = now;
    t->fn(event);  // `due` keeps the timer alive should the callback cancel it
  }
}

bool Timers::pause(const Handle& timer) {
  auto t = registry_->find(timer);
  if (!t || t->paused) return false;
  t->paused = true;
  t->remaining = t->due - clock_.now();
  return true;
}

bool Timers::resume(const Handle& timer) {
  auto t = registry_->find(timer);
  if (!t || !t->paused) return false;
  t->paused = false;
  t->due = clock_.now() + t->remaining;
  return true;
}

std::size_t Timers::size() const { return registry_->timers.size(); }

}  // namespace platform
