#pragma once
// Turns touches into drags of a slide show and decides where a release slides to.
#include <functional>
#include <memory>

#include "vandrel/ui/IScreenSlideShowController.hpp"
#include "vandrel/ui/PlatformInput.hpp"

namespace platform {
class Group;
}

namespace vandrel::ui {

class IScreenInputManager {
 public:
  virtual ~IScreenInputManager() = default;

  virtual void setScreenSlideShowController(std::weak_ptr<IScreenSlideShowController> controller) = 0;
  virtual void setInteractiveContainer(platform::Group& container) = 0;
  virtual void setTouchEventCallback(std::function<void(const TouchEvent&)> callback) = 0;
};

}  // namespace vandrel::ui
