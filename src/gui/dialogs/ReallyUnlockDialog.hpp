#pragma once
// The unlock confirmation: the common panel with its localized text, a left and a right button. Results: "cancel",
// "unlock", "hwBack".
#include <memory>

#include "gui/dialogs/DialogBase.hpp"

namespace game {

class ReallyUnlockDialog final : public DialogBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<ReallyUnlockDialog> create(DialogCallback onResult);
  ReallyUnlockDialog(Token, DialogCallback onResult) : DialogBase(std::move(onResult)) {}
};

}  // namespace game
