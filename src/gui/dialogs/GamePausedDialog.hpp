#pragma once
// The pause dialog: the panel with the replay button at its left and the main-menu button above the resume
// button. Results: "playAgain", "menu", "resume", "hwBack".
#include <memory>

#include "gui/dialogs/DialogBase.hpp"

namespace game {

class GamePausedDialog final : public DialogBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<GamePausedDialog> create(DialogCallback onResult);
  GamePausedDialog(Token, DialogCallback onResult) : DialogBase(std::move(onResult)) {}
};

}  // namespace game
