/*
 * Builds one theme card from a catalogue record: the base class gets the look of the lock overlay,
 * the constructor adds the theme's picture, and create sets the lock state last.
 */
#include "gui/ThemeSelectorItem.hpp"

#include <utility>

#include "core/AppController.hpp"
#include "localization/ResourceManager.hpp"
#include "petShop/PetShopItemConfig.hpp"

namespace game {

namespace {

SelectorItem::LockLook themeLook() {
  return {ThemeSelectorItem::kUnlockPicture, 178, 235, 225, kPetShopThemesSection, {73, 200, 248, 252}};
}

}  // namespace

std::shared_ptr<ThemeSelectorItem> ThemeSelectorItem::create(ThemeAttributes record,
                                                             std::weak_ptr<ThemeSelector> owner, bool locked) {
  auto item = std::make_shared<ThemeSelectorItem>(Token{}, std::move(record), std::move(owner));
  item->setLocked(locked, false);
  return item;
}

ThemeSelectorItem::ThemeSelectorItem(Token, ThemeAttributes record, std::weak_ptr<ThemeSelector> owner)
    : SelectorItem(themeLook()), record_(std::move(record)), owner_(std::move(owner)) {
  // Reads record_, since the parameter was moved from in the initializer list.
  auto picture = AppController::resourceManager->getImage(record_.themeSelectorPicture);
  // The offset is optional: without one the picture keeps the x it came with.
  if (record_.themeSelectorPicturePosOffsetX) picture->setX(*record_.themeSelectorPicturePosOffsetX);
  insert(picture);
}

}  // namespace game
