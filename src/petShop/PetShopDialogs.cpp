/*
 * Builds the shop's set of dialog openers, each of which looks up the window controller anew when
 * called, so the set may be made before that controller exists and an opener does nothing while
 * there is none.
 */
#include "petShop/PetShopDialogs.hpp"

#include <utility>

#include "core/AppController.hpp"
#include "gui/dialogs/WindowController.hpp"

namespace game {

PetShopDialogs PetShopDialogs::windowController() {
  PetShopDialogs d;
  d.reallyUnlock = [](DialogCallback cb) {
    if (auto w = AppController::windowController) w->reallyUnlockDialog(std::move(cb));
  };
  d.notEnoughtStars = [](DialogCallback cb) {
    if (auto w = AppController::windowController) w->notEnoughtStarsDialog(std::move(cb));
  };
  d.toolTip = [](const ToolTipConfig& config) {
    if (auto w = AppController::windowController) w->toolTipDialog(config, {});
  };
  return d;
}

}  // namespace game
