#pragma once
// The not-enough-stars notice: the common panel with its localized text and the dismiss button in the left place
// (the right place stays empty). Results: "dismiss", "hwBack".
#include <memory>

#include "gui/dialogs/DialogBase.hpp"

namespace game {

class NotEnoughtStarsDialog final : public DialogBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<NotEnoughtStarsDialog> create(DialogCallback onResult);
  NotEnoughtStarsDialog(Token, DialogCallback onResult) : DialogBase(std::move(onResult)) {}
};

}  // namespace game
