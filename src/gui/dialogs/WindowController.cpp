/*
 * Turns each request into a newly created dialog inserted into this group, with the caller's
 * callback moved on into it. The controller keeps no member pointing at the dialog and does not
 * check whether another is open, so two calls in a row stack two dialogs.
 */
#include "gui/dialogs/WindowController.hpp"

#include "gui/dialogs/GameOverDialog.hpp"
#include "gui/dialogs/GamePausedDialog.hpp"
#include "gui/dialogs/NotEnoughtStarsDialog.hpp"
#include "gui/dialogs/ReallyUnlockDialog.hpp"
#include "gui/dialogs/RessurectDialog.hpp"
#include "gui/dialogs/ToolTipDialog.hpp"
#include "gui/dialogs/ToolsDialog.hpp"

namespace game {

std::shared_ptr<WindowController> WindowController::create() { return std::make_shared<WindowController>(); }

// Each opener builds a new dialog and puts it on top; the dialog removes itself when it closes.
void WindowController::gamePausedDialog(DialogCallback onResult) {
  insert(GamePausedDialog::create(std::move(onResult)));
}
void WindowController::reallyUnlockDialog(DialogCallback onResult) {
  insert(ReallyUnlockDialog::create(std::move(onResult)));
}
void WindowController::ressurectDialog(DialogCallback onResult) {
  insert(RessurectDialog::create(std::move(onResult)));
}
void WindowController::notEnoughtStarsDialog(DialogCallback onResult) {
  insert(NotEnoughtStarsDialog::create(std::move(onResult)));
}
void WindowController::toolTipDialog(const ToolTipConfig& config, DialogCallback onResult) {
  // The config is read while the dialog is being built, so it has to be valid for the length of
  // this call.
  insert(ToolTipDialog::create(config, std::move(onResult)));
}
void WindowController::gameOverDialog(double distance, int price, DialogCallback onResult) {
  // Distance and price are handed on unchanged; this layer does not check their ranges.
  insert(GameOverDialog::create(distance, price, std::move(onResult)));
}
void WindowController::toolsDialog(DialogCallback onResult) { insert(ToolsDialog::create(std::move(onResult))); }

}  // namespace game
