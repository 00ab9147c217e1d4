/*
 * Picks the sprite sheet variant for the screen and loads it with its frame table. The suffix and
 * the scale read the display metrics anew on every call, so a sheet and its scale match only while
 * the content scale stays on one side of 0.5.
 */
#include "game/SpriteSheets.hpp"

#include <algorithm>

#include "platform/data_modules.hpp"
#include "platform/display_metrics.hpp"
#include "platform/platform.hpp"
#include "platform/sprite_sheet.hpp"

namespace game::SpriteSheets {

std::string getSuffix() { return platform::current().metrics().contentScaleX <= 0.5 ? "@2" : ""; }

double getScale() { return getSuffix() == "@2" ? 0.5 : 1; }

std::shared_ptr<platform::SpriteSheet> loadScaledSpriteSheet(const std::string& root, const std::string& name,
                                                             const std::string& extension) {
  const std::string suffix = getSuffix();
  std::string module = root;
  // Only the module name is dotted; the picture path keeps its slashes.
  std::replace(module.begin(), module.end(), '/', '.');
  const platform::SpriteSheetData data =
      platform::spriteSheetDataFromJson(platform::current().data().require(module + name + suffix));
  return platform::SpriteSheet::create(root + name + suffix + "." + extension, data);
}

}  // namespace game::SpriteSheets
