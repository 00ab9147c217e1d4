// The shipped item tree against the catalogues, the default inventory, the localized store titles and the
// generated pictures; and the reader's rules on malformed trees and lookups.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "petShop/PetShopItemConfig.hpp"
#include "petShop/PetShopItemType.hpp"
#include "petShop/PetShopStateDefault.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "vandrel/core/Table.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using Problems = std::vector<std::string>;

// Built on the first call and then shared by every caller in this test program, so the resource
// directory is opened through one const object. The tests may only read from it.
const platform::DataModules& modules() {
  static const platform::DataModules m{fs::path(DOGRUN_RES_DIR)};
  return m;
}

// Holds both sides of the comparison. The inventory comes straight from
// PetShopStateDefault::create(), not from a stored inventory file, so earlier runs cannot
// influence the checks.
struct Shipped {
  PetShopItemConfig root = loadPetShopItems(modules());
  vandrel::Table inventory = PetShopStateDefault::create();

  // Every node below the root with its path, depth first.
  template <class F>
  void each(F&& f) const {
    // Covers exactly two levels, sections and their items, with paths such as "themes" and
    // "themes/theme_night"; anything nested deeper would not be visited. The ids are dereferenced
    // unchecked, which relies on the reader rejecting a node without an id. The root has no id and
    // is therefore not passed to f.
    for (const auto& section : root.items) {
      f(section, *section.id);
      for (const auto& item : section.items) f(item, *section.id + "/" + *item.id);
    }
  }
  // Only the inner entry is tested with isTable(). The outer value is taken to be a table already,
  // so `table` has to name one that the default inventory holds, such as "consumables".
  bool hasRecord(const char* table, const std::string& key) const {
    return inventory.get(std::string(table)).asTable().get(key).isTable();
  }
};

void requirePicture(Problems& out, const std::string& where, const std::string& path) {
  const nlohmann::json& sizes = modules().require("graphics_localized.en.graphics.metadata").at("images");
  const auto dot = path.rfind('.');
  for (const std::string& file : {path, path.substr(0, dot) + "@2" + path.substr(dot)}) {
    // A missing file is reported without also reporting its size row, so each file yields at most
    // one problem.
    if (!fs::is_regular_file(fs::path(DOGRUN_RES_DIR) / "graphics_localized" / "en" / file))
      out.push_back(where + ": no picture " + file);
    else if (!sizes.contains(file))
      out.push_back(where + ": no size row for " + file);
  }
}

// Goes one way, from catalogue record to shop row; a row that no record refers to is not reported.
// A record without "petShopItemId" makes at() throw, which fails the test as well.
void requireIdsHaveRows(Problems& out, const Shipped& s, const char* catalogue, const char* section) {
  for (const auto& record : modules().require(catalogue)) {
    const std::string id = record.at("petShopItemId").get<std::string>();
    const auto price = petShopPrice(s.root, section, id);
    // Tests whether a price is present, not its value, so a free item priced at 0 counts as having
    // a row.
    if (!price) out.push_back(std::string(catalogue) + ": " + id + " has no row in \"" + section + "\"");
  }
}

// One rule about the shipped data. `check` appends a line for each violation and leaves the list
// untouched when the rule holds; `name` is put in front of each line when it is reported.
struct Invariant {
  const char* name;
  std::function<void(const Shipped&, Problems&)> check;
};

