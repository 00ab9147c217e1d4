#pragma once
// A dialog animation that moves nothing and reports done on the next timer tick.
#include <memory>

#include "vandrel/core/action/ActionPerformWithDelay.hpp"
#include "vandrel/ui/DialogAnimation.hpp"

namespace vandrel::ui {

class DialogAnimationNone final : public DialogAnimation {
 public:
  static std::shared_ptr<DialogAnimationNone> create() { return std::make_shared<DialogAnimationNone>(); }

  void start(const std::shared_ptr<Dialog>& dialog, Done done) override;
  void revertDialog() override {}
  // Cancels the delayed call while it is pending.
  void destroy() override;

 private:
  std::shared_ptr<ActionPerformWithDelay> delayed_;
};

}  // namespace vandrel::ui
