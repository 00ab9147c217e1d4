#pragma once
// The record of a "switch" event: the group that dispatches it and the button that became active.
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace vandrel::ui {

class IButton;

struct SwitchEvent {
  std::string name = "switch";
  double time = 0;  // the millisecond clock at dispatch
  std::shared_ptr<platform::DisplayObject> target;
  std::shared_ptr<IButton> targetButton;
};

}  // namespace vandrel::ui
