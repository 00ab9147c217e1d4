#include "gui/dialogs/WindowController.hpp"

#include "core/AppController.hpp"

namespace game {

std::shared_ptr<WindowController> WindowController::create() { return std::make_shared<WindowController>(); }

// The dialogs land one by one; until then an opener logs that it has nothing to show.
void WindowController::gamePausedDialog(DialogCallback) { AppController::log("Error: no pause dialog yet."); }
void WindowController::reallyUnlockDialog(DialogCallback) { AppController::log("Error: no unlock dialog yet."); }
void WindowController::ressurectDialog(DialogCallback) {
  AppController::log("Error: no resurrection dialog yet.");
}
void WindowController::notEnoughtStarsDialog(DialogCallback) {
  AppController::log("Error: no not-enough-stars dialog yet.");
}
void WindowController::toolTipDialog(const ToolTipConfig&, DialogCallback) {
  AppController::log("Error: no tool tip dialog yet.");
}
void WindowController::gameOverDialog(double, int, DialogCallback) {
  AppController::log("Error: no game-over dialog yet.");
}
void WindowController::toolsDialog(DialogCallback) { AppController::log("Error: no tools dialog yet."); }

}  // namespace game
