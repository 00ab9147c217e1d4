#include "gui/dialogs/WindowController.hpp"

namespace game {

std::shared_ptr<WindowController> WindowController::create() { return std::make_shared<WindowController>(); }

}  // namespace game
