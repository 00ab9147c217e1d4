/*
 * Drives a platform transition whose easing and completion callbacks lead back into the action.
 * run and resume start a transition, pause cancels it and notes the running time, and resume
 * starts a new one for the rest. finished_ separates an end reached by the transition from a
 * complete called early, which has to set the targets itself. elapsed_ counts the delay as well as
 * the motion.
 */
#include "vandrel/core/action/ActionTransitionTo.hpp"

#include <algorithm>

#include "platform/platform.hpp"
#include "platform/transitions.hpp"
#include "vandrel/core/PlatformEvents.hpp"

namespace vandrel {

namespace {

constexpr platform::Property kRestorable[] = {
    platform::Property::Alpha,      platform::Property::X,          platform::Property::Y,
    platform::Property::Width,      platform::Property::Height,     platform::Property::Rotation,
    platform::Property::XScale,     platform::Property::YScale,     platform::Property::MaskRotation,
    platform::Property::MaskXScale, platform::Property::MaskYScale, platform::Property::MaskX,
    platform::Property::MaskY,
};

}  // namespace

std::shared_ptr<ActionTransitionTo> ActionTransitionTo::create(std::shared_ptr<platform::DisplayObject> target,
                                                               TransitionToParams params,
                                                               const GroupPath& groupPath) {
  return registered(std::make_shared<ActionTransitionTo>(Key{}, std::move(target), std::move(params), groupPath));
}

ActionTransitionTo::ActionTransitionTo(Key, std::shared_ptr<platform::DisplayObject> target,
                                       TransitionToParams params, const GroupPath& groupPath)
    : Action(groupPath), target_(std::move(target)), params_(std::move(params)) {
  // The values must be read before initBeginState, which writes this list back to the target.
  for (const platform::Property p : kRestorable) begin_.properties.emplace_back(p, target_->get(p));
  initBeginState();
}

void ActionTransitionTo::initBeginState() {
  for (const auto& [p, value] : begin_.properties) target_->set(p, value);
  duration_ = params_.time.value_or(platform::Transitions::defaultTime);
  delay_ = params_.delay.value_or(0);
  finished_ = false;
  transition_.release();
}

double ActionTransitionTo::easeValue(double t, double d, double b, double c) const {
  if (d <= 0) return b + c;  // no t / d of a zero duration
  // The ease object takes precedence over params_.easing and is looked up at each value, so
  // setEase also acts on a transition under way.
  if (ease_) return ease_->ease(t, d, b, c);
  return (params_.easing != nullptr ? params_.easing : platform::ease::linear)(t, d, b, c);
}

void ActionTransitionTo::startTransition(double delayMs, double durationMs) {
  const std::weak_ptr<ActionTransitionTo> weak = std::static_pointer_cast<ActionTransitionTo>(shared_from_this());
  platform::TransitionParams working;
  working.time = std::max(0.0, durationMs);
  working.delay = std::max(0.0, delayMs);
  // The weak pointer keeps the transition from holding the action alive; once the action is gone,
  // the curve jumps to its end value.
  working.easing = [weak](double t, double d, double b, double c) {
    const auto self = weak.lock();
    return self ? self->easeValue(t, d, b, c) : b + c;
  };
  working.onComplete = [weak] {
    if (const auto self = weak.lock()) {
      // Set before complete, which then neither cancels the transition nor writes the targets
      // again.
      self->finished_ = true;
      self->complete();
    }
  };
  transition_ = platform::current().transitions().to(target_, params_.values, std::move(working));
}

bool ActionTransitionTo::run() {
  if (!Action::run()) return false;
  elapsed_ = 0;
  startMark_ = PlatformEvents::now();
  startTransition(delay_, duration_);
  return true;
}

bool ActionTransitionTo::pause() {
  if (!Action::pause()) return false;
  elapsed_ += PlatformEvents::now() - startMark_;
  transition_.cancel();
  return true;
}

bool ActionTransitionTo::resume() {
  if (!Action::resume()) return false;
  startMark_ = PlatformEvents::now();
  // With a delay of 100 and a duration of 400, a pause at 60 resumes with 40 ms of delay and the
  // full 400; a pause at 250 resumes with no delay and 250 ms of motion.
  if (elapsed_ <= delay_) {
    startTransition(delay_ - elapsed_, duration_);
  } else {
    startTransition(0, delay_ + duration_ - elapsed_);
  }
  return true;
}

bool ActionTransitionTo::stop() {
  if (!Action::stop()) return false;
  // Cancelled before the begin values go back, so the transition cannot write over them.
  transition_.cancel();
  initBeginState();
  return true;
}

bool ActionTransitionTo::cancel() {
  const auto self = shared_from_this();
  if (!Action::cancel()) return false;
  transition_.cancel();
  return true;
}

bool ActionTransitionTo::complete() {
  // Keeps the action, and with it params_.onComplete, alive to the end of the call even if a
  // listener drops the last other reference.
  const auto self = shared_from_this();
  if (!Action::complete()) return false;
  if (!finished_) {
    transition_.cancel();
    for (const auto& [p, value] : params_.values) target_->set(p, value);
    finished_ = true;
  }
  completed();
  if (params_.onComplete) params_.onComplete();
  return true;
}

}  // namespace vandrel
