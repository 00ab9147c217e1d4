/*
 * Gives a run of consecutive sheet frames its own 1-based numbering and keeps named sequences over
 * it. Creation checks the sheet and the range before anything is built, so later lookups need only
 * compare an index with the set's own length. Sequences are shared immutable objects: redefining a
 * name swaps the pointer in the list, and holders of the old one go on reading unchanged data.
 */
#include "platform/sprite_set.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

namespace {

std::string range(int start, int count) {
  return std::to_string(start) + ".." + std::to_string(start + count - 1);
}

}  // namespace

std::shared_ptr<SpriteSet> SpriteSet::create(std::shared_ptr<SpriteSheet> sheet, int startFrame, int frameCount) {
  if (!sheet) throw ContractError(errors::kSetWithoutSheet);
  if (sheet->disposed()) throw ContractError(errors::setOverDisposedSheet(sheet->imagePath()));
  // The last test subtracts because startFrame + frameCount could overflow for a huge count. On a
  // 10-frame sheet with startFrame 8, at most 10 - 8 + 1 = 3 frames fit.
  if (startFrame < 1 || frameCount < 1 || frameCount > sheet->frameCount() - startFrame + 1) {
    throw ContractError(
        errors::setFramesOutsideSheet(range(startFrame, frameCount), sheet->imagePath(), sheet->frameCount()));
  }
  return std::make_shared<SpriteSet>(Key{}, std::move(sheet), startFrame, frameCount);
}

SpriteSet::SpriteSet(Key, std::shared_ptr<SpriteSheet> sheet, int startFrame, int frameCount)
    : sheet_(std::move(sheet)), startFrame_(startFrame), frameCount_(frameCount) {
  sequences_.push_back(std::make_shared<const SpriteSequence>(SpriteSequence{"", 1, frameCount, 0, 0}));
}

void SpriteSet::addSequence(std::string name, int startFrame, int frameCount, double timeMs, int loop) {
  if (name.empty()) throw ContractError(errors::kSequenceWithoutName);
  if (startFrame < 1 || frameCount < 1 || frameCount > frameCount_ - startFrame + 1) {
    throw ContractError(errors::sequenceFramesOutsideSet(name, range(startFrame, frameCount), frameCount_));
  }
  // The negated comparison also rejects NaN, which a plain timeMs < 0 would let through.
  if (!(timeMs >= 0) || std::isinf(timeMs)) {
    throw ContractError(errors::sequenceBadTime(name));
  }
  if (loop < -2) throw ContractError(errors::sequenceBadLoop(name));
  auto sequence =
      std::make_shared<const SpriteSequence>(SpriteSequence{name, startFrame, frameCount, timeMs, loop});
  // The default sequence is named "" and empty names were refused above, so this search cannot hit
  // it and it stays first.
  const auto it =
      std::find_if(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s->name == name; });
  if (it != sequences_.end()) {
    *it = std::move(sequence);
  } else {
    sequences_.push_back(std::move(sequence));
  }
}

std::shared_ptr<const SpriteSequence> SpriteSet::findSequence(const std::string& name) const {
  const auto it =
      std::find_if(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s->name == name; });
  return it == sequences_.end() ? nullptr : *it;
}

const SpriteFrame& SpriteSet::frame(int index) const {
  if (index < 1 || index > frameCount_) {
    throw ContractError(errors::setHasNoFrame(index, frameCount_));
  }
  // In a set that starts at sheet frame 5, index 3 becomes 5 + 3 - 1 = 7.
  return sheet_->frame(startFrame_ + index - 1);
}

}  // namespace platform
