#pragma once

namespace game::PetShopItemType {

inline constexpr int SECTION = 1;         // a section that holds further items
inline constexpr int NON_CONSUMABLE = 2;  // a dog or a theme, unlocked once with stars
inline constexpr int CONSUMABLE = 3;      // a pack that adds to a consumable's stock

}  // namespace game::PetShopItemType
