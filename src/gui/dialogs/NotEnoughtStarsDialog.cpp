/*
 * Shows the shared panel with a single button: pressing it closes with "dismiss" through the base
 * class's default handling.
 */
#include "gui/dialogs/NotEnoughtStarsDialog.hpp"

#include "gui/dialogs/DialogLayout.hpp"

namespace game {

std::shared_ptr<NotEnoughtStarsDialog> NotEnoughtStarsDialog::create(DialogCallback onResult) {
  auto dialog = std::make_shared<NotEnoughtStarsDialog>(Token{}, std::move(onResult));
  dialog->addDimming(0, 19, 51, 100);
  dialog->addCommonPanel("graphics/commonDialog/dialogText_notEnough.png");
  // Of the panel's two button places only the left one is filled.
  const auto left = dialog_layout::commonLeftButton();
  dialog->addButton("dismiss", "graphics/commonDialog/dismissBtn.png", left.x, left.y);
  dialog->startListeningForKeys();
  return dialog;
}

}  // namespace game
