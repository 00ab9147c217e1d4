/*
 * Fills the carousel with one card per catalogue dog and acts on the choice by saving the dog's
 * id, then moving to the theme screen.
 */
#include "gui/DogSelector.hpp"

#include <optional>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "petShop/PetShopItemConfig.hpp"
#include "petShop/PetShopState.hpp"
#include "screens/ScreenController.hpp"

namespace game {

std::shared_ptr<DogSelector> DogSelector::create() {
  // The selector must already be shared here, since each card takes a weak pointer to it.
  auto selector = std::make_shared<DogSelector>(Token{});
  std::vector<std::shared_ptr<SelectorItem>> items;
  std::optional<int> stored;
  for (const DogAttributes& dog : dogs()) {
    const bool locked = AppController::petShopState->isNonConsumableLocked(dog.petShopItemId);
    items.push_back(DogSelectorItem::create(dog, selector, locked));
    // Taken after the push, so positions count from 1; it stays empty if no dog has the stored id.
    if (dog.id == Session::selectedDog) stored = static_cast<int>(items.size());
  }
  selector->build(std::move(items), stored);
  return selector;
}

DogSelector::DogSelector(Token) : Selector(kStep, kPetShopPetsSection) {}

void DogSelector::choose(const SelectorItem& item) {
  // The cast holds because create() builds the cards as DogSelectorItem.
  selectDog(static_cast<const DogSelectorItem&>(item).getDogAttributes());
}

void DogSelector::selectDog(const DogAttributes& dog) {
  Session::selectedDog = dog.id;
  Session::storeSession();
  AppController::screenController->selectThemeScreen();
}

}  // namespace game
