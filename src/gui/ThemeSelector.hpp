#pragma once
// The theme carousel: one card per record of the theme catalogue, 300 units apart, starting at the stored
// theme. Choosing a theme stores it, makes it the menu's theme, and opens the game screen.
#include <memory>

#include "game/ThemeAttributes.hpp"
#include "gui/Selector.hpp"
#include "gui/ThemeSelectorItem.hpp"

namespace game {

class ThemeSelector final : public Selector {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr double kStep = 300;

  static std::shared_ptr<ThemeSelector> create();
  explicit ThemeSelector(Token);

  void selectTheme(const ThemeAttributes& theme);

 private:
  void choose(const SelectorItem& item) override;
};

}  // namespace game
