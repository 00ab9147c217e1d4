#pragma once
// Makes a set of buttons behave as radio buttons: when one is activated the others are switched off, and a
// "switch" event names the newly active one. The buttons are not inserted into the group's display; their owner
// inserts and places them.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "platform/listener_list.hpp"
#include "vandrel/ui/IButton.hpp"
#include "vandrel/ui/SwitchEvent.hpp"

namespace vandrel::ui {

class SwitchButtonGroup final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<SwitchButtonGroup> create();
  explicit SwitchButtonGroup(Token) {}

  // Turns user deactivation off and switch mode on (showing the default view) and follows its events.
  void addButton(const std::shared_ptr<IButton>& button);
  [[nodiscard]] const std::vector<std::shared_ptr<IButton>>& buttons() const { return buttons_; }

  [[nodiscard]] platform::Handle addSwitchListener(std::function<void(const SwitchEvent&)> listener);

 private:
  void activated(const std::shared_ptr<IButton>& button);

  std::vector<std::shared_ptr<IButton>> buttons_;
  std::vector<platform::Handle> subscriptions_;
  platform::ListenerList<void(const SwitchEvent&)> listeners_;
};

}  // namespace vandrel::ui
