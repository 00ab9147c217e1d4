#pragma once
// The pet-shop item tree `petShop`: the ordered sections of the shop, each with its ordered items. A dog's or
// theme's item id is its catalogue record's `petShopItemId` and the key of its locked flag in the inventory;
// a consumable's `consumableId` is the key of an inventory count, and its item id the key of its localized
// store title. Read once, never written.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/RunServices.hpp"
#include "vandrel/geom/Rect.hpp"

namespace platform {
class DataModules;
}

namespace game {

inline constexpr const char* kPetShopModule = "petShop";
inline constexpr const char* kPetShopThemesSection = "themes";
inline constexpr const char* kPetShopPetsSection = "pets";
inline constexpr const char* kPetShopExtrasSection = "extras";

// A consumable's help panel and the question mark that opens it.
struct PetShopToolTip {
  ToolTipConfig config;  // a key the record lacks stays empty: the panel leaves that picture out
  std::string questionMark;
  std::string questionMarkSel;
  vandrel::Rect questionMarkInteractiveArea;  // slot units from the slot's top-left corner
};

// Picture paths for ResourceManager; which are set depends on the kind of node.
struct PetShopItemGraphics {
  std::string bg;
  std::string content;
  std::string label;                      // section: its name
  std::string badge;                      // section: frame of the count of things still to get
  std::string unlock;                     // non-consumable: price tag while locked
  std::string unlocked;                   // non-consumable: mark once unlocked
  std::string price;                      // consumable: price tag
  std::optional<PetShopToolTip> tooltip;  // consumable, optional
};

struct PetShopItemConfig {
  std::optional<std::string> id;  // absent on the root only
  int itemType = 0;               // a PetShopItemType; 0 on the root
  PetShopItemGraphics graphics;
  std::vector<PetShopItemConfig> items;  // root and sections
  int priceStars = 0;                    // non-consumable and consumable, never negative
  std::string consumableId;              // consumable
  int consumableCount = 0;               // consumable: what one purchase adds

  // One node and its subtree. Each known kind must carry its own fields and pictures; a node of another kind
  // needs only `id` and `itemType` (the shop gives it no view). ContractError naming the node otherwise.
  static PetShopItemConfig fromJson(const nlohmann::json& node, const std::string& where);
};

// The root of the tree from the module's value: its `items` are the sections. ContractError on a malformed
// tree or one with no section.
PetShopItemConfig readPetShopItems(const nlohmann::json& module);
PetShopItemConfig loadPetShopItems(const platform::DataModules& modules);

// The first node of `items` with `id`, or nullptr.
const PetShopItemConfig* findPetShopItem(const std::vector<PetShopItemConfig>& items, std::string_view id);
// The price of the item `itemId` in the top-level section `sectionId`: what a carousel shows on a locked dog
// or theme. Nothing when either id is not found or the item has no price.
std::optional<int> petShopPrice(const PetShopItemConfig& root, std::string_view sectionId,
                                std::string_view itemId);

}  // namespace game