const Invariant kInvariants[] = {
    {"the top level holds the three sections the window shows, themes first",
     [](const Shipped& s, Problems& out) {
       std::vector<std::string> ids;
       for (const auto& n : s.root.items) {
         ids.push_back(*n.id);
         if (n.itemType != PetShopItemType::SECTION) out.push_back(*n.id + " is not a section");
       }
       // The size is compared first, so ids[0] is never read from an empty list. With exactly
       // three ids, equality of the sets also rules out a repeated one. Only "themes" has a fixed
       // place; "pets" and "extras" may come in either order.
       if (ids.size() != 3 || ids[0] != "themes" ||
           std::set<std::string>(ids.begin(), ids.end()) != std::set<std::string>{"themes", "pets", "extras"})
         out.push_back("top level is not themes, pets, extras");
     }},
    {"ids are unique per level",
     [](const Shipped& s, Problems& out) {
       // The set is created anew for each call, so the same id may occur in two different
       // sections. Within one level a repeated id would leave the later node unreachable, because
       // lookups return the first match.
       auto unique = [&](const std::vector<PetShopItemConfig>& items, const std::string& level) {
         std::set<std::string> seen;
         for (const auto& n : items)
           if (!seen.insert(*n.id).second) out.push_back(level + ": " + *n.id + " twice");
       };
       unique(s.root.items, "top level");
       for (const auto& section : s.root.items) unique(section.items, *section.id);
     }},
    {"every dog and theme record's petShopItemId has a row",
     [](const Shipped& s, Problems& out) {
       requireIdsHaveRows(out, s, "dogs", kPetShopPetsSection);
       requireIdsHaveRows(out, s, "themes", kPetShopThemesSection);
     }},
    {"sections hold their own kinds: dogs and themes non-consumable, packs consumable",
     [](const Shipped& s, Problems& out) {
       for (const auto& section : s.root.items) {
         // Every section other than the extras is expected to hold non-consumables, so a new
         // section of consumables needs its own case here.
         const int kind =
             *section.id == kPetShopExtrasSection ? PetShopItemType::CONSUMABLE : PetShopItemType::NON_CONSUMABLE;
         for (const auto& n : section.items)
           if (n.itemType != kind) out.push_back(*n.id + " has kind " + std::to_string(n.itemType));
       }
     }},
    {"every non-consumable has a lock in the default inventory; the free ones start unlocked",
     [](const Shipped& s, Problems& out) {
       s.each([&](const PetShopItemConfig& n, const std::string& where) {
         // Sections and consumables are skipped, since each() passes nodes of all kinds.
         if (n.itemType != PetShopItemType::NON_CONSUMABLE) return;
         // Returns before the chain of asTable() calls below, which needs the record to be a
         // table.
         if (!s.hasRecord("nonConsumables", *n.id)) return out.push_back(where + ": no lock");
         const bool locked = s.inventory.get(std::string("nonConsumables"))
                                 .asTable()
                                 .get(*n.id)
                                 .asTable()
                                 .get(std::string("locked"))
                                 .asBool();
         // Checks one direction only: an item at 0 stars, such as theme_shanghai, must start
         // unlocked, while a priced item that starts unlocked is not reported.
         if (n.priceStars == 0 && locked) out.push_back(where + ": free but locked by default");
       });
     }},
    {"every consumable has its count in the default inventory and a store title in both languages",
     [](const Shipped& s, Problems& out) {
       s.each([&](const PetShopItemConfig& n, const std::string& where) {
         if (n.itemType != PetShopItemType::CONSUMABLE) return;
         // The count is looked up under consumableId, not under the node's own id: the three
         // teleport packs all add to the single record "teleports". The store title below goes by
         // the node's id, so each pack needs its own.
         if (!s.hasRecord("consumables", n.consumableId)) out.push_back(where + ": no count " + n.consumableId);
         for (const char* lang : {"en", "de"}) {
           const nlohmann::json& store =
               modules().require(std::string("graphics_localized.") + lang + ".setup").at("store");
           // A missing title falls back to a null value, which is not a string and so is reported
           // like a title of the wrong type.
           if (!store.contains(*n.id) || !store.at(*n.id).value("title", nlohmann::json()).is_string())
             out.push_back(where + ": no " + lang + " store title");
         }
       });
     }},
    {"the teleport packs add 5, 20 and 100 teleports",
     [](const Shipped& s, Problems& out) {
       const auto* extras = findPetShopItem(s.root.items, kPetShopExtrasSection);
       if (!extras) return out.push_back("no extras");
       const std::pair<const char*, int> packs[] = {
           {"extra_teleport5", 5}, {"extra_teleport20", 20}, {"extra_teleport100", 100}};
       // Three items in total plus the three distinct ids found below leave no room for a fourth
       // pack or a stray one.
       if (extras->items.size() != 3) out.push_back("extras does not hold three packs");
       for (const auto& [id, count] : packs) {
         const auto* pack = findPetShopItem(extras->items, id);
         if (!pack || pack->consumableId != "teleports" || pack->consumableCount != count)
           out.push_back(std::string(id) + " is not a pack of " + std::to_string(count) + " teleports");
       }
     }},
    {"prices are never negative",
     [](const Shipped& s, Problems& out) {
       s.each([&](const PetShopItemConfig& n, const std::string& where) {
         if (n.priceStars < 0) out.push_back(where + ": negative price");
       });
     }},
    {"every picture is generated at both resolutions with its size row",
     [](const Shipped& s, Problems& out) {
       s.each([&](const PetShopItemConfig& n, const std::string& where) {
         const auto& g = n.graphics;
         // An empty path means the node has no such picture, which is allowed, so only paths that
         // are set are checked.
         for (const std::string* p : {&g.bg, &g.content, &g.label, &g.badge, &g.unlock, &g.unlocked, &g.price})
           if (!p->empty()) requirePicture(out, where, *p);
         if (g.tooltip) {
           for (const std::string* p :
                {&g.tooltip->config.bgImage, &g.tooltip->config.headline, &g.tooltip->config.text,
                 &g.tooltip->questionMark, &g.tooltip->questionMarkSel})
             if (!p->empty()) requirePicture(out, where, *p);
           const auto& a = g.tooltip->questionMarkInteractiveArea;
           // The area must have a size and lie inside a slot of 150 by 250. The far edges are
           // inclusive: x 100 with width 50 reaches 150 and passes, while width 51 is reported.
           if (a.width <= 0 || a.height <= 0 || a.x < 0 || a.y < 0 || a.x + a.width > 150 || a.y + a.height > 250)
             out.push_back(where + ": question-mark area outside the slot");
         }
       });
     }},
};

