/*
 * Connects a counter to the inventory's balance. A derived class builds its label and then calls
 * startListening, which draws the balance once and subscribes; from then on each notification runs
 * the derived refresh until destroy.
 */
#include "gui/StarsCounterBase.hpp"

#include <functional>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "utils/NumberFormatter.hpp"
#include "utils/TextFit.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {

std::string StarsCounterBase::balanceText() {
  return NumberFormatter::formatNumber(AppController::petShopState->getStars(), Session::language);
}

void StarsCounterBase::startListening() {
  refresh();
  // The counter owns the listener, so a strong pointer captured in it would form a cycle and the
  // counter would never be freed.
  std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
  // The inventory holds the listener by identity and weakly: the counter keeps it alive until destroy.
  listener_ = std::make_shared<const std::function<void()>>([weak] {
    if (auto self = weak.lock()) static_cast<StarsCounterBase&>(*self).refresh();
  });
  listening_ = AppController::petShopState->addStarsChangedListener(listener_);
}

void StarsCounterBase::destroy() {
  // The inventory may already be gone at this point, and after a first destroy there is no
  // listener left to remove.
  if (listener_ && AppController::petShopState) AppController::petShopState->removeStarsChangedListener(listener_);
  listening_.cancel();
  listener_.reset();
}

// The normal and the pressed label are separate texts, so each is fitted on its own.
void StarsCounterBase::fitLabels(vandrel::ui::TextButton& button, double width) {
  TextFit::fitWidth(*button.label(), width);
  TextFit::fitWidth(*button.overLabel(), width);
}

bool StarsCounterBase::onAndroid() { return platform::current().system().platformName() == "Android"; }

}  // namespace game
