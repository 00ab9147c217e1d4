#pragma once
// The resolution of the run's sprite sheets: the "@2" files when the content is drawn at twice its size or
// more, cut back to content size by a sprite scale of 0.5.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
class SpriteSheet;
}

namespace game::SheetLoader {

// "@2" when the content's horizontal scale (content units per screen pixel) is 0.5 or less, else "".
std::string getSuffix();
// The x and y scale of sprites cut from the chosen sheet: 0.5 with "@2", else 1.
std::pair<double, double> getScale();
// The sheet image root + name + suffix + "." + extension with the frame table of the data module named by the
// root (every "/" a "."), the name and the suffix. ContractError when the table is missing or malformed.
std::shared_ptr<platform::SpriteSheet> loadScaledSpriteSheet(std::string_view root, std::string_view name,
                                                             std::string_view extension);

}  // namespace game::SheetLoader
