/*
 * Passes a screen name on to the matching class's `create`; nothing is cached here, and the
 * controller asks anew on each switch.
 */
#include "screens/ScreenFactory.hpp"

#include "screens/GameScreen.hpp"
#include "screens/InfoScreen.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/PetShopScreen.hpp"
#include "screens/PlaceholderScreen.hpp"
#include "screens/SelectDogScreen.hpp"
#include "screens/SelectThemeScreen.hpp"

namespace game::ScreenFactory {

std::shared_ptr<IScreen> create(ScreenName name) {
  // There is no default branch, so a compiler that checks enumerations can report a new name
  // without a case.
  switch (name) {
    case ScreenName::MenuScreen:
      return MenuScreen::create();
    case ScreenName::InfoScreen:
      return InfoScreen::create();
    case ScreenName::GameScreen:
      return GameScreen::create();
    case ScreenName::SelectDogScreen:
      return SelectDogScreen::create();
    case ScreenName::SelectThemeScreen:
      return SelectThemeScreen::create();
    case ScreenName::PetShopScreen:
      return PetShopScreen::create();
  }
  return PlaceholderScreen::create(name);  // a name from outside the enumeration
}

}  // namespace game::ScreenFactory
