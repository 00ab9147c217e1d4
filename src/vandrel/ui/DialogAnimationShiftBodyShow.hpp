#pragma once
// Slides a dialog's body into place from outside the area while its background fades in from 0. With the
// defaults the body comes from the left of the area, over 250 ms, at constant speed.
#include <memory>

#include "vandrel/ui/DialogAnimationShiftBody.hpp"

namespace vandrel::ui {

class DialogAnimationShiftBodyShow final : public DialogAnimationShiftBody {
  struct Key {};

 public:
  static std::shared_ptr<DialogAnimationShiftBodyShow> create(const Rect& area);
  DialogAnimationShiftBodyShow(Key, const Rect& area);

 protected:
  [[nodiscard]] bool showing() const override { return true; }
};

}  // namespace vandrel::ui
