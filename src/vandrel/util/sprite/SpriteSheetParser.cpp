/*
 * Looks up the frames of one sheet by name or by prefix in tables filled once at construction, and
 * makes a sprite for each request. Still images share one sprite set, while each animated sprite
 * gets its own set over the whole sheet. After dispose both tables are empty, so both lookups give
 * nullptr.
 */
#include "vandrel/util/sprite/SpriteSheetParser.hpp"

#include <algorithm>
#include <utility>

#include "vandrel/graphics/SpriteSheetTables.hpp"

namespace vandrel::util {

SpriteSheetParser::SpriteSheetParser(const std::string& moduleName, std::string imagePath) {
  auto indexed = SpriteSheetTables::indexSheet(std::move(imagePath), moduleName);
  sheet_ = std::move(indexed.sheet);
  allFrames_ = std::move(indexed.allFrames);
  indexOf_ = std::move(indexed.indexOf);
  prefixes_ = std::move(indexed.prefixes);
}

SpriteSheetParser::~SpriteSheetParser() = default;

std::shared_ptr<platform::Sprite> SpriteSheetParser::getImage(const std::string& name) const {
  const auto it = indexOf_.find(name);
  if (it == indexOf_.end() || !allFrames_) return nullptr;
  auto sprite = platform::Sprite::create(allFrames_);
  sprite->prepare(name);
  const auto& size = sheet_->frame(it->second).spriteSourceSize;
  sprite->setWidth(size.width);
  sprite->setHeight(size.height);
  return sprite;
}

std::shared_ptr<platform::Sprite> SpriteSheetParser::getAnimatedSprite(const std::string& prefix, double timeMs,
                                                                       int loop) const {
  const auto first = std::find(prefixes_.begin(), prefixes_.end(), prefix);
  if (first == prefixes_.end() || !sheet_ || sheet_->disposed()) return nullptr;
  const int start = static_cast<int>(first - prefixes_.begin()) + 1;
  // Searching backwards gives the 1-based position of the last match: with prefixes a, b, b, c and
  // prefix b, start is 2, end is 3 and the sequence has 2 frames. Frames of another prefix lying
  // between them are included too.
  const int end = static_cast<int>(prefixes_.rend() - std::find(prefixes_.rbegin(), prefixes_.rend(), prefix));
  auto set = platform::SpriteSet::create(sheet_, 1, sheet_->frameCount());
  set->addSequence(prefix, start, end - start + 1, timeMs, loop);
  auto sprite = platform::Sprite::create(std::move(set));
  sprite->prepare(prefix);
  return sprite;
}

void SpriteSheetParser::dispose() {
  if (sheet_) sheet_->dispose();
  sheet_.reset();
  allFrames_.reset();
  indexOf_.clear();
  prefixes_.clear();
}

}  // namespace vandrel::util
