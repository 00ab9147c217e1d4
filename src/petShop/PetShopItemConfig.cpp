/*
 * Turns the `petShop` module's JSON into a tree of item nodes and answers lookups in it by id.
 * Reading is recursive: the root reads its list through children(), which calls fromJson for each
 * entry, and a section's entry calls children() again. A path is handed down beside the JSON so
 * that an error can name the node at fault. The lookups are linear scans that compare ids.
 */
#include "petShop/PetShopItemConfig.hpp"

#include "petShop/PetShopItemType.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "vandrel/io/RecordReader.hpp"

namespace game {

namespace {

int price(const vandrel::RecordReader& r) {
  const int stars = r.whole("priceStars");
  // Zero passes. A negative price would turn a purchase into a gain, as the item views pay by
  // adding the negated price.
  if (stars < 0) r.fail("priceStars", "is negative");
  return stars;
}

std::string optionalText(const vandrel::RecordReader& r, const std::string& key) {
  return r.has(key) ? r.text(key) : std::string();
}

// Only the panel's own three texts may be absent; the question mark's pictures and hit rectangle
// are read with no fallback.
PetShopToolTip toolTip(const vandrel::RecordReader& graphics) {
  PetShopToolTip t;
  const vandrel::RecordReader config = graphics.child("tooltip");
  t.config.bgImage = optionalText(config, "bgImage");
  t.config.headline = optionalText(config, "headline");
  t.config.text = optionalText(config, "text");
  t.questionMark = graphics.text("questionMark");
  t.questionMarkSel = graphics.text("questionMarkSel");
  const vandrel::RecordReader area = graphics.child("questionMarkInteractiveArea");
  t.questionMarkInteractiveArea = {area.number("x"), area.number("y"), area.number("width"),
                                   area.number("height")};
  return t;
}

std::vector<PetShopItemConfig> children(const vandrel::RecordReader& r, const nlohmann::json& list,
                                        const std::string& where) {
  if (!list.is_array()) r.fail("items", "is not a list");
  std::vector<PetShopItemConfig> out;
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The path counts from 1: the second item of the first section is "petShop.items[1].items[2]".
    out.push_back(PetShopItemConfig::fromJson(list[i], where + ".items[" + std::to_string(i + 1) + "]"));
  }
  return out;
}

}  // namespace

PetShopItemConfig PetShopItemConfig::fromJson(const nlohmann::json& node, const std::string& where) {
  const vandrel::RecordReader r(node, where);
  PetShopItemConfig item;
  item.id = r.text("id");
  item.itemType = r.whole("itemType");
  // The id joins the path as soon as it is known, so later errors read like "petShop.items[1]
  // (pets)". The id and the kind themselves are still reported by position alone.
  const std::string named = where + " (" + *item.id + ")";
  const vandrel::RecordReader withName(node, named);
  // Must come before "graphics" is read, which a node of another kind need not have. Such a node
  // stays in its list with empty graphics and a price of 0.
  if (item.itemType != PetShopItemType::SECTION && item.itemType != PetShopItemType::NON_CONSUMABLE &&
      item.itemType != PetShopItemType::CONSUMABLE) {
    return item;
  }
  const vandrel::RecordReader g = withName.child("graphics");
  item.graphics.bg = g.text("bg");
  item.graphics.content = g.text("content");
  switch (item.itemType) {
    case PetShopItemType::SECTION:
      item.graphics.label = g.text("label");
      item.graphics.badge = g.text("badge");
      // Passes the plain `where`, so the paths of nested items do not carry the section's id.
      item.items = children(withName, withName.field("items"), where);
      break;
    case PetShopItemType::NON_CONSUMABLE:
      item.graphics.unlock = g.text("unlock");
      item.graphics.unlocked = g.text("unlocked");
      item.priceStars = price(withName);
      break;
    // Reached by CONSUMABLE alone, because the test above has returned for other kinds. A new kind
    // needs both a place in that test and a case here.
    default:
      item.graphics.price = g.text("price");
      if (g.has("tooltip")) item.graphics.tooltip = toolTip(g);
      item.priceStars = price(withName);
      item.consumableId = withName.text("consumableId");
      item.consumableCount = withName.whole("consumableCount");
      break;
  }
  return item;
}

PetShopItemConfig readPetShopItems(const nlohmann::json& module) {
  const vandrel::RecordReader r(module, kPetShopModule);
  PetShopItemConfig root;
  root.items = children(r, r.field("items"), kPetShopModule);
  if (root.items.empty()) r.fail("items", "holds no section");
  return root;
}

PetShopItemConfig loadPetShopItems(const platform::DataModules& modules) {
  return modules.read(kPetShopModule, readPetShopItems);
}

const PetShopItemConfig* findPetShopItem(const std::vector<PetShopItemConfig>& items, std::string_view id) {
  for (const PetShopItemConfig& item : items) {
    // The root has no id and can never match; of two nodes with the same id the earlier one wins.
    if (item.id && *item.id == id) return &item;
  }
  return nullptr;
}

std::optional<int> petShopPrice(const PetShopItemConfig& root, std::string_view sectionId,
                                std::string_view itemId) {
  const PetShopItemConfig* section = findPetShopItem(root.items, sectionId);
  if (!section) return std::nullopt;
  const PetShopItemConfig* item = findPetShopItem(section->items, itemId);
  // Without the kind test a section or a node of another kind would report its default 0 as a
  // price.
  if (!item ||
      (item->itemType != PetShopItemType::NON_CONSUMABLE && item->itemType != PetShopItemType::CONSUMABLE))
    return std::nullopt;
  return item->priceStars;
}

}  // namespace game
