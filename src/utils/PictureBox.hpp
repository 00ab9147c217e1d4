#pragma once
// Where a part of a picture lies on screen.
#include <optional>

#include "platform/display.hpp"

namespace game {

// The screen box (content coordinates) around `box`, given in units from the picture's top-left corner, as the
// picture is placed now; nothing while the picture is in no group.
[[nodiscard]] std::optional<platform::Bounds> pictureBox(const platform::DisplayObject& picture,
                                                         const platform::Bounds& box);

}  // namespace game
