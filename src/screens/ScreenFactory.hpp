#pragma once
// The one place that maps each screen name to the screen's constructor.
#include <memory>

#include "screens/IScreen.hpp"

namespace game::ScreenFactory {

std::shared_ptr<IScreen> create(ScreenName name);

}  // namespace game::ScreenFactory
