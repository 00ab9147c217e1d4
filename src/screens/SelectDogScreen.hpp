#pragma once
// The first step between the menu and a run: the dog carousel, with the main-menu button as the way back and
// "next" (or the pet-shop button on a locked dog) as the way forward.
#include <memory>

#include "screens/SelectionScreen.hpp"

namespace game {

class SelectDogScreen final : public SelectionScreen {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<SelectDogScreen> create();
  explicit SelectDogScreen(Token) {}

 private:
  void goBack() override;
};

}  // namespace game
