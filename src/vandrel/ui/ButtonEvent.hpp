#pragma once
// The record of a "button" event: the phase, and the position, start point and time of the touch event that
// caused it.
#include <memory>
#include <string>

#include "vandrel/ui/ButtonPhase.hpp"

namespace platform {
class DisplayObject;
}

namespace vandrel::ui {

struct ButtonEvent {
  std::string name = "button";
  double time = 0;
  // The Button, or the TextButton that re-dispatches its button's event.
  std::shared_ptr<platform::DisplayObject> target;
  ButtonPhase phase = ButtonPhase::None;
  double x = 0, y = 0;
  double xStart = 0, yStart = 0;
};

}  // namespace vandrel::ui
