/*
 * Builds the two-button prompt that offers to play on: dimming first, the localized panel, then a
 * button on each side.
 */
#include "gui/dialogs/RessurectDialog.hpp"

#include "gui/dialogs/DialogLayout.hpp"

namespace game {

std::shared_ptr<RessurectDialog> RessurectDialog::create(DialogCallback onResult) {
  auto dialog = std::make_shared<RessurectDialog>(Token{}, std::move(onResult));
  dialog->addDimming(0, 19, 51, 100);
  dialog->addCommonPanel("graphics/commonDialog/dialogText_redeem.png");
  const auto left = dialog_layout::commonLeftButton();
  const auto right = dialog_layout::commonRightButton();
  // The ids are what the callback receives, so renaming one breaks a caller that compares it.
  dialog->addButton("dismiss", "graphics/commonDialog/dismissBtn.png", left.x, left.y);
  dialog->addButton("play", "graphics/commonDialog/dialog_yesPlay_btn.png", right.x, right.y);
  dialog->startListeningForKeys();
  return dialog;
}

}  // namespace game
