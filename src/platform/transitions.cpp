/*
 * Moves object properties, or one free number, from begin to end values as time passes. The public
 * calls each fill a transition and register it; step() then walks a snapshot and computes values
 * from the time since the start, so a skipped frame loses no progress. Callbacks may cancel
 * transitions during the walk, which is why the alive flag is tested again after they run. Calling
 * beginFrame() ahead of step() fixes which transitions take part in that step.
 */
#include "platform/transitions.hpp"

#include <algorithm>
#include <utility>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

namespace {

struct Channel {
  Property property;
  double begin = 0;
  double end = 0;
};

}  // namespace

struct Transitions::Transition {
  bool started = false;
  bool readBeginAtStart = false;        // `to`: begin values are those at the start
  bool hasTarget = false;               // false for a free-number tween
  std::weak_ptr<DisplayObject> target;  // weak: the transition does not keep its object alive
  std::vector<Channel> channels;        // property channels, or one channel for a tween
  std::function<void(double)> onUpdate;
  double startAt = 0;
  double duration = Transitions::defaultTime;
  Ease ease = ease::linear;
  std::function<double(double, double, double, double)> easing;
  std::function<void()> onComplete;
  std::function<void()> onStart;

  // A custom `easing` wins over `ease`. Both receive the change rather than the end: going from
  // 100 to 40 passes begin 100 and change -60.
  [[nodiscard]] double value(const Channel& ch, double elapsed) const {
    const double change = ch.end - ch.begin;
    return easing ? easing(elapsed, duration, ch.begin, change) : ease(elapsed, duration, ch.begin, change);
  }
};

namespace {

// Moves the callbacks out of `params`, so callers must not use them afterwards. At clock time
// 1000, a delay of 200 and a time of 500 make it run from 1200 to 1700.
template <typename T>
T makeTransition(const Clock& clock, TransitionParams& params) {
  T t;
  t.startAt = clock.now() + params.delay;
  t.duration = params.time.value_or(Transitions::defaultTime);
  t.ease = params.ease ? params.ease : ease::linear;
  t.easing = std::move(params.easing);
  t.onComplete = std::move(params.onComplete);
  t.onStart = std::move(params.onStart);
  return t;
}

}  // namespace

Transitions::Transitions(Clock& clock) : clock_(clock) {}

Transitions::~Transitions() = default;

Handle Transitions::add(Transition transition) { return registry_.add(std::move(transition)); }

Handle Transitions::to(std::shared_ptr<DisplayObject> target, std::vector<std::pair<Property, double>> endValues,
                       TransitionParams params) {
  if (!target) throw ContractError(errors::kNoTransitionTarget);
  auto t = makeTransition<Transition>(clock_, params);
  t.hasTarget = true;
  t.readBeginAtStart = true;
  t.target = target;
  // The 0 is a placeholder that step() overwrites once the delay is over.
  for (const auto& [property, value] : endValues) t.channels.push_back({property, 0, value});
  return add(std::move(t));
}

Handle Transitions::from(std::shared_ptr<DisplayObject> target,
                         std::vector<std::pair<Property, double>> startValues, TransitionParams params) {
  if (!target) throw ContractError(errors::kNoTransitionTarget);
  auto t = makeTransition<Transition>(clock_, params);
  t.hasTarget = true;
  t.target = target;
  // The end value is read at this call, so changes during the delay do not move it. The start
  // value is not applied until step() first runs the transition.
  for (const auto& [property, value] : startValues) t.channels.push_back({property, value, target->get(property)});
  return add(std::move(t));
}

Handle Transitions::tween(double from, double to, TransitionParams params, std::function<void(double)> onUpdate) {
  auto t = makeTransition<Transition>(clock_, params);
  // Property::X is a filler: without a target, step() uses only this channel's begin and end.
  t.channels.push_back({Property::X, from, to});
  t.onUpdate = std::move(onUpdate);
  return add(std::move(t));
}

void Transitions::beginFrame() {
  frameSnapshot_ = registry_.snapshot();
  haveFrameSnapshot_ = true;
}

void Transitions::step(double now) {
  if (!haveFrameSnapshot_) beginFrame();
  // The local list keeps the entries alive through the loop, even if a callback destroys this
  // object or calls beginFrame().
  const auto snapshot = std::exchange(frameSnapshot_, {});
  haveFrameSnapshot_ = false;

  // An entry is dead once cancelled or finished, and every entry is once a callback destroyed this registry:
  // `registry_` is touched only through a live entry.
  for (const auto& e : snapshot) {
    if (!e->alive) continue;
    Transition& t = e->value;
    std::shared_ptr<DisplayObject> object;
    if (t.hasTarget) {
      // The lock holds the object for this turn. If it is gone, the transition ends without
      // onComplete, even during its delay.
      object = t.target.lock();
      if (!object) {
        registry_.end(*e);
        continue;
      }
    }
    if (!isDue(t.startAt, now)) continue;

    if (!t.started) {
      t.started = true;
      // Begin values are read before onStart, so changes that callback makes to these properties
      // do not alter them.
      if (t.readBeginAtStart)
        for (auto& ch : t.channels) ch.begin = object->get(ch.property);
      if (t.onStart) {
        t.onStart();
        if (!e->alive) continue;
      }
    }

    const double elapsed = now - t.startAt;
    // The last step uses the exact end value, free of easing rounding. A duration of 0 is done at
    // once, so the easing never sees it.
    const bool done = isDue(t.startAt + t.duration, now);
    if (t.hasTarget) {
      for (const auto& ch : t.channels) object->set(ch.property, done ? ch.end : t.value(ch, elapsed));
    } else if (t.onUpdate) {
      const auto& ch = t.channels.front();
      t.onUpdate(done ? ch.end : t.value(ch, elapsed));
    }
    if (done && e->alive) {
      // Ended before onComplete runs, so the callback finds this transition already finished.
      registry_.end(*e);
      if (t.onComplete) t.onComplete();
    }
  }
}

void Transitions::cancelAll(const DisplayObject& target) {
  // Walking a snapshot keeps the loop independent of the entries it ends. Their onComplete is not
  // called.
  for (const auto& e : registry_.snapshot())
    if (e->alive && e->value.hasTarget && e->value.target.lock().get() == &target) registry_.end(*e);
}

std::size_t Transitions::size() const { return registry_.size(); }

}  // namespace platform
