#include "screens/ScreenFactory.hpp"

#include "screens/PlaceholderScreen.hpp"

namespace game::ScreenFactory {

std::shared_ptr<IScreen> create(ScreenName name) {
  // Each screen takes its own line here as it is built; until then a plain screen stands in for it.
  return PlaceholderScreen::create(name);
}

}  // namespace game::ScreenFactory
