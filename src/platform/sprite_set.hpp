#pragma once
// A run of consecutive frames of one sheet, with named animation sequences over them.
#include <memory>
#include <string>
#include <vector>

#include "platform/sprite_sheet.hpp"

namespace platform {

// loop: 0 repeats forever, n > 0 plays n times, -1 goes forward and back once, -2 forward and back forever.
struct SpriteSequence {
  std::string name;    // "" for the set's default sequence
  int startFrame = 1;  // 1-based within the set
  int frameCount = 1;
  double timeMs = 0;  // the whole sequence; 0: one frame per app frame at 60 fps
  int loop = 0;
  friend bool operator==(const SpriteSequence&, const SpriteSequence&) = default;
};

class SpriteSet final {
  struct Key {};

 public:
  // Frames startFrame .. startFrame + frameCount - 1 of the sheet (1-based). The set has a default sequence
  // over all its frames (time 0, looping forever). A range outside the sheet, a null or disposed sheet are
  // ContractErrors.
  static std::shared_ptr<SpriteSet> create(std::shared_ptr<SpriteSheet> sheet, int startFrame, int frameCount);
  SpriteSet(Key, std::shared_ptr<SpriteSheet> sheet, int startFrame, int frameCount);

  // Adds or replaces the sequence of that name. The name must not be empty; the frames must lie within the
  // set, the time must not be negative and loop must be -2 or more (ContractError otherwise). Sprites that
  // already show the sequence keep the old one until they prepare it again.
  void addSequence(std::string name, int startFrame, int frameCount, double timeMs, int loop);
  // "" is the default sequence; nullptr when there is none of that name.
  [[nodiscard]] std::shared_ptr<const SpriteSequence> findSequence(const std::string& name) const;

  [[nodiscard]] const std::shared_ptr<SpriteSheet>& sheet() const { return sheet_; }
  [[nodiscard]] int startFrame() const { return startFrame_; }
  [[nodiscard]] int frameCount() const { return frameCount_; }
  // 1-based within the set.
  [[nodiscard]] const SpriteFrame& frame(int index) const;

 private:
  std::shared_ptr<SpriteSheet> sheet_;
  int startFrame_;
  int frameCount_;
  std::vector<std::shared_ptr<const SpriteSequence>> sequences_;  // the default first
};

}  // namespace platform
