#pragma once
// Slides a dialog's body out of the area while its background fades out to 0. With the defaults the body
// leaves to the right of the area, over 250 ms, at constant speed.
#include <memory>

#include "vandrel/ui/DialogAnimationShiftBody.hpp"

namespace vandrel::ui {

class DialogAnimationShiftBodyDismiss final : public DialogAnimationShiftBody {
  struct Key {};

 public:
  static std::shared_ptr<DialogAnimationShiftBodyDismiss> create(const Rect& area);
  DialogAnimationShiftBodyDismiss(Key, const Rect& area);

 protected:
  [[nodiscard]] bool showing() const override { return false; }
};

}  // namespace vandrel::ui
