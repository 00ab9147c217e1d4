/*
 * Listens to every added button and, when one reports activation, switches the others off before
 * dispatching its own event. Listeners of the group are therefore called after all the other
 * buttons have been told.
 */
#include "vandrel/ui/SwitchButtonGroup.hpp"

#include <utility>

namespace vandrel::ui {

std::shared_ptr<SwitchButtonGroup> SwitchButtonGroup::create() {
  return std::make_shared<SwitchButtonGroup>(Token{});
}

void SwitchButtonGroup::addButton(const std::shared_ptr<IButton>& button) {
  if (!button) return;
  buttons_.push_back(button);
  button->setUserDeactivationEnabled(false);
  button->setSwitchButton(true);
  // Weak on both sides: the group holds its buttons, a button's listener list holds this subscription.
  std::weak_ptr<SwitchButtonGroup> weakGroup = std::static_pointer_cast<SwitchButtonGroup>(shared_from_this());
  std::weak_ptr<IButton> weakButton = button;
  subscriptions_.push_back(button->addButtonListener([weakGroup, weakButton](const ButtonEvent& e) {
    // Whatever other phases the buttons report, also while being switched off, ends here.
    if (e.phase != ButtonPhase::Activated) return;
    auto group = weakGroup.lock();
    auto b = weakButton.lock();
    if (group && b) group->activated(b);
  }));
}

void SwitchButtonGroup::activated(const std::shared_ptr<IButton>& button) {
  // Keeps the group alive until the dispatch is over, even if a listener drops the last outside
  // reference.
  auto self = shared_from_this();
  // The copy lets a handler add a button without invalidating the loop.
  for (const auto& other : std::vector<std::shared_ptr<IButton>>(buttons_)) {
    if (other != button) other->setSwitchActive(false);
  }
  SwitchEvent e;
  e.time = input::now();
  e.target = self;
  e.targetButton = button;
  listeners_.dispatch(e);
}

platform::Handle SwitchButtonGroup::addSwitchListener(std::function<void(const SwitchEvent&)> listener) {
  return listeners_.add(std::move(listener));
}

}  // namespace vandrel::ui
