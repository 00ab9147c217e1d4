#pragma once
// Serves the track's pictures: loads each sprite sheet of the theme once per run at the resolution in use,
// makes still sprites of single frames and gives each frame's centre offset and size in content units.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/TrackConfig.hpp"
#include "platform/handle.hpp"
#include "platform/types.hpp"

namespace platform {
class Sprite;
class SpriteSet;
class SpriteSheet;
}  // namespace platform

namespace game {

struct TrackSprite {
  std::shared_ptr<platform::Sprite> sprite;  // none for an absent frame or one the sheet lacks
  platform::Point offset;                    // the frame's centre from its top-left corner
  platform::Size size;
};

class TrackSpriteLoader final {
 public:
  // The settings `graphics` (make pictures) and `outline` (draw the collision boxes) of the run.
  explicit TrackSpriteLoader(bool graphics = true, bool outline = false)
      : graphics_(graphics), outline_(outline) {}
  TrackSpriteLoader(const TrackSpriteLoader&) = delete;
  TrackSpriteLoader& operator=(const TrackSpriteLoader&) = delete;

  TrackSprite getSprite(const std::optional<std::string>& frame, const std::string& folder,
                        const std::string& baseName, const std::string& extension);
  // Loads the sheet of every primitive object with a complete sheet reference. With graphics, the sheets'
  // pictures are decoded now too (behind the loading screen), and asked for every frame from then on, so that
  // the renderer keeps them for the run: the first obstacle of a run would otherwise decode a large picture in
  // the frame it comes into view.
  void preloadGraphics(const std::map<std::string, TrackObjectDef>& objects);
  // Frees each such sheet that is loaded, once; its picture is no longer kept.
  void disposeGraphics(const std::map<std::string, TrackObjectDef>& objects);

  [[nodiscard]] std::size_t loadedSheets() const { return cache_.size(); }
  [[nodiscard]] bool graphics() const { return graphics_; }
  [[nodiscard]] bool outline() const { return outline_; }

 private:
  struct Record {
    std::shared_ptr<platform::SpriteSet> spriteSet;
    std::map<std::string, platform::Point> spriteGraphicsOffset;
    std::map<std::string, platform::Size> spriteSourceSize;
  };
  Record& load(const std::string& folder, const std::string& baseName, const std::string& extension);
  static std::string dataName(const std::string& folder, const std::string& baseName);

  bool graphics_;
  bool outline_;
  std::map<std::string, std::shared_ptr<platform::SpriteSheet>> cache_;
  std::map<std::string, Record> records_;
  std::vector<std::string> keptPictures_;
  platform::Handle keeping_;  // the per-frame request that keeps them
};

}  // namespace game
