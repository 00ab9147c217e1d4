/*
 * Builds the two-button unlock prompt: dimming first, the localized panel over it, then a button
 * on each side.
 */
#include "gui/dialogs/ReallyUnlockDialog.hpp"

#include "gui/dialogs/DialogLayout.hpp"

namespace game {

std::shared_ptr<ReallyUnlockDialog> ReallyUnlockDialog::create(DialogCallback onResult) {
  // The constructor is public for make_shared, but its Token type is private, so outside code has
  // to come through here.
  auto dialog = std::make_shared<ReallyUnlockDialog>(Token{}, std::move(onResult));
  dialog->addDimming(0, 19, 51, 100);
  dialog->addCommonPanel("graphics/commonDialog/dialogText_unlock.png");
  const auto left = dialog_layout::commonLeftButton();
  const auto right = dialog_layout::commonRightButton();
  dialog->addButton("cancel", "graphics/commonDialog/cancelBtn.png", left.x, left.y);
  dialog->addButton("unlock", "graphics/commonDialog/unlockBtn.png", right.x, right.y);
  dialog->startListeningForKeys();
  return dialog;
}

}  // namespace game
