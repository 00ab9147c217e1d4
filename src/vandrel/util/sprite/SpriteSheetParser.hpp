#pragma once
// The util package's sheet reader: plain platform sprites and animated sprites out of one sheet. The
// module name comes first. Names and prefixes not in the table give nullptr.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sprite.hpp"
#include "platform/sprite_set.hpp"
#include "platform/sprite_sheet.hpp"

namespace vandrel::util {

class SpriteSheetParser final {
 public:
  SpriteSheetParser(const std::string& moduleName, std::string imagePath);
  ~SpriteSheetParser();
  SpriteSheetParser(const SpriteSheetParser&) = delete;
  SpriteSheetParser& operator=(const SpriteSheetParser&) = delete;

  // A sprite on the frame, sized to its untrimmed frame.
  [[nodiscard]] std::shared_ptr<platform::Sprite> getImage(const std::string& name) const;
  [[nodiscard]] std::shared_ptr<platform::Sprite> getSprite(const std::string& name) const {
    return getImage(name);
  }
  // The prefix's frames, from its first to its last, as one sequence named by it.
  [[nodiscard]] std::shared_ptr<platform::Sprite> getAnimatedSprite(const std::string& prefix, double timeMs,
                                                                    int loop) const;
  // Releases the sheet and forgets the table.
  void dispose();

 private:
  std::shared_ptr<platform::SpriteSheet> sheet_;
  std::shared_ptr<platform::SpriteSet> allFrames_;
  std::unordered_map<std::string, int> indexOf_;
  std::vector<std::string> prefixes_;
};

}  // namespace vandrel::util
