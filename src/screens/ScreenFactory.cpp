#include "screens/ScreenFactory.hpp"

#include "screens/PetShopScreen.hpp"
#include "screens/PlaceholderScreen.hpp"

namespace game::ScreenFactory {

std::shared_ptr<IScreen> create(ScreenName name) {
  // Each screen takes its own line here as it is built; until then a plain screen stands in for it.
  if (name == ScreenName::PetShopScreen) return PetShopScreen::create();
  return PlaceholderScreen::create(name);
}

}  // namespace game::ScreenFactory
