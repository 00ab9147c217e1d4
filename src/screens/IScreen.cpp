/*
 * Turns a screen name into the text of its enumerator.
 */
#include "screens/IScreen.hpp"

namespace game {

std::string_view screenNameText(ScreenName name) {
  switch (name) {
    case ScreenName::MenuScreen:
      return "MenuScreen";
    case ScreenName::InfoScreen:
      return "InfoScreen";
    case ScreenName::GameScreen:
      return "GameScreen";
    case ScreenName::SelectDogScreen:
      return "SelectDogScreen";
    case ScreenName::SelectThemeScreen:
      return "SelectThemeScreen";
    case ScreenName::PetShopScreen:
      return "PetShopScreen";
  }
  // Reached only by a value outside the enumerators; with no default label, compilers can warn
  // about a missing case.
  return "";
}

}  // namespace game
