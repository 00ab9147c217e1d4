#pragma once
// What a scroll list asks of an item that takes part in its touches: list mode, and the touches handed in.
#include <optional>

#include "vandrel/ui/PlatformInput.hpp"

namespace vandrel::ui {

class IScrollListItem {
 public:
  virtual ~IScrollListItem() = default;

  // nullopt: not handled; otherwise whether it was consumed.
  virtual std::optional<bool> touch(const TouchEvent& event) = 0;
  virtual void setScrollListBehaviour(bool on) = 0;
};

}  // namespace vandrel::ui
