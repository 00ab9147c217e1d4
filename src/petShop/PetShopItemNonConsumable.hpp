#pragma once
// A dog or a theme in the shop: its picture with the price tag while it is locked, the unlocked mark once
// bought. Selecting a locked one asks to unlock it for stars (or says there are not enough).
#include <memory>
#include <string>

#include "petShop/PetShopItem.hpp"

namespace game {

class PetShopItemNonConsumable final : public PetShopItem {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<PetShopItemNonConsumable> create(std::shared_ptr<const PetShopItemConfig> node,
                                                          std::weak_ptr<PetShop> browser);
  PetShopItemNonConsumable(Token, std::shared_ptr<const PetShopItemConfig> node, std::weak_ptr<PetShop> browser);

  void touchDown(double x, double y) override;
  void cancelTouchDown() override;
  void select(double x, double y) override;

  [[nodiscard]] bool isLocked() const { return locked_; }
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& unlockedMark() const { return unlocked_; }

 private:
  void showLockState();

  bool locked_ = true;
  std::shared_ptr<platform::DisplayObject> priceTag_;
  std::shared_ptr<platform::Text> priceText_;
  std::shared_ptr<platform::DisplayObject> unlocked_;
};

}  // namespace game
