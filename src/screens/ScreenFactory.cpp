#include "screens/ScreenFactory.hpp"

#include "screens/GameScreen.hpp"
#include "screens/InfoScreen.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/PlaceholderScreen.hpp"
#include "screens/SelectDogScreen.hpp"
#include "screens/SelectThemeScreen.hpp"

namespace game::ScreenFactory {

std::shared_ptr<IScreen> create(ScreenName name) {
  // Each screen takes its own line here as it is built; until then a plain screen stands in for it.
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
    default:
      break;
  }
  return PlaceholderScreen::create(name);
}

}  // namespace game::ScreenFactory
