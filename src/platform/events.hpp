#pragma once
// The one record that every platform event travels in. Fields that an event kind does not use keep their
// defaults; `name` says the kind.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class DisplayObject;

struct Event {
  std::string name;   // "enterFrame", "touch", "tap", "key", "system", "memoryWarning", "sprite", "timer", ...
  std::string phase;  // touch: "began" "moved" "ended" "cancelled"; key: "down" "up"; sprite: "next" "end"

  // touch and tap
  int id = 0;                     // touch id
  double x = 0, y = 0;            // content coordinates
  double xStart = 0, yStart = 0;  // where the touch began
  int numTaps = 0;

  double time = 0;  // the platform clock's milliseconds when the event was made

  std::string keyName;  // key: "back", ...
  std::string type;     // system: "applicationStart" "applicationSuspend" "applicationResume" "applicationExit"

  int count = 0;  // timer: the 1-based number of this firing

  // The display object the event is delivered to (set by the dispatcher before each call).
  std::weak_ptr<DisplayObject> target;
};

// A handler returns true to consume the event; an unconsumed event goes on to the next candidate.
using Listener = std::function<bool(const Event&)>;

}  // namespace platform
