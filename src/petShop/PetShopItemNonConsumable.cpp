/*
 * Shows an item that is bought once, and runs its purchase. The constructor reads the locked flag
 * from the shared PetShopState, and showLockState turns it into visible pictures. select checks
 * the balance and asks through a dialog, whose callback updates and stores the state first and the
 * view last.
 */
#include "petShop/PetShopItemNonConsumable.hpp"

#include <utility>

#include "core/AppController.hpp"
#include "core/SoundController.hpp"
#include "petShop/PetShop.hpp"
#include "petShop/PetShopState.hpp"

namespace game {

std::shared_ptr<PetShopItemNonConsumable> PetShopItemNonConsumable::create(
    std::shared_ptr<const PetShopItemConfig> node, std::weak_ptr<PetShop> browser) {
  return std::make_shared<PetShopItemNonConsumable>(Token{}, std::move(node), std::move(browser));
}

PetShopItemNonConsumable::PetShopItemNonConsumable(Token, std::shared_ptr<const PetShopItemConfig> node,
                                                   std::weak_ptr<PetShop> browser)
    : PetShopItem(std::move(node), std::move(browser)) {
  const PetShopItemConfig& item = getItemConfig();
  addPicture(item.graphics.bg);
  addPicture(item.graphics.content);
  priceTag_ = addPicture(item.graphics.unlock);
  priceText_ = addPriceLabel(item.priceStars);
  // Both looks are built up front, so unlocking later only switches visibility.
  unlocked_ = addPicture(item.graphics.unlocked);
  // A node without an id has no flag to look up and counts as locked; the order of the test also
  // keeps the empty id from being read.
  locked_ = !item.id || AppController::petShopState->isNonConsumableLocked(*item.id);
  showLockState();
}

void PetShopItemNonConsumable::showLockState() {
  if (priceTag_) priceTag_->setVisible(locked_);
  priceText_->setVisible(locked_);
  if (unlocked_) unlocked_->setVisible(!locked_);
}

void PetShopItemNonConsumable::touchDown(double /*x*/, double /*y*/) {}

void PetShopItemNonConsumable::cancelTouchDown() {}

void PetShopItemNonConsumable::select(double /*x*/, double /*y*/) {
  // An unlocked item ignores the tap entirely, with no sound.
  if (!locked_) return;
  SoundController::playSound("tap");
  auto shop = browser();
  if (!shop) return;
  const auto node = this->node();
  if (AppController::petShopState->getStars() < node->priceStars) {
    if (shop->dialogs().notEnoughtStars) shop->dialogs().notEnoughtStars({});
    return;
  }
  // Weak, so that an open dialog does not keep the view alive. shared_from_this needs the view to
  // be owned by a shared_ptr, as create makes it.
  std::weak_ptr<PetShopItemNonConsumable> weak =
      std::static_pointer_cast<PetShopItemNonConsumable>(shared_from_this());
  if (!shop->dialogs().reallyUnlock) return;
  shop->dialogs().reallyUnlock([weak, node](const std::string& result) {
    if (result != "unlock" || !node->id) return;
    // Paid without a second comparison: the dialog covered the shop, so the balance has not changed.
    PetShopState& state = *AppController::petShopState;
    state.setNonConsumableLocked({*node->id, false});
    state.addStars(-node->priceStars);
    if (!state.storePetShopState()) AppController::log("Error: the inventory could not be written.");
    // The purchase is complete by now. If the view is gone, one built later reads the new flag in
    // its constructor.
    if (auto self = weak.lock()) {
      self->locked_ = false;
      self->showLockState();
    }
  });
}

}  // namespace game
