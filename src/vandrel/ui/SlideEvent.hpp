#pragma once
// The record of a "slide" event of a slide show.
#include <memory>
#include <string>

#include "vandrel/ui/SlidePhase.hpp"

namespace platform {
class DisplayObject;
}

namespace vandrel::ui {

struct SlideEvent {
  std::string name = "slide";
  std::shared_ptr<platform::DisplayObject> target;
  int currentIndex = 0;  // the selected screen index at the moment of dispatch
  int targetIndex = 0;   // the index the slide goes to
  SlidePhase phase = SlidePhase::None;
};

}  // namespace vandrel::ui
