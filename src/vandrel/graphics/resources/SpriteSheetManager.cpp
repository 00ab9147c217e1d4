/*
 * Keeps one parser per loaded image path and answers lookups by asking the parsers in turn until
 * one has the frame or prefix. setImageSuffix has to come before the first load, since the helper
 * it builds names the suffixed image and module. Each entry remembers whether it was loaded under
 * the suffixed name, and the getters scale their result only for those entries. The dictionary key
 * is the path as the caller gave it, without the suffix, so the same string unloads the sheet.
 */
#include "vandrel/graphics/resources/SpriteSheetManager.hpp"

#include <algorithm>

#include "platform/contract_error.hpp"
#include "vandrel/core/FrameworkContext.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/graphics/SpriteSheetTables.hpp"
#include "vandrel/graphics/resources/SpriteSheetParser.hpp"

namespace vandrel {

SpriteSheetManager& SpriteSheetManager::getInstance() { return FrameworkContext::instance().spriteSheetManager(); }

SpriteSheetManager::SpriteSheetManager() = default;

SpriteSheetManager::~SpriteSheetManager() {
  // Disposing explicitly releases the platform sheets even where sprites handed out earlier still
  // share them.
  for (const auto& [path, loaded] : sheets_.getValues()) loaded->parser->dispose();
}

void SpriteSheetManager::setImageSuffix(const std::optional<SuffixTable>& suffixes,
                                        const std::optional<SuffixTable>& imageScales) {
  suffixes_ = suffixes;
  helper_.emplace(suffixes, imageScales);
}

bool SpriteSheetManager::loadSpriteSheet(const std::string& path) {
  if (!helper_) throw platform::ContractError(messages::kImageSuffixNotSet);
  const auto dot = path.rfind('.');
  std::string moduleName = dot == std::string::npos ? path : path.substr(0, dot);
  std::replace(moduleName.begin(), moduleName.end(), '/', '.');
  const std::string suffixedImage = *helper_->getPath(path);
  const std::string suffixedModule = *helper_->getPkgPath(moduleName);

  // With an empty suffix both module names are equal, so an existing sheet counts as suffixed; the
  // factor is then 1 and scaling changes nothing.
  const bool suffixed = SpriteSheetTables::exists(suffixedModule);
  const std::string& image = suffixed ? suffixedImage : path;
  const std::string& module = suffixed ? suffixedModule : moduleName;
  if (!suffixed && !SpriteSheetTables::exists(module)) return false;

  // The new parser is complete before the old one is disposed, so when reading the table throws,
  // the sheet loaded earlier stays in use.
  auto loaded = std::make_shared<Loaded>(Loaded{std::make_shared<SpriteSheetParser>(image, module), suffixed});
  if (const auto previous = sheets_.getValue(path, nullptr)) previous->parser->dispose();
  sheets_.setValue(path, loaded);
  return true;
}

bool SpriteSheetManager::unloadSpriteSheet(const std::string& path) {
  const auto loaded = sheets_.getValue(path, nullptr);
  if (!loaded) return false;
  loaded->parser->dispose();
  sheets_.removeValue(path);
  return true;
}

std::shared_ptr<Sprite> SpriteSheetManager::getSprite(const std::string& name) const {
  for (const auto& [path, loaded] : sheets_.getValues()) {
    if (auto sprite = loaded->parser->getSprite(name)) {
      // helper_ is set here: an entry exists only after loadSpriteSheet has checked it, and
      // nothing resets it to empty. The sprite was created by this call, so the factor is applied
      // to it once.
      if (loaded->suffixed) helper_->setupDisplayObject(sprite.get());
      return sprite;
    }
  }
  throw platform::ContractError(messages::noSpriteNamed(name));
}

std::shared_ptr<Sprite> SpriteSheetManager::getAnimatedSprite(const std::string& prefix, double timeMs, int loop,
                                                              std::optional<int> firstFrame,
                                                              std::optional<int> frameCount) const {
  // When several sheets have the prefix, the first one visited supplies the whole animation;
  // frames are not gathered across sheets.
  for (const auto& [path, loaded] : sheets_.getValues()) {
    if (auto sprite = loaded->parser->getAnimatedSprite(prefix, timeMs, loop, firstFrame, frameCount)) {
      if (loaded->suffixed) helper_->setupDisplayObject(sprite.get());
      return sprite;
    }
  }
  throw platform::ContractError(messages::noAnimationPrefix(prefix));
}

Size2D SpriteSheetManager::getSpriteImageSize(const std::string& name) const {
  for (const auto& [path, loaded] : sheets_.getValues()) {
    if (auto size = loaded->parser->getSpriteImageSize(name)) {
      // The size is a local copy, so scaling it in place leaves the sheet's frame data as it was.
      if (loaded->suffixed) helper_->setupSize(&*size);
      return *size;
    }
  }
  throw platform::ContractError(messages::noSpriteNamed(name));
}

}  // namespace vandrel
