#pragma once
// The screens' picture buttons: a framework button made of a normal and a pressed localized picture, named
// after what it does so that code and tests find it, acting on its press (the "selected" phase).
#include <functional>
#include <memory>
#include <string>

#include "platform/handle.hpp"
#include "vandrel/ui/Button.hpp"

namespace game::ScreenButton {

// The pictures come from the application's resource manager.
std::shared_ptr<vandrel::ui::Button> create(const std::string& name, const std::string& picture,
                                            const std::string& pressedPicture);

// Listens for the button's press; the handle stops listening.
[[nodiscard]] platform::Handle onPress(vandrel::ui::Button& button, std::function<void()> pressed);

// Moves the button so that the given corner of its bounds lies at (x, y); `fx`, `fy` are 0 for the left or
// top edge, 1 for the right or bottom edge, 0.5 for the middle. Before the object is inserted.
void place(platform::DisplayObject& object, double fx, double fy, double x, double y);

}  // namespace game::ScreenButton
