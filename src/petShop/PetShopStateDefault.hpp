#pragma once
// The initial inventory: 0 stars, 5 teleports, only the first dog and the first theme unlocked.
#include <string>
#include <vector>

#include "vandrel/core/Table.hpp"

namespace game::PetShopStateDefault {

// A new inventory table each call: "stars", "nonConsumables" (id -> {locked}), "consumables" (id -> {count}).
vandrel::Table create();

}  // namespace game::PetShopStateDefault
