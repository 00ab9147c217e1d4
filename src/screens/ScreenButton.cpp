#include "screens/ScreenButton.hpp"

#include "core/AppController.hpp"
#include "localization/ResourceManager.hpp"
#include "vandrel/ui/ButtonEvent.hpp"

namespace game::ScreenButton {

std::shared_ptr<vandrel::ui::Button> create(const std::string& name, const std::string& picture,
                                            const std::string& pressedPicture) {
  const auto& resources = *AppController::resourceManager;
  auto button = vandrel::ui::Button::create(resources.getImage(picture), resources.getImage(pressedPicture));
  button->setName(name);
  return button;
}

platform::Handle onPress(vandrel::ui::Button& button, std::function<void()> pressed) {
  return button.addButtonListener([pressed = std::move(pressed)](const vandrel::ui::ButtonEvent& e) {
    if (e.phase == vandrel::ui::ButtonPhase::Selected) pressed();
  });
}

void place(platform::DisplayObject& object, double fx, double fy, double x, double y) {
  const auto bounds = object.contentBounds();
  if (!bounds) return;
  // Called before the object is inserted (or under untransformed groups): its content bounds are then in its
  // parent's units and its own position moves them one for one.
  const double cornerX = bounds->xMin + fx * (bounds->xMax - bounds->xMin);
  const double cornerY = bounds->yMin + fy * (bounds->yMax - bounds->yMin);
  object.setX(object.x() + x - cornerX);
  object.setY(object.y() + y - cornerY);
}

}  // namespace game::ScreenButton
