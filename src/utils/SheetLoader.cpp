/*
 * Picks between two sets of sprite sheets by the content scale and loads a picture together with
 * its frame data. getSuffix makes the choice, and getScale and loadScaledSpriteSheet follow it, so
 * scale and sheet agree.
 */
#include "utils/SheetLoader.hpp"

#include "platform/data_modules.hpp"
#include "platform/display_metrics.hpp"
#include "platform/platform.hpp"
#include "platform/sprite_sheet.hpp"

namespace game::SheetLoader {

namespace {

std::string dotted(std::string_view path) {
  std::string name(path);
  for (char& c : name) {
    if (c == '/') c = '.';
  }
  return name;
}

}  // namespace

std::string getSuffix() { return platform::current().metrics().contentScaleX <= 0.5 ? "@2" : ""; }

std::pair<double, double> getScale() {
  if (getSuffix() == "@2") return {0.5, 0.5};
  return {1, 1};
}

std::shared_ptr<platform::SpriteSheet> loadScaledSpriteSheet(std::string_view root, std::string_view name,
                                                             std::string_view extension) {
  const std::string suffix = getSuffix();
  const std::string module = dotted(root) + std::string(name) + suffix;
  return platform::SpriteSheet::create(
      std::string(root) + std::string(name) + suffix + "." + std::string(extension),
      platform::current().data().read(module, platform::spriteSheetDataFromJson));
}

}  // namespace game::SheetLoader
