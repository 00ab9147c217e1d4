#include "gui/DogSelectorItem.hpp"

#include <utility>

#include "core/AppController.hpp"
#include "localization/ResourceManager.hpp"
#include "petShop/PetShopItemConfig.hpp"

namespace game {

namespace {

SelectorItem::LockLook dogLook() { return {DogSelectorItem::kUnlockPicture, 178, 220, 210, kPetShopPetsSection}; }

}  // namespace

std::shared_ptr<DogSelectorItem> DogSelectorItem::create(DogAttributes record, std::weak_ptr<DogSelector> owner,
                                                         bool locked) {
  auto item = std::make_shared<DogSelectorItem>(Token{}, std::move(record), std::move(owner));
  item->setLocked(locked, false);
  return item;
}

DogSelectorItem::DogSelectorItem(Token, DogAttributes record, std::weak_ptr<DogSelector> owner)
    : SelectorItem(dogLook()), record_(std::move(record)), owner_(std::move(owner)) {
  const auto& resources = *AppController::resourceManager;
  insert(resources.getImage(record_.dogSelectorPicture));
  insert(resources.getImage(record_.dogSelectorPictureName));
}

}  // namespace game
