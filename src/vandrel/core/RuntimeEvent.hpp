#pragma once
// One of the platform's runtime events as the framework's listeners see it: the per-frame event
// ("enterFrame"), system events ("system", with the application life-cycle type), memory warnings
// ("memoryWarning"), keys ("key") and the touches and taps no display object consumed ("touch", "tap").
#include <string>

#include "vandrel/core/Event.hpp"

namespace vandrel {

class RuntimeEvent final : public Event {
 public:
  using Event::Event;

  double time = 0;      // the platform clock's milliseconds when the event was made
  std::string type;     // system: "applicationStart" "applicationSuspend" "applicationResume" "applicationExit"
  std::string phase;    // touch: "began" "moved" "ended" "cancelled"; key: "down" "up"
  std::string keyName;  // key
  int id = 0;           // touch id
  double x = 0, y = 0;  // touch and tap, content coordinates
};

}  // namespace vandrel
