#pragma once
// A pack of a consumable (teleports) in the shop: its picture, its localized title and price, and optionally a
// question mark that opens its help panel. Selecting it elsewhere buys the pack for stars; a pack can be
// bought again and again.
#include <memory>
#include <optional>

#include "petShop/PetShopItem.hpp"
#include "vandrel/geom/Rect.hpp"

namespace game {

class PetShopItemConsumable final : public PetShopItem {
  struct Token {
    explicit Token() = default;
  };

 public:
  // From the slot's middle.
  static constexpr double kTitleY = 40;
  static constexpr double kTitleMaxWidth = 120;

  static std::shared_ptr<PetShopItemConsumable> create(std::shared_ptr<const PetShopItemConfig> node,
                                                       std::weak_ptr<PetShop> browser);
  PetShopItemConsumable(Token, std::shared_ptr<const PetShopItemConfig> node, std::weak_ptr<PetShop> browser);

  // Shows the pressed question mark when the point hits it.
  void touchDown(double x, double y) override;
  void cancelTouchDown() override;
  // Shows the question mark's own picture again wherever the finger lifts; a press that began on the mark acts
  // only when it ends on it.
  void select(double x, double y) override;

  [[nodiscard]] bool hasQuestionMark() const { return questionMark_ != nullptr; }
  // Inside the hit rectangle or on its edge, in slot units.
  [[nodiscard]] bool hitsQuestionMark(double x, double y) const;
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& questionMark() const { return questionMark_; }
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& questionMarkSel() const {
    return questionMarkSel_;
  }

 private:
  std::shared_ptr<platform::DisplayObject> questionMark_;
  std::shared_ptr<platform::DisplayObject> questionMarkSel_;
  vandrel::Rect questionMarkArea_;
  bool pressed_ = false;  // the question mark shows its pressed picture
};

}  // namespace game
