#pragma once
// The resurrection confirmation: the common panel with its localized text, a left and a right button. Results:
// "dismiss", "play", "hwBack".
#include <memory>

#include "gui/dialogs/DialogBase.hpp"

namespace game {

class RessurectDialog final : public DialogBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<RessurectDialog> create(DialogCallback onResult);
  RessurectDialog(Token, DialogCallback onResult) : DialogBase(std::move(onResult)) {}
};

}  // namespace game
