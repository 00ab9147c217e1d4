#pragma once
// Runtime events and input dispatch: the per-frame event, touches and taps (through the hit test and the stage
// focus), hardware keys, application life-cycle events and memory warnings.
//
// Each kind of event has its own listeners. Frame, system and memory-warning listeners are all called, in
// registration order; touch, tap and key listeners (the touches and taps no display object consumed, the keys)
// go to the newest first and stop at the first that returns true. Every walk goes over a snapshot taken when
// the event starts (for the frame: in beginFrame()): a listener removed before its turn is skipped, one added
// during the walk is left out, so something registered during a frame starts on the next.
//
// The stage's overlay is modal: while it has children, touches and taps go to its objects only (never to the
// stage's nor to the runtime's listeners) and every key counts as consumed without reaching a key listener. The
// tap of a touch that ended while the overlay was active goes to the overlay only, even when that end closed it.
//
// Stage focus: for all touches or for one touch id, held weakly; the last setter wins (focus for all touches
// replaces every per-id focus; a per-id focus overrides the focus for all touches for its id). While a touch
// has a focused object attached to the stage (or its overlay), only that object receives the touch's events.
// An object that stops being the focus of a touch still going on receives one touch event of phase Cancelled
// for it, delivered after the event being dispatched (at once when nothing is); a release it makes while
// handling that event gives up only focus it still holds, not its successor's. A holder found detached when
// its touch moves on loses the focus the same way (it receives Cancelled in place of the event), and the rest
// of that touch, as the rest of a touch whose holder was destroyed, goes nowhere. A touch's per-id focus is
// cleared when it ends or is cancelled, the focus for all touches when no touch is left.
#include <cstddef>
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
  [[nodiscard]] Handle addFrameListener(FrameListener listener);
  [[nodiscard]] Handle addTouchListener(TouchListener listener);
  [[nodiscard]] Handle addTapListener(TapListener listener);
  [[nodiscard]] Handle addKeyListener(KeyListener listener);
  [[nodiscard]] Handle addSystemListener(SystemListener listener);
  // Called after the system listeners of every system event (the platform waits there for the player's files
  // at a suspend and the exit); one at most, an empty one removes it.
  void setSystemEpilogue(SystemListener epilogue);
  [[nodiscard]] Handle addMemoryWarningListener(MemoryWarningListener listener);
  // Frame listeners registered and not yet removed.
  [[nodiscard]] std::size_t frameListenerCount() const;

  // Frame: beginFrame takes the snapshot of the frame listeners, dispatchEnterFrame calls them with a frame
  // event of time `now` (taking the snapshot itself when beginFrame was not called).
  void beginFrame(double now);
  void dispatchEnterFrame(double now);

  // A touch from the host or a test driver, in content coordinates. The event carries the start point of its
  // touch and the clock's time. Without a focus it goes to the hit test's candidates (the overlay's while it is
  // active), front to back until one consumes, skipping any detached during the walk, then (overlay inactive)
  // to the runtime touch listeners. A tap is delivered the same way to the candidates, then to the runtime.
  void injectTouch(TouchPhase phase, int id, double x, double y);

  // nullptr clears (with an id: that id's focus only; without: all focus).
  void setFocus(std::shared_ptr<DisplayObject> object, std::optional<int> touchId = std::nullopt);
  // The object the touch of that id goes to now (with no id: the focus for all touches); nullptr for none.
  [[nodiscard]] std::shared_ptr<DisplayObject> focus(std::optional<int> touchId = std::nullopt) const;

  // A hardware key (key name such as "back"); returns whether it was consumed (by a listener or the overlay).
  bool injectKey(KeyPhase phase, const std::string& keyName);
  void injectSystem(SystemEventType type);
  void injectMemoryWarning();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
