#include "screens/ScreenFactory.hpp"

#include "screens/PlaceholderScreen.hpp"
#include "screens/SelectDogScreen.hpp"
#include "screens/SelectThemeScreen.hpp"

namespace game::ScreenFactory {

std::shared_ptr<IScreen> create(ScreenName name) {
  // Each screen takes its own line here as it is built; until then a plain screen stands in for it.
  if (name == ScreenName::SelectDogScreen) return SelectDogScreen::create();
  if (name == ScreenName::SelectThemeScreen) return SelectThemeScreen::create();
  return PlaceholderScreen::create(name);
}

}  // namespace game::ScreenFactory
