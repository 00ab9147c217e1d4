#include "gui/dialogs/GamePausedDialog.hpp"

#include "gui/dialogs/DialogLayout.hpp"

namespace game {

std::shared_ptr<GamePausedDialog> GamePausedDialog::create(DialogCallback onResult) {
  auto dialog = std::make_shared<GamePausedDialog>(Token{}, std::move(onResult));
  dialog->addDimming(0, 26, 43, 100);
  auto panel = dialog->addPicture("graphics/pauseDialog/gamePaused_bg_only.png");
  panel->setX(dialog_layout::centreX());
  panel->setY(dialog_layout::centreY());
  // The replay button and the column of the other two, side by side, centred on the panel's body (the
  // picture's top holds the pause emblem).
  constexpr double kReplay = 76, kColumn = 170, kGap = 20;
  const double left = dialog_layout::centreX() - (kReplay + kGap + kColumn) / 2;
  const double bodyY = dialog_layout::centreY() + 15;
  dialog->addButton("playAgain", "graphics/pauseDialog/replay_btn.png", left + kReplay / 2, bodyY);
  const double columnX = left + kReplay + kGap + kColumn / 2;
  dialog->addButton("menu", "graphics/pauseDialog/gamePaused_mainMenu_btn.png", columnX, bodyY - 35);
  dialog->addButton("resume", "graphics/pauseDialog/gamePaused_resume_btn.png", columnX, bodyY + 31);
  dialog->startListeningForKeys();
  return dialog;
}

}  // namespace game
