#pragma once
// The few points where the toolkit meets the platform's input, clock and frame loop. Touch handling in the
// toolkit goes through these alone.
#include <functional>
#include <memory>
#include <optional>

#include "platform/events.hpp"
#include "platform/handle.hpp"

namespace platform {
class DisplayObject;
}

namespace vandrel::ui {

using TouchEvent = platform::TouchEvent;

enum class TouchPhase { Began, Moved, Ended, Cancelled, Other };

namespace input {

TouchPhase phaseOf(const TouchEvent& event);

// A touch listener on a display object; it returns whether it consumed the event.
[[nodiscard]] platform::Handle addTouchListener(platform::DisplayObject& object,
                                                std::function<bool(const TouchEvent&)> listener);

// Stage focus for all touches (no id) or for one touch id.
void setFocus(const std::shared_ptr<platform::DisplayObject>& object, std::optional<int> touchId = std::nullopt);
void releaseFocus(std::optional<int> touchId = std::nullopt);
// The object holding the focus (for all touches, or the one a touch id goes to); nullptr for none.
std::shared_ptr<platform::DisplayObject> focus(std::optional<int> touchId = std::nullopt);

// The platform's millisecond clock.
double now();

// Called on every frame until the handle is dropped; starts on the next frame.
[[nodiscard]] platform::Handle addFrameListener(std::function<void()> listener);

}  // namespace input
}  // namespace vandrel::ui
