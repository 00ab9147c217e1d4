#pragma once
// A card of the theme carousel: the theme's picture (placed off centre when the record says so), and the lock
// overlay while the theme is locked.
#include <memory>
#include <string>

#include "game/ThemeAttributes.hpp"
#include "gui/SelectorItem.hpp"

namespace game {

class ThemeSelector;

class ThemeSelectorItem final : public SelectorItem {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kUnlockPicture = "graphics/themeSelection/unlockBtn.png";

  // The owner is kept and never called.
  static std::shared_ptr<ThemeSelectorItem> create(ThemeAttributes record, std::weak_ptr<ThemeSelector> owner,
                                                   bool locked);
  ThemeSelectorItem(Token, ThemeAttributes record, std::weak_ptr<ThemeSelector> owner);

  [[nodiscard]] const ThemeAttributes& getThemeAttributes() const { return record_; }
  [[nodiscard]] const std::string& petShopItemId() const override { return record_.petShopItemId; }

 private:
  ThemeAttributes record_;
  std::weak_ptr<ThemeSelector> owner_;
};

}  // namespace game
