#pragma once
// The record of a stop-point event. Nothing dispatches one: the stop-point callback serves instead.
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace vandrel::ui {

inline constexpr const char* STOP_POINT_SELECTED = "stopPointSelected";

struct ScrollComponentEvent {
  ScrollComponentEvent(std::string eventName, std::shared_ptr<platform::DisplayObject> eventTarget)
      : name(std::move(eventName)), target(std::move(eventTarget)) {}

  std::string name;
  std::shared_ptr<platform::DisplayObject> target;
  double stopPoint = 0;
};

}  // namespace vandrel::ui
