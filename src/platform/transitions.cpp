#include "platform/transitions.hpp"

#include <algorithm>
#include <utility>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"

namespace platform {

namespace {

struct Channel {
  Property property;
  double begin = 0;
  double end = 0;
};

struct Transition {
  bool alive = true;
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
  std::weak_ptr<Handle::State> token;

  [[nodiscard]] double value(const Channel& ch, double elapsed) const {
    const double change = ch.end - ch.begin;
    return easing ? easing(elapsed, duration, ch.begin, change) : ease(elapsed, duration, ch.begin, change);
  }
};

}  // namespace

struct Transitions::Registry : std::enable_shared_from_this<Registry> {
  std::vector<std::shared_ptr<Transition>> list;  // creation order

  void finish(Transition& t) {
    t.alive = false;
    std::erase_if(list, [&t](const std::shared_ptr<Transition>& p) { return p.get() == &t; });
    Handle::markDone(t.token);
  }

  Handle add(std::shared_ptr<Transition> t) {
    std::weak_ptr<Registry> weakRegistry = weak_from_this();
    std::weak_ptr<Transition> weakTransition = t;
    Handle handle([weakRegistry, weakTransition] {
      auto r = weakRegistry.lock();
      auto tr = weakTransition.lock();
      if (r && tr && tr->alive) r->finish(*tr);
    });
    t->token = handle.token();
    list.push_back(std::move(t));
    return handle;
  }
};

namespace {

std::shared_ptr<Transition> makeTransition(const Clock& clock, TransitionParams& params) {
  auto t = std::make_shared<Transition>();
  t->startAt = clock.now() + params.delay;
  t->duration = params.time.value_or(Transitions::defaultTime);
  t->ease = params.ease ? params.ease : ease::linear;
  t->easing = std::move(params.easing);
  t->onComplete = std::move(params.onComplete);
  t->onStart = std::move(params.onStart);
  return t;
}

}  // namespace

Transitions::Transitions(Clock& clock) : clock_(clock), registry_(std::make_shared<Registry>()) {}

Transitions::~Transitions() {
  for (const auto& t : registry_->list) Handle::markDone(t->token);
}

Handle Transitions::to(std::shared_ptr<DisplayObject> target, std::vector<std::pair<Property, double>> endValues,
                       TransitionParams params) {
  if (!target) throw ContractError("transition: no target object");
  auto t = makeTransition(clock_, params);
  t->hasTarget = true;
  t->readBeginAtStart = true;
  t->target = target;
  for (const auto& [property, value] : endValues) t->channels.push_back({property, 0, value});
  return registry_->add(std::move(t));
}

Handle Transitions::from(std::shared_ptr<DisplayObject> target,
                         std::vector<std::pair<Property, double>> startValues, TransitionParams params) {
  if (!target) throw ContractError("transition: no target object");
  auto t = makeTransition(clock_, params);
  t->hasTarget = true;
  t->target = target;
  for (const auto& [property, value] : startValues)
    t->channels.push_back({property, value, target->get(property)});
  return registry_->add(std::move(t));
}

Handle Transitions::tween(double from, double to, TransitionParams params, std::function<void(double)> onUpdate) {
  auto t = makeTransition(clock_, params);
  t->channels.push_back({Property::X, from, to});
  t->onUpdate = std::move(onUpdate);
  return registry_->add(std::move(t));
}

void Transitions::step(double now) {
  // Taken before any callback runs: transitions made by the callbacks wait for the next step.
  const std::vector<std::shared_ptr<Transition>> snapshot = registry_->list;
  const std::weak_ptr<Registry> weakRegistry = registry_;

  for (const auto& t : snapshot) {
    if (weakRegistry.expired()) return;  // a callback destroyed the owner
    if (!t->alive) continue;
    std::shared_ptr<DisplayObject> object;
    if (t->hasTarget) {
      object = t->target.lock();
      if (!object) {
        weakRegistry.lock()->finish(*t);
        continue;
      }
    }
    if (now < t->startAt) continue;

    if (!t->started) {
      t->started = true;
      if (t->readBeginAtStart)
        for (auto& ch : t->channels) ch.begin = object->get(ch.property);
      if (t->onStart) {
        t->onStart();
        if (!t->alive) continue;
      }
    }

    const double elapsed = now - t->startAt;
    const bool done = elapsed >= t->duration;
    if (t->hasTarget) {
      for (const auto& ch : t->channels) object->set(ch.property, done ? ch.end : t->value(ch, elapsed));
    } else if (t->onUpdate) {
      const auto& ch = t->channels.front();
      t->onUpdate(done ? ch.end : t->value(ch, elapsed));
    }
    if (done && t->alive) {
      auto registry = weakRegistry.lock();
      if (!registry) return;
      registry->finish(*t);
      registry.reset();
      if (t->onComplete) t->onComplete();
    }
  }
}

void Transitions::cancelAll(const DisplayObject& target) {
  const auto snapshot = registry_->list;
  for (const auto& t : snapshot)
    if (t->alive && t->hasTarget && t->target.lock().get() == &target) registry_->finish(*t);
}

std::size_t Transitions::size() const { return registry_->list.size(); }

}  // namespace platform
