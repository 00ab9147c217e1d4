#pragma once
// The run's sprite sheets at the resolution in use: the "@2" sheets, drawn at half scale, from a content scale
// of 0.5 content units per pixel or less.
#include <memory>
#include <string>

namespace platform {
class SpriteSheet;
}

namespace game::SpriteSheets {

// "@2" or "".
std::string getSuffix();
// The x and y scale of sprites cut from the chosen sheet (equal): 0.5 with "@2", else 1.
double getScale();
// The sheet `root` + `name` + suffix + "." + `extension` with the frame table of the data module named by the
// root with "/" as ".", the name and the suffix.
std::shared_ptr<platform::SpriteSheet> loadScaledSpriteSheet(const std::string& root, const std::string& name,
                                                             const std::string& extension);

}  // namespace game::SpriteSheets
