#pragma once
// A card of the dog carousel: the dog's picture and name picture, and the lock overlay while the dog is locked.
#include <memory>
#include <string>

#include "game/DogAttributes.hpp"
#include "gui/SelectorItem.hpp"

namespace game {

class DogSelector;

class DogSelectorItem final : public SelectorItem {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kUnlockPicture = "graphics/dogSelection/unlockBtn.png";
  // The name picture is the ribbon alone, centred across the card at its foot, below a locked card's price tag.
  static constexpr double kNameY = 86;

  // The owner is kept and never called.
  static std::shared_ptr<DogSelectorItem> create(DogAttributes record, std::weak_ptr<DogSelector> owner,
                                                 bool locked);
  DogSelectorItem(Token, DogAttributes record, std::weak_ptr<DogSelector> owner);

  [[nodiscard]] const DogAttributes& getDogAttributes() const { return record_; }
  [[nodiscard]] const std::string& petShopItemId() const override { return record_.petShopItemId; }

 private:
  DogAttributes record_;
  std::weak_ptr<DogSelector> owner_;
};

}  // namespace game
