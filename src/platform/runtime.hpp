#pragma once
// Runtime events and input dispatch: the per-frame event, touches and taps (through the hit test and the stage
// focus), hardware keys, application life-cycle events and memory warnings.
//
// Runtime listeners are registered by event name: "enterFrame", "system", "memoryWarning", "key", and "touch" /
// "tap" (these receive the touches and taps no display object consumed). "enterFrame", "system",
// "memoryWarning" and any other name are called in registration order, all of them; "key", "touch" and "tap"
// go to the newest listener first and stop at the first that returns true. Every walk goes over a snapshot
// taken when the event starts (for "enterFrame": in beginFrame()): a listener removed before its turn is
// skipped, one added during the walk is left out, so something registered during a frame starts on the next.
//
// Stage focus: for all touches or for one touch id, held weakly; the last setter wins (focus for all touches
// replaces every per-id focus; a per-id focus overrides the focus for all touches for its id). While a touch
// has a focused object alive, only that object receives the touch's events. An object that stops being the
// focus of a touch still going on receives one "touch" event of phase "cancelled" for it, delivered after the
// event being dispatched (at once when nothing is); a release it makes while handling that event gives up only
// focus it still holds, not its successor's. A touch's per-id focus is cleared when it ends or is cancelled, the
// focus for all touches when no touch is left.
#include <memory>
#include <optional>
#include <string>

#include "platform/events.hpp"
#include "platform/handle.hpp"

namespace platform {

class Clock;
class DisplayObject;
class Stage;

class Runtime final {
 public:
  // A touch that ends less than tapDistance from its start in both x and y, and at most tapTime ms after it
  // began, is also a tap.
  static constexpr double tapDistance = 10;
  static constexpr double tapTime = 400;

  Runtime(Clock& clock, Stage& stage);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Dropping the handle removes the listener. An empty listener is a contract error.
  [[nodiscard]] Handle addEventListener(const std::string& name, Listener listener);
  [[nodiscard]] bool hasEventListener(const std::string& name) const;

  // Frame: beginFrame takes the snapshot of the per-frame listeners, dispatchEnterFrame calls them with an
  // "enterFrame" event of time `now` (taking the snapshot itself when beginFrame was not called).
  void beginFrame(double now);
  void dispatchEnterFrame(double now);

  // A touch from the host or a test driver, in content coordinates; phase "began", "moved", "ended" or
  // "cancelled" (anything else is a contract error). The event carries the start point of its touch and the
  // clock's time. Without a focus it goes to the hit test's candidates (the overlay's while it is active),
  // front to back until one consumes, skipping any detached during the walk, then to the runtime "touch"
  // listeners. A tap is delivered the same way to the candidates that listen for "tap", then to the runtime.
  void injectTouch(const std::string& phase, int id, double x, double y);

  // nullptr clears (with an id: that id's focus only; without: all focus).
  void setFocus(std::shared_ptr<DisplayObject> object, std::optional<int> touchId = std::nullopt);
  // The object the touch of that id goes to now (with no id: the focus for all touches); nullptr for none.
  [[nodiscard]] std::shared_ptr<DisplayObject> focus(std::optional<int> touchId = std::nullopt) const;

  // A hardware key ("down" / "up", key name such as "back"); returns whether a listener consumed it.
  bool injectKey(const std::string& phase, const std::string& keyName);
  // "applicationStart", "applicationSuspend", "applicationResume", "applicationExit".
  void injectSystem(const std::string& type);
  void injectMemoryWarning();

  // Delivers an event as it is to the runtime listeners of its name, by the order rules above; returns whether
  // one consumed it.
  bool dispatchEvent(Event& event);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
