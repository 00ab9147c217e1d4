#pragma once
// The help panel: the pictures of its ToolTipConfig that are present (background and text centred on the
// content area, the headline near its top-left corner) and the close button below the panel's centre.
// Results: "close", "hwBack".
#include <memory>

#include "gui/dialogs/DialogBase.hpp"

namespace game {

class ToolTipDialog final : public DialogBase {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<ToolTipDialog> create(const ToolTipConfig& config, DialogCallback onResult);
  ToolTipDialog(Token, DialogCallback onResult) : DialogBase(std::move(onResult)) {}
};

}  // namespace game
