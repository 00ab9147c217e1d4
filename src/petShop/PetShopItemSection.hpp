#pragma once
// A section of the shop's section list: its picture and name, and a badge with the count of things still to
// get in it (worked out when the view is built). Selecting it opens the section.
#include <memory>

#include "petShop/PetShopItem.hpp"

namespace game {

class PetShopItemSection final : public PetShopItem {
  struct Token {
    explicit Token() = default;
  };

 public:
  // The badge's count, from the slot's middle.
  static constexpr double kCountX = 41;
  static constexpr double kCountY = 21;

  static std::shared_ptr<PetShopItemSection> create(std::shared_ptr<const PetShopItemConfig> node,
                                                    std::weak_ptr<PetShop> browser);
  PetShopItemSection(Token, std::shared_ptr<const PetShopItemConfig> node, std::weak_ptr<PetShop> browser);

  void touchDown(double x, double y) override;
  void cancelTouchDown() override;
  void select(double x, double y) override;

  // The section's consumables with a count of 0 or less and its dogs and themes still locked.
  [[nodiscard]] static int countThingsToGet(const PetShopItemConfig& section);
  [[nodiscard]] int thingsToGet() const { return thingsToGet_; }

 private:
  int thingsToGet_ = 0;
};

}  // namespace game
