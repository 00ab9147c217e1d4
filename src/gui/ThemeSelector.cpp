/*
 * Builds the carousel's cards from the theme catalogue and carries out a choice. The base class
 * hands the chosen card to choose, which passes its record to selectTheme, and that updates the
 * session and changes the screen.
 */
#include "gui/ThemeSelector.hpp"

#include <optional>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "petShop/PetShopItemConfig.hpp"
#include "petShop/PetShopState.hpp"
#include "screens/ScreenController.hpp"

namespace game {

std::shared_ptr<ThemeSelector> ThemeSelector::create() {
  auto selector = std::make_shared<ThemeSelector>(Token{});
  std::vector<std::shared_ptr<SelectorItem>> items;
  std::optional<int> stored;
  for (const ThemeAttributes& theme : themes()) {
    const bool locked = AppController::petShopState->isNonConsumableLocked(theme.petShopItemId);
    items.push_back(ThemeSelectorItem::create(theme, selector, locked));
    // Taken after the push, so the position counts from 1: a match on the first theme gives 1.
    // With no match it stays empty.
    if (theme.id == Session::selectedTheme) stored = static_cast<int>(items.size());
  }
  selector->build(std::move(items), stored);
  return selector;
}

ThemeSelector::ThemeSelector(Token) : Selector(kStep, kPetShopThemesSection) {}

void ThemeSelector::choose(const SelectorItem& item) {
  // The cast holds because create fills the carousel with ThemeSelectorItem cards only.
  selectTheme(static_cast<const ThemeSelectorItem&>(item).getThemeAttributes());
}

void ThemeSelector::selectTheme(const ThemeAttributes& theme) {
  Session::selectedTheme = theme.id;
  // The menu shows this theme's background from now on.
  Session::homePageTheme = theme.id;
  // Both ids must be set before this call, and the session is stored before the screen changes.
  Session::storeSession();
  AppController::screenController->gameScreen();
}

}  // namespace game
