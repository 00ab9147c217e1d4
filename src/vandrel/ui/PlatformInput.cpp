/*
 * Thin adapters that turn the toolkit's input, focus, clock and frame calls into calls on the
 * current platform and its runtime. Most need a current platform to exist; releasing and querying
 * the focus also work without one.
 */
#include "vandrel/ui/PlatformInput.hpp"

#include <utility>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"

namespace vandrel::ui::input {

TouchPhase phaseOf(const TouchEvent& event) {
  // There is no default case: a platform value outside these four leaves the switch and becomes
  // Other.
  switch (event.phase) {
    case platform::TouchPhase::Began:
      return TouchPhase::Began;
    case platform::TouchPhase::Moved:
      return TouchPhase::Moved;
    case platform::TouchPhase::Ended:
      return TouchPhase::Ended;
    case platform::TouchPhase::Cancelled:
      return TouchPhase::Cancelled;
  }
  return TouchPhase::Other;
}

platform::Handle addTouchListener(platform::DisplayObject& object,
                                  std::function<bool(const TouchEvent&)> listener) {
  return object.addTouchListener(std::move(listener));
}

void setFocus(const std::shared_ptr<platform::DisplayObject>& object, std::optional<int> touchId) {
  platform::current().runtime().setFocus(object, touchId);
}

void releaseFocus(std::optional<int> touchId) {
  // Objects may give up their focus during teardown, when no platform is current any more; the
  // call then does nothing.
  if (platform::hasCurrent()) platform::current().runtime().setFocus(nullptr, touchId);
}

std::shared_ptr<platform::DisplayObject> focus(std::optional<int> touchId) {
  return platform::hasCurrent() ? platform::current().runtime().focus(touchId) : nullptr;
}

double now() { return platform::current().clock().now(); }

platform::Handle addFrameListener(std::function<void()> listener) {
  // The wrapper drops the frame event, since toolkit listeners take no argument and read the time
  // from now().
  return platform::current().runtime().addFrameListener(
      [fn = std::move(listener)](const platform::FrameEvent&) { fn(); });
}

}  // namespace vandrel::ui::input
