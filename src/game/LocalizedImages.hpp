#pragma once
// Localized pictures at their content size, from the size table of the language's graphics folder.
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace game::LocalizedImages {

// "graphics_localized/<language>/<path>" at the size its table row gives. A path the table lacks is logged
// ("Error: ...") and drawn as a visible placeholder of 32 × 32.
std::shared_ptr<platform::DisplayObject> image(const std::string& path, const std::string& language = "en");

}  // namespace game::LocalizedImages
