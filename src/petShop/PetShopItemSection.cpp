/*
 * Shows a section's entry with a badge counting what the player still lacks there, and opens the
 * section when selected. The count is taken from the shared PetShopState once, in the constructor,
 * so a later purchase shows only in a newly built view.
 */
#include "petShop/PetShopItemSection.hpp"

#include <utility>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/SoundController.hpp"
#include "petShop/PetShop.hpp"
#include "petShop/PetShopItemType.hpp"
#include "petShop/PetShopState.hpp"
#include "utils/NumberFormatter.hpp"

namespace game {

std::shared_ptr<PetShopItemSection> PetShopItemSection::create(std::shared_ptr<const PetShopItemConfig> node,
                                                               std::weak_ptr<PetShop> browser) {
  return std::make_shared<PetShopItemSection>(Token{}, std::move(node), std::move(browser));
}

PetShopItemSection::PetShopItemSection(Token, std::shared_ptr<const PetShopItemConfig> node,
                                       std::weak_ptr<PetShop> browser)
    : PetShopItem(std::move(node), std::move(browser)) {
  const PetShopItemGraphics& g = getItemConfig().graphics;
  addPicture(g.bg);
  addPicture(g.content);
  addPicture(g.label);
  thingsToGet_ = countThingsToGet(getItemConfig());
  // At zero neither the badge nor its number is added, rather than a badge that shows 0.
  if (thingsToGet_ > 0) {
    addPicture(g.badge);
    addLabel(NumberFormatter::formatNumber(thingsToGet_, Session::language), 40, 218, 82, 31, kCountX, kCountY);
  }
}

int PetShopItemSection::countThingsToGet(const PetShopItemConfig& section) {
  const PetShopState& state = *AppController::petShopState;
  int count = 0;
  // Looks at direct children only. With one consumable at 0, another at 3 and two locked dogs the
  // result is 1 + 0 + 2 = 3.
  for (const PetShopItemConfig& item : section.items) {
    if (item.itemType == PetShopItemType::CONSUMABLE && state.getConsumableCount(item.consumableId) <= 0) ++count;
    // An id the inventory has no record of is reported as locked, so it counts too.
    if (item.itemType == PetShopItemType::NON_CONSUMABLE && item.id && state.isNonConsumableLocked(*item.id)) {
      ++count;
    }
  }
  return count;
}

void PetShopItemSection::touchDown(double /*x*/, double /*y*/) {}

void PetShopItemSection::cancelTouchDown() {}

void PetShopItemSection::select(double /*x*/, double /*y*/) {
  SoundController::playSound("tap");
  // The shop is held weakly; once it is gone, the tap sounds but opens nothing.
  if (auto shop = browser()) shop->openSection(getItemConfig().id);
}

}  // namespace game
