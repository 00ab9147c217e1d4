/*
 * Turns a fixed list of ids and locked flags into nested tables, one record per id, and adds the
 * star balance and the teleports' count.
 */
#include "petShop/PetShopStateDefault.hpp"

#include <utility>

namespace game::PetShopStateDefault {

vandrel::Table create() {
  // Shared by all calls and only read; the records are built anew from it, so changing one result
  // leaves the next as listed here.
  static const std::pair<const char*, bool> locks[] = {
      {"pet_jrt", false},        {"pet_corgi", true},      {"pet_collie", true},      {"pet_boxer", true},
      {"theme_shanghai", false}, {"theme_medieval", true}, {"theme_mountains", true}, {"theme_night", true},
      {"theme_space", true},     {"theme_train", true}};
  const vandrel::Table root = vandrel::Table::create();
  root.set("stars", 0);
  const vandrel::Table nonConsumables = root.newTable();
  for (const auto& [id, locked] : locks) {
    const vandrel::Table record = root.newTable();
    record.set("locked", locked);
    nonConsumables.set(id, record);
  }
  root.set("nonConsumables", nonConsumables);
  const vandrel::Table consumables = root.newTable();
  const vandrel::Table teleports = root.newTable();
  teleports.set("count", 5);
  consumables.set("teleports", teleports);
  root.set("consumables", consumables);
  return root;
}

}  // namespace game::PetShopStateDefault
