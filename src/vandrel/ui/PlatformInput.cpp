#include "vandrel/ui/PlatformInput.hpp"

#include <utility>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"

namespace vandrel::ui::input {

TouchPhase phaseOf(const TouchEvent& event) {
  if (event.phase == "began") return TouchPhase::Began;
  if (event.phase == "moved") return TouchPhase::Moved;
  if (event.phase == "ended") return TouchPhase::Ended;
  if (event.phase == "cancelled") return TouchPhase::Cancelled;
  return TouchPhase::Other;
}

platform::Handle addTouchListener(platform::DisplayObject& object,
                                  std::function<bool(const TouchEvent&)> listener) {
  return object.addEventListener("touch", std::move(listener));
}

void setFocus(const std::shared_ptr<platform::DisplayObject>& object, std::optional<int> touchId) {
  platform::current().runtime().setFocus(object, touchId);
}

void releaseFocus(std::optional<int> touchId) { platform::current().runtime().setFocus(nullptr, touchId); }

double now() { return platform::current().clock().now(); }

platform::Handle addFrameListener(std::function<void()> listener) {
  return platform::current().runtime().addEventListener("enterFrame",
                                                        [fn = std::move(listener)](const platform::Event&) {
                                                          fn();
                                                          return false;
                                                        });
}

}  // namespace vandrel::ui::input
