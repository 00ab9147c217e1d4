#pragma once
// The dog carousel: one card per record of the dog catalogue, 280 units apart, starting at the stored dog.
// Choosing a dog stores it in the session record and opens the theme selection.
#include <memory>

#include "game/DogAttributes.hpp"
#include "gui/DogSelectorItem.hpp"
#include "gui/Selector.hpp"

namespace game {

class DogSelector final : public Selector {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr double kStep = 280;

  static std::shared_ptr<DogSelector> create();
  explicit DogSelector(Token);

  void selectDog(const DogAttributes& dog);

 private:
  void choose(const SelectorItem& item) override;
};

}  // namespace game
