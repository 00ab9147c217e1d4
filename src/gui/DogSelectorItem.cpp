#include "gui/DogSelectorItem.hpp"

#include <utility>

#include "core/AppController.hpp"
#include "localization/ResourceManager.hpp"
#include "petShop/PetShopItemConfig.hpp"

namespace game {

namespace {

// The overlay picture is taller than the card, so that, centred on it, its price tag stands above the name.
SelectorItem::LockLook dogLook() {
  return {DogSelectorItem::kUnlockPicture, 178, 220, 210, kPetShopPetsSection, {73, 185, 248, 237}};
}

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
  auto name = resources.getImage(record_.dogSelectorPictureName);
  name->setName("name");
  name->setY(kNameY);
  insert(name);
}

}  // namespace game
