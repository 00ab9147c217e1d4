#pragma once
// Animates properties of a display object towards target values through the platform's property
// transition, adding what the platform lacks: pause and resume with the remaining time kept, stop back to
// the exact begin state, complete at once to the end state, and ease objects as curves.
//
// The begin values of the restorable properties (alpha, x, y, width, height, rotation, x and y scale, and a
// group's mask rotation, x and y scale, x and y) are read when the action is built; stop puts them back. A resume
// starts a new platform transition from the current values over the time left (delay + duration − the running time
// so far); with a non-linear ease that is a new curve, not the rest of the old one. A duration of 0, or a resume
// with no time left, completes on the next frame with the targets set.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display.hpp"
#include "platform/ease.hpp"
#include "platform/handle.hpp"
#include "vandrel/core/action/Action.hpp"
#include "vandrel/core/action/ease/Ease.hpp"

namespace vandrel {

struct TransitionToParams {
  std::vector<std::pair<platform::Property, double>> values;  // the targets
  std::optional<double> time;                                 // ms; the platform's default duration when absent
  std::optional<double> delay;                                // ms before the motion starts
  platform::Ease easing = nullptr;   // f(t, d, b, c); the platform's linear easing when absent
  std::function<void()> onComplete;  // after the completion listeners
};

class ActionTransitionTo final : public Action {
  struct Key {};

 public:
  static std::shared_ptr<ActionTransitionTo> create(std::shared_ptr<platform::DisplayObject> target,
                                                    TransitionToParams params,
                                                    const GroupPath& groupPath = std::nullopt);
  ActionTransitionTo(Key, std::shared_ptr<platform::DisplayObject> target, TransitionToParams params,
                     const GroupPath& groupPath);

  // From now on every value of every later transition of the action comes from the ease object.
  void setEase(std::shared_ptr<const Ease> ease) { ease_ = std::move(ease); }
  // The target back at its begin values; the parameters as given.
  void initBeginState();

  bool run() override;
  bool pause() override;
  bool resume() override;
  bool stop() override;
  bool cancel() override;
  bool complete() override;

  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& target() const { return target_; }

 private:
  struct BeginState {
    std::vector<std::pair<platform::Property, double>> properties;
  };

  void startTransition(double delayMs, double durationMs);
  [[nodiscard]] double easeValue(double t, double d, double b, double c) const;

  std::shared_ptr<platform::DisplayObject> target_;
  BeginState begin_;
  TransitionToParams params_;
  double duration_ = 0;
  double delay_ = 0;
  std::shared_ptr<const Ease> ease_;
  bool finished_ = false;
  platform::Handle transition_;
  double elapsed_ = 0;
  double startMark_ = 0;
};

}  // namespace vandrel
