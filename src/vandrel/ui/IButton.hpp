#pragma once
// What Button and TextButton offer alike; a SwitchButtonGroup holds either.
#include <functional>
#include <optional>

#include "platform/handle.hpp"
#include "vandrel/ui/ButtonEvent.hpp"
#include "vandrel/ui/IScrollListItem.hpp"
#include "vandrel/ui/PlatformInput.hpp"

namespace vandrel::ui {

class IButton : public IScrollListItem {
 public:
  ~IButton() override = default;

  [[nodiscard]] virtual bool isSwitchButton() const = 0;
  virtual void setSwitchButton(bool on) = 0;
  [[nodiscard]] virtual bool isSwitchActive() const = 0;
  virtual void setSwitchActive(bool active) = 0;
  virtual void setUserDeactivationEnabled(bool on) = 0;
  virtual void setEnabled(bool on) = 0;
  virtual void setMultitouchSupported(bool on) = 0;
  [[nodiscard]] virtual bool isMultitouchSupported() const = 0;
  virtual void setTouchPropagationEnabled(bool on) = 0;
  [[nodiscard]] virtual bool isTouchPropagationEnabled() const = 0;
  // A touch handed in from outside: nullopt when not handled, else whether it was consumed.
  std::optional<bool> touch(const TouchEvent& event) override = 0;
  void setScrollListBehaviour(bool on) override = 0;

  // "button" events, in registration order.
  [[nodiscard]] virtual platform::Handle addButtonListener(std::function<void(const ButtonEvent&)> listener) = 0;
};

}  // namespace vandrel::ui
