#include "platform/sprite_set.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/contract_error.hpp"

namespace platform {

namespace {

std::string range(int start, int count) {
  return std::to_string(start) + ".." + std::to_string(start + count - 1);
}

}  // namespace

std::shared_ptr<SpriteSet> SpriteSet::create(std::shared_ptr<SpriteSheet> sheet, int startFrame, int frameCount) {
  if (!sheet) throw ContractError("Sprite set needs a sheet");
  if (sheet->disposed()) throw ContractError("Sprite set over the disposed sheet \"" + sheet->imagePath() + "\"");
  if (startFrame < 1 || frameCount < 1 || frameCount > sheet->frameCount() - startFrame + 1) {
    throw ContractError("Sprite set frames " + range(startFrame, frameCount) + " lie outside the sheet \"" +
                        sheet->imagePath() + "\" of " + std::to_string(sheet->frameCount()) + " frames");
  }
  return std::make_shared<SpriteSet>(Key{}, std::move(sheet), startFrame, frameCount);
}

SpriteSet::SpriteSet(Key, std::shared_ptr<SpriteSheet> sheet, int startFrame, int frameCount)
    : sheet_(std::move(sheet)), startFrame_(startFrame), frameCount_(frameCount) {
  sequences_.push_back(std::make_shared<const SpriteSequence>(SpriteSequence{"", 1, frameCount, 0, 0}));
}

void SpriteSet::addSequence(std::string name, int startFrame, int frameCount, double timeMs, int loop) {
  if (name.empty()) throw ContractError("Sprite sequence needs a name");
  if (startFrame < 1 || frameCount < 1 || frameCount > frameCount_ - startFrame + 1) {
    throw ContractError("Sprite sequence \"" + name + "\" frames " + range(startFrame, frameCount) +
                        " lie outside its set of " + std::to_string(frameCount_) + " frames");
  }
  if (!(timeMs >= 0) || std::isinf(timeMs)) {
    throw ContractError("Sprite sequence \"" + name + "\" time must be 0 or more");
  }
  if (loop < -2) throw ContractError("Sprite sequence \"" + name + "\" loop must be -2 or more");
  auto sequence =
      std::make_shared<const SpriteSequence>(SpriteSequence{name, startFrame, frameCount, timeMs, loop});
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
    throw ContractError("Sprite set has no frame " + std::to_string(index) + " (1.." +
                        std::to_string(frameCount_) + ")");
  }
  return sheet_->frame(startFrame_ + index - 1);
}

}  // namespace platform
