// The inventory's acceptance rules (loadPetShopState without the files): any bytes give the default (no
// content), a damage report (the file is set aside), or an inventory of the right shape: a whole balance in
// 0 .. kMaxCount, a boolean flag for every dog and theme of the default, a whole count in range for every
// consumable. Such an inventory is written and read again with no report and the same values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_checks.hpp"
#include "petShop/PetShopState.hpp"
#include "petShop/PetShopStateDefault.hpp"
#include "vandrel/persistence/TableToXMLFilePersistence.hpp"

namespace {

using fuzzchecks::check;
using vandrel::Table;
using vandrel::Value;

bool inRange(const Value& v) {
  return v.isNumber() && std::floor(v.asNumber()) == v.asNumber() && v.asNumber() >= 0 &&
         v.asNumber() <= game::PetShopState::kMaxCount;
}

void checkShape(const Table& inventory) {
  check(inRange(inventory.get("stars")));
  const Table defaults = game::PetShopStateDefault::create();
  for (const auto& [name, field] : {std::pair{"nonConsumables", "locked"}, std::pair{"consumables", "count"}}) {
    const Value section = inventory.get(name);
    check(section.isTable());
    for (const auto& [id, record] : defaults.get(name).asTable().entries())
      check(!section.asTable().get(id).isNil());
    for (const auto& [id, record] : section.asTable().entries()) {
      check(id.isText() && record.isTable());
      const Value value = record.asTable().get(field);
      check(std::string_view(field) == "locked" ? value.isBool() : inRange(value));
    }
  }
}

bool sameValues(const Table& a, const Table& b) {
  if (!(a.get("stars") == b.get("stars"))) return false;
  for (const auto& [name, field] : {std::pair{"nonConsumables", "locked"}, std::pair{"consumables", "count"}}) {
    const Table x = a.get(name).asTable(), y = b.get(name).asTable();
    if (x.size() != y.size()) return false;
    for (const auto& [id, record] : x.entries()) {
      const Value other = y.get(id);
      if (!other.isTable() || !(record.asTable().get(field) == other.asTable().get(field))) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const game::InventoryRead read = game::PetShopState::readInventory(input);
  check(read.inventory.has_value() != read.damage.has_value() || input.empty());
  check(!(read.damage && !read.fallbacks.empty()));
  if (!read.inventory) return 0;
  checkShape(*read.inventory);

  const game::InventoryRead again =
      game::PetShopState::readInventory(vandrel::TableToXMLFilePersistence::documentFromTable(*read.inventory));
  check(again.inventory && !again.damage && again.fallbacks.empty());
  check(sameValues(*read.inventory, *again.inventory));
  return 0;
}
