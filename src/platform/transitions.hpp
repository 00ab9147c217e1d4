#pragma once
// Property transitions of display objects and tweens of free numbers, stepped once per frame on the platform
// clock.
//
// Timeline: a transition made at clock time T starts at T + delay, at the first step at or after that time
// (by isDue) among the steps of frames that began after it was made;
// it then reads its start values and calls onStart. Each step sets the properties to
// ease(now − start, time, begin, end − begin); the step at or after start + time sets the end values exactly and
// then calls onComplete. Cancelling (cancel(), dropping the handle, cancelAll) never calls onComplete. The
// target is held weakly: a transition whose target is gone ends silently.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display.hpp"
#include "platform/ease.hpp"
#include "platform/handle.hpp"
#include "platform/listener_list.hpp"

namespace platform {

class Clock;

struct TransitionParams {
  std::optional<double> time;  // duration in ms; Transitions::defaultTime when absent
  double delay = 0;            // ms before the start
  Ease ease = platform::ease::linear;
  // A curve with state (an ease object of the framework); when set it is used instead of `ease`.
  std::function<double(double t, double d, double b, double c)> easing;
  std::function<void()> onComplete;
  std::function<void()> onStart;
};

class Transitions final {
 public:
  static constexpr double defaultTime = 500;

  explicit Transitions(Clock& clock);
  ~Transitions();
  Transitions(const Transitions&) = delete;
  Transitions& operator=(const Transitions&) = delete;

  // Animates the target's properties from their values at the start to `endValues`. A null target is a
  // contract error.
  [[nodiscard]] Handle to(std::shared_ptr<DisplayObject> target,
                          std::vector<std::pair<Property, double>> endValues, TransitionParams params);
  // Animates from `startValues` (applied at the start) to the values the properties have now.
  [[nodiscard]] Handle from(std::shared_ptr<DisplayObject> target,
                            std::vector<std::pair<Property, double>> startValues, TransitionParams params);
  // Animates a free number; onUpdate receives every value, `to` exactly at the end.
  [[nodiscard]] Handle tween(double from, double to, TransitionParams params,
                             std::function<void(double)> onUpdate);

  // Takes the snapshot of the transitions the frame's step advances: one made later in the frame (by a timer
  // or a frame listener) waits for the next frame.
  void beginFrame();
  // Advances every transition of the snapshot (taken here when beginFrame was not called), in creation order.
  // One made or cancelled during the step (by a callback) is not advanced in it.
  void step(double now);

  // Cancels every transition of the target, without completion.
  void cancelAll(const DisplayObject& target);

  // Transitions not yet completed or cancelled, waiting ones included.
  [[nodiscard]] std::size_t size() const;

 private:
  struct Transition;
  Handle add(Transition transition);

  Clock& clock_;
  Registry<Transition> registry_;
  Registry<Transition>::Snapshot frameSnapshot_;
  bool haveFrameSnapshot_ = false;
};

}  // namespace platform