// Loads the data once for all rules. ADD_FAILURE does not stop the test, so a single run lists the
// problems of every rule.
TEST(PetShopItemTree, ShippedDataHoldsEveryInvariant) {
  const Shipped shipped;
  for (const Invariant& inv : kInvariants) {
    Problems problems;
    inv.check(shipped, problems);
    for (const auto& p : problems) ADD_FAILURE() << inv.name << ": " << p;
  }
}

TEST(PetShopItemTree, ThemesRowsAsListed) {
  const PetShopItemConfig root = loadPetShopItems(modules());
  const std::pair<const char*, int> rows[] = {{"theme_shanghai", 0},     {"theme_medieval", 1000},
                                              {"theme_mountains", 5000}, {"theme_night", 15000},
                                              {"theme_space", 40000},    {"theme_train", 90000}};
  const auto* themes = findPetShopItem(root.items, "themes");
  ASSERT_NE(themes, nullptr);
  // Has to be fatal, because the loop and the two picture checks below index the items by
  // position.
  ASSERT_EQ(themes->items.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(*themes->items[i].id, rows[i].first);
    EXPECT_EQ(themes->items[i].priceStars, rows[i].second);
  }
  // Picture names do not follow the ids: theme_mountains at index 2 uses item_alpine.png and
  // theme_train at index 5 uses item_pacific.png.
  EXPECT_EQ(themes->items[2].graphics.content, "graphics/petShopScreen/items/themes/item_alpine.png");
  EXPECT_EQ(themes->items[5].graphics.content, "graphics/petShopScreen/items/themes/item_pacific.png");
}

// A consumable that the reader accepts. Each call parses a new copy, so a test can spoil its own
// without affecting another.
nlohmann::json pack() {
  return nlohmann::json::parse(R"({"id": "p", "itemType": 3, "priceStars": 10, "consumableId": "teleports",
    "consumableCount": 5, "graphics": {"bg": "b", "content": "c", "price": "t"}})");
}

// Wraps the item in a single section "s" under a root without an id. The explicit array() calls
// matter, because bare braces around one json value may copy that value instead of making a list
// of one.
nlohmann::json tree(nlohmann::json item) {
  nlohmann::json section = {{"id", "s"},
                            {"itemType", 1},
                            {"items", nlohmann::json::array({item})},
                            {"graphics", {{"bg", "b"}, {"content", "c"}, {"label", "l"}, {"badge", "g"}}}};
  return {{"items", nlohmann::json::array({section})}};
}

