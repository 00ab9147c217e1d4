#pragma once
// Loads sprite sheets at the resolution the display picks and serves pictures, animations and picture sizes
// by frame name from every loaded sheet. A sheet loaded at the suffixed ("@2") resolution has its sprites and
// sizes scaled by the helper's factor, so a double-size picture shows at its content size.
#include <memory>
#include <optional>
#include <string>

#include "vandrel/geom/Size2D.hpp"
#include "vandrel/graphics/Sprite.hpp"
#include "vandrel/graphics/resources/DynamicResolutionHelper.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel {

class SpriteSheetParser;

class SpriteSheetManager final {
 public:
  // Created on the first call (see FrameworkContext for tests).
  static SpriteSheetManager& getInstance();

  SpriteSheetManager();
  ~SpriteSheetManager();
  SpriteSheetManager(const SpriteSheetManager&) = delete;
  SpriteSheetManager& operator=(const SpriteSheetManager&) = delete;

  void setImageSuffix(const std::optional<SuffixTable>& suffixes, const std::optional<SuffixTable>& imageScales);
  // The sheet whose image is `path` (relative to the resource root, with its extension): its table is the
  // module named by the path without the extension, "/" replaced by "." and the suffix appended when that
  // module exists, else the plain one. False when neither exists. Reloading a path releases its old sheet.
  bool loadSpriteSheet(const std::string& path);
  bool unloadSpriteSheet(const std::string& path);

  // Raise a message naming the frame or prefix when no loaded sheet has it.
  [[nodiscard]] std::shared_ptr<Sprite> getSprite(const std::string& name) const;
  [[nodiscard]] std::shared_ptr<Sprite> getAnimatedSprite(const std::string& prefix, double timeMs, int loop,
                                                          std::optional<int> firstFrame = std::nullopt,
                                                          std::optional<int> frameCount = std::nullopt) const;
  [[nodiscard]] Size2D getSpriteImageSize(const std::string& name) const;

  [[nodiscard]] const std::optional<DynamicResolutionHelper>& resolutionHelper() const { return helper_; }

 private:
  struct Loaded {
    std::shared_ptr<SpriteSheetParser> parser;
    bool suffixed = false;
  };

  std::optional<SuffixTable> suffixes_;
  std::optional<DynamicResolutionHelper> helper_;
  Dictionary<std::string, std::shared_ptr<Loaded>> sheets_;
};

}  // namespace vandrel
