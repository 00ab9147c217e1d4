/*
 * Serves sprites and sizes from one indexed sheet. Single frames share the set over all frames and
 * pick their one-frame sequence by name, while each animation gets a set of its own, because its
 * range, time and loop come from the caller. Both kinds wrap a platform sprite together with the
 * untrimmed frame size and the number of frames. After dispose the lookups find nothing and return
 * empty results.
 */
#include "vandrel/graphics/resources/SpriteSheetParser.hpp"

#include <algorithm>
#include <utility>

#include "platform/sprite.hpp"
#include "vandrel/graphics/SpriteSheetTables.hpp"

namespace vandrel {

SpriteSheetParser::SpriteSheetParser(std::string imagePath, const std::string& moduleName) {
  auto indexed = SpriteSheetTables::indexSheet(std::move(imagePath), moduleName);
  sheet_ = std::move(indexed.sheet);
  allFrames_ = std::move(indexed.allFrames);
  indexOf_ = std::move(indexed.indexOf);
  prefixes_ = std::move(indexed.prefixes);
}

SpriteSheetParser::~SpriteSheetParser() = default;

std::shared_ptr<Sprite> SpriteSheetParser::getSprite(const std::string& name) const {
  const auto it = indexOf_.find(name);
  if (it == indexOf_.end() || !allFrames_) return nullptr;
  auto sprite = platform::Sprite::create(allFrames_);
  sprite->prepare(name);
  const auto& size = sheet_->frame(it->second).spriteSourceSize;
  return Sprite::create(std::move(sprite), {size.width, size.height}, 1);
}

std::shared_ptr<Sprite> SpriteSheetParser::getAnimatedSprite(const std::string& prefix, double timeMs, int loop,
                                                             std::optional<int> firstFrame,
                                                             std::optional<int> frameCount) const {
  const auto first = std::find(prefixes_.begin(), prefixes_.end(), prefix);
  if (first == prefixes_.end() || !sheet_ || sheet_->disposed()) return nullptr;
  // Searching from the back gives the 1-based index of the prefix's last frame. For the prefixes
  // walk, run, run, jump and the prefix run, start is 1 + 1 = 2 and last is 4 - 1 = 3. Frames of
  // another prefix lying between the two are part of the range.
  const int last = static_cast<int>(prefixes_.rend() - std::find(prefixes_.rbegin(), prefixes_.rend(), prefix));
  const int tableEnd = sheet_->frameCount();
  int start = static_cast<int>(first - prefixes_.begin()) + 1;
  int end = last;
  if (firstFrame) start += *firstFrame - 1;
  // Counted from the shifted start: in that example firstFrame 2 and frameCount 2 give start 3 and
  // end 4, which takes in the jump frame.
  if (frameCount) end = start + *frameCount - 1;
  // A range past the table's end (or before its start) ends at its last (first) frame.
  start = std::clamp(start, 1, tableEnd);
  // start is clamped first and serves as the lower bound here, so the sequence has at least one
  // frame even for a frameCount of 0. A prefix was found, so the table is not empty and the bounds
  // are in order.
  end = std::clamp(end, start, tableEnd);

  // The set spans the whole table, so its frame numbers equal the table's and start can be used
  // unchanged.
  auto set = platform::SpriteSet::create(sheet_, 1, tableEnd);
  set->addSequence(prefix, start, end - start + 1, timeMs, loop);
  auto sprite = platform::Sprite::create(std::move(set));
  sprite->prepare(prefix);
  const auto& size = sheet_->frame(start).spriteSourceSize;
  return Sprite::create(std::move(sprite), {size.width, size.height}, end - start + 1);
}

std::optional<Size2D> SpriteSheetParser::getSpriteImageSize(const std::string& name) const {
  const auto it = indexOf_.find(name);
  // dispose clears the index, so this return also keeps a disposed parser from reaching the null
  // sheet_ below.
  if (it == indexOf_.end()) return std::nullopt;
  const auto& size = sheet_->frame(it->second).spriteSourceSize;
  return Size2D{size.width, size.height};
}

// The sheet is disposed before the pointer is dropped, since sprites and sets may still share it.
// A second call finds no sheet and does nothing.
void SpriteSheetParser::dispose() {
  if (sheet_) sheet_->dispose();
  sheet_.reset();
  allFrames_.reset();
  indexOf_.clear();
  prefixes_.clear();
}

}  // namespace vandrel
