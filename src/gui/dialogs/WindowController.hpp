#pragma once
// The dialog layer: the display group above the screens and the banner in which every dialog opens. Each opener
// builds a new dialog and inserts it on top; a dialog removes itself before it reports the pressed button's
// `btnId` (or "hwBack") to the callback, which may be empty.
#include <memory>

#include "game/RunServices.hpp"
#include "platform/display.hpp"

namespace game {

// The action a dialog reports: the pressed button's `btnId`, or "hwBack".
using DialogResult = std::string;

class WindowController : public platform::Group {
 public:
  static std::shared_ptr<WindowController> create();
  WindowController() = default;
  ~WindowController() override = default;

  void gamePausedDialog(DialogCallback onResult);
  void reallyUnlockDialog(DialogCallback onResult);
  void ressurectDialog(DialogCallback onResult);
  void notEnoughtStarsDialog(DialogCallback onResult);
  void toolTipDialog(const ToolTipConfig& config, DialogCallback onResult);
  void gameOverDialog(double distance, int price, DialogCallback onResult);
  void toolsDialog(DialogCallback onResult);
};

}  // namespace game
