#pragma once
// The sprites of one sheet: its frame table, the platform sheet over its image, a set over all its frames
// with a one-frame sequence per frame named by the frame's name, and the frames' names and prefixes.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sprite_set.hpp"
#include "platform/sprite_sheet.hpp"
#include "vandrel/geom/Size2D.hpp"
#include "vandrel/graphics/Sprite.hpp"

namespace vandrel {

class SpriteSheetParser final {
 public:
  // Reads the module's frame table; the image path is relative to the resource root.
  SpriteSheetParser(std::string imagePath, const std::string& moduleName);
  ~SpriteSheetParser();
  SpriteSheetParser(const SpriteSheetParser&) = delete;
  SpriteSheetParser& operator=(const SpriteSheetParser&) = delete;

  // A sprite of the frame, on it, in a wrapper of its untrimmed size; nullptr for a name not in the table.
  [[nodiscard]] std::shared_ptr<Sprite> getSprite(const std::string& name) const;
  // The frames of the prefix as one sequence named by it, from the prefix's first frame (shifted by
  // firstFrame - 1 when given) over frameCount frames when given, else to the prefix's last frame; the range may
  // run on into the frames that follow, and it ends at the table's last frame. nullptr when no frame has the
  // prefix.
  [[nodiscard]] std::shared_ptr<Sprite> getAnimatedSprite(const std::string& prefix, double timeMs, int loop,
                                                          std::optional<int> firstFrame = std::nullopt,
                                                          std::optional<int> frameCount = std::nullopt) const;
  [[nodiscard]] std::optional<Size2D> getSpriteImageSize(const std::string& name) const;
  // Releases the sheet (its sprites draw nothing from then on) and forgets the table.
  void dispose();

  [[nodiscard]] const std::shared_ptr<platform::SpriteSheet>& sheet() const { return sheet_; }

 private:
  std::shared_ptr<platform::SpriteSheet> sheet_;
  std::shared_ptr<platform::SpriteSet> allFrames_;
  std::unordered_map<std::string, int> indexOf_;  // frame name -> 1-based index
  std::vector<std::string> prefixes_;             // per frame, in table order
};

}  // namespace vandrel
