#pragma once
// The dialog layer: the display group above the screens and the banner in which every dialog opens. Its
// openers come with the dialogs.
#include <memory>

#include "platform/display.hpp"

namespace game {

class WindowController : public platform::Group {
 public:
  static std::shared_ptr<WindowController> create();
  WindowController() = default;
  ~WindowController() override = default;
};

}  // namespace game
