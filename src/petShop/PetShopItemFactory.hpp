#pragma once
// Makes the item view of a node of the item tree by its kind.
#include <memory>

#include "petShop/PetShopItemConfig.hpp"

namespace game {

class PetShop;
class PetShopItem;

class PetShopItemFactory final {
 public:
  // A section, dog or theme, or pack view; nullptr for a node of any other kind (its slot stays empty).
  static std::shared_ptr<PetShopItem> createItem(std::shared_ptr<const PetShopItemConfig> node,
                                                 std::weak_ptr<PetShop> browser);
};

}  // namespace game