TEST(PetShopItemTree, ReaderRejectsMalformedNodesNamingThem) {
  // Each case damages one thing in an otherwise valid pack, so a rejection can only come from that
  // change.
  const std::vector<std::pair<const char*, std::function<void(nlohmann::json&)>>> cases = {
      {"negative price", [](nlohmann::json& n) { n["priceStars"] = -1; }},
      {"fractional price", [](nlohmann::json& n) { n["priceStars"] = 1.5; }},
      {"no consumable id", [](nlohmann::json& n) { n.erase("consumableId"); }},
      {"no count", [](nlohmann::json& n) { n.erase("consumableCount"); }},
      {"no price picture", [](nlohmann::json& n) { n["graphics"].erase("price"); }},
      {"tooltip without its question mark",
       [](nlohmann::json& n) { n["graphics"]["tooltip"] = nlohmann::json::object(); }},
      {"no id", [](nlohmann::json& n) { n.erase("id"); }},
  };
  for (const auto& [name, spoil] : cases) {
    nlohmann::json item = pack();
    spoil(item);
    try {
      (void)readPetShopItems(tree(item));
      ADD_FAILURE() << name << ": accepted";
    } catch (const platform::ContractError& e) {
      // The path in the message counts from 1, so the only item of the only section is
      // items[1].items[1]. It goes by position, which is why a node without an id can still be
      // named.
      EXPECT_NE(std::string(e.what()).find("petShop.items[1].items[1]"), std::string::npos)
          << name << ": " << e.what();
    }
  }
  // A root with no sections and a root that is an array instead of an object are both refused.
  EXPECT_THROW((void)readPetShopItems(nlohmann::json{{"items", nlohmann::json::array()}}),
               platform::ContractError);
  EXPECT_THROW((void)readPetShopItems(nlohmann::json::array()), platform::ContractError);
}

// The tooltip is gathered from several keys: its texts and pictures come from the "tooltip"
// object, while the question mark's two pictures and its area lie beside it in "graphics".
TEST(PetShopItemTree, ReaderKeepsTooltipsAndNodesOfOtherKinds) {
  nlohmann::json item = pack();
  item["graphics"]["tooltip"] = {{"headline", "h"}};
  item["graphics"]["questionMark"] = "q";
  item["graphics"]["questionMarkSel"] = "qs";
  item["graphics"]["questionMarkInteractiveArea"] = {{"x", 1}, {"y", 2}, {"width", 3}, {"height", 4}};
  nlohmann::json t = tree(item);
  // A node of a kind other than 1, 2 or 3 is kept even without graphics or a price, and its
  // itemType stays as read.
  t["items"][0]["items"].push_back({{"id", "odd"}, {"itemType", 7}});
  const PetShopItemConfig root = readPetShopItems(t);
  const auto& tip = root.items[0].items[0].graphics.tooltip;
  ASSERT_TRUE(tip.has_value());
  EXPECT_EQ(tip->config.headline, "h");
  EXPECT_EQ(tip->config.bgImage, "") << "an absent key leaves its picture out";
  EXPECT_EQ(tip->questionMarkInteractiveArea, (vandrel::Rect{1, 2, 3, 4}));
  EXPECT_EQ(root.items[0].items[1].itemType, 7);
  EXPECT_FALSE(root.id.has_value());
}

// Section "s" holds "p" at 10, "p" again at 99, and "odd"; a second section "s" starts with "p" at
// 42. The lookup has to give 10, the first item of the first section.
TEST(PetShopItemTree, LookupsTakeTheFirstMatchAndPriceOnlyWhatIsSold) {
  nlohmann::json second = pack();
  second["priceStars"] = 99;
  nlohmann::json t = tree(pack());
  t["items"][0]["items"].push_back(second);
  t["items"][0]["items"].push_back({{"id", "odd"}, {"itemType", 7}});
  // Appends a full copy, so setting 42 in it leaves the first section's price at 10.
  t["items"].push_back(t["items"][0]);
  t["items"][1]["items"][0]["priceStars"] = 42;
  const PetShopItemConfig root = readPetShopItems(t);
  EXPECT_EQ(petShopPrice(root, "s", "p"), 10);
  // The node exists but is of no kind that is sold, so it gives no price, just like a missing item
  // or section.
  EXPECT_EQ(petShopPrice(root, "s", "odd"), std::nullopt);
  EXPECT_EQ(petShopPrice(root, "s", "missing"), std::nullopt);
  EXPECT_EQ(petShopPrice(root, "missing", "p"), std::nullopt);
  // Compares addresses: the result points into the vector passed in, not to a copy, so it is
  // usable only while that tree lives unchanged.
  EXPECT_EQ(findPetShopItem(root.items, "s"), &root.items[0]);
  EXPECT_EQ(findPetShopItem(root.items, ""), nullptr);
}

}  // namespace
}  // namespace game
