#pragma once
// The dialogs the shop's item views open. By default they are the dialog layer's (looked up when opened);
// a test may put its own in their place.
#include <functional>

#include "game/RunServices.hpp"

namespace game {

struct PetShopDialogs {
  std::function<void(DialogCallback)> reallyUnlock;
  std::function<void(DialogCallback)> notEnoughtStars;
  std::function<void(const ToolTipConfig&)> toolTip;

  // The openers of AppController::windowController.
  static PetShopDialogs windowController();
};

}  // namespace game
