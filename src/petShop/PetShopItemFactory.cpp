/*
 * Chooses the view class by the node's kind and passes the node and the weak shop reference on to
 * that class's create. A null node gives nullptr too, so callers must check the result.
 */
#include "petShop/PetShopItemFactory.hpp"

#include <utility>

#include "petShop/PetShopItemConsumable.hpp"
#include "petShop/PetShopItemNonConsumable.hpp"
#include "petShop/PetShopItemSection.hpp"
#include "petShop/PetShopItemType.hpp"

namespace game {

std::shared_ptr<PetShopItem> PetShopItemFactory::createItem(std::shared_ptr<const PetShopItemConfig> node,
                                                            std::weak_ptr<PetShop> browser) {
  if (!node) return nullptr;
  // The kind is read before a case moves `node` away.
  switch (node->itemType) {
    case PetShopItemType::SECTION:
      return PetShopItemSection::create(std::move(node), std::move(browser));
    case PetShopItemType::NON_CONSUMABLE:
      return PetShopItemNonConsumable::create(std::move(node), std::move(browser));
    case PetShopItemType::CONSUMABLE:
      return PetShopItemConsumable::create(std::move(node), std::move(browser));
    default:
      return nullptr;
  }
}

}  // namespace game
