#pragma once
// The second step between the menu and a run: the theme carousel under a framed background, with the back
// button (to the dog selection) as the way back and "play" (or the pet-shop button on a locked theme) as the
// way forward.
#include <memory>

#include "screens/SelectionScreen.hpp"

namespace game {

class SelectThemeScreen final : public SelectionScreen {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<SelectThemeScreen> create();
  explicit SelectThemeScreen(Token) {}

 private:
  void goBack() override;
  void backKeyDown() override;
};

}  // namespace game
