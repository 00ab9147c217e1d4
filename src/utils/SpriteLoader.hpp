#pragma once
// Sprites cut from sprite sheets of one folder at the resolution the screen needs. Each sheet file is loaded
// once (image, frame table, a set over all its frames with one single-frame sequence per frame name) and kept
// until freed.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sprite_sheet.hpp"

namespace platform {
class Group;
class SpriteSet;
}  // namespace platform

namespace game {

inline constexpr const char* kMoreThanOneDot = "Path of file must contain no more than one \".\" character.";
inline constexpr const char* kFileNameNotDefined = "File name not defined.";
inline constexpr const char* kSpriteNameNotDefined = "Sprite name not defined.";

class SpriteLoader final {
 public:
  // A file-name suffix and the scale factor its files are drawn at ("@2" → 2).
  using Suffixes = std::vector<std::pair<std::string, double>>;

  // Picks the suffix whose inverse factor is the smallest value at least the content scale (the smaller of the
  // two axes) and at most 1; "" and scale 1 when none qualifies. `root` is a folder ending in "/" (or "").
  SpriteLoader(const Suffixes& suffixes, std::string root = "");

  // Loads "name.ext" unless it is loaded; ContractError for a name with more than one ".". The base folder is
  // accepted and has no effect: sheets always come from the program's resources.
  void loadFile(const std::string& fileName, std::string_view baseDir = {});
  // A new group, its reference point at its centre, holding a sprite of that frame scaled by the loader's
  // scale, and the frame's record. Loads the file when needed. ContractError (the messages above) for an empty
  // file name, an empty frame name, or a name with more than one "."; an unknown frame is the sprite set's
  // ContractError.
  std::pair<std::shared_ptr<platform::Group>, platform::SpriteFrame> getSprite(const std::string& frameName,
                                                                               const std::string& fileName,
                                                                               std::string_view baseDir = {});
  void freeFile(const std::string& fileName);
  void freeAll();

  [[nodiscard]] const std::string& suffix() const { return suffix_; }
  [[nodiscard]] double scale() const { return scale_; }
  [[nodiscard]] bool isLoaded(const std::string& fileName) const;
  // The image path a file name stands for: root + name + suffix + "." + extension.
  [[nodiscard]] std::string imagePath(const std::string& fileName) const;

 private:
  struct Loaded {
    std::shared_ptr<platform::SpriteSheet> sheet;
    std::shared_ptr<platform::SpriteSet> set;
    std::map<std::string, platform::SpriteFrame, std::less<>> frames;
  };
  struct Name {
    std::string name, extension;  // extension empty when the name has none
    bool hasExtension = false;
  };
  static Name splitName(const std::string& fileName);
  Loaded& load(const std::string& fileName);

  std::string root_;
  std::string modulePrefix_;
  std::string suffix_;
  double scale_ = 1;
  std::map<std::string, Loaded, std::less<>> files_;  // by image path
};

}  // namespace game
