#pragma once
// The util package's sprite loader: sheets loaded by file name under an image root and a module root, at the
// resolution suffix the display picks from a suffix table, handing out single pictures in display groups.
//
// The suffix: with s the smaller content scale, the entry with the largest factor f such that 1 <= f <= 1 / s;
// the scale factor is 1 / f ("" and 1 when none qualifies). A file name "base.ext" (at most one ".") gives the
// image path imageRoot + base + suffix + ".ext" and the module moduleRoot + base + suffix.
#include <memory>
#include <string>
#include <utility>

#include "platform/display.hpp"
#include "platform/sprite_set.hpp"
#include "platform/sprite_sheet.hpp"
#include "vandrel/graphics/resources/DynamicResolutionHelper.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel::util {

class SpriteLoader final {
 public:
  // suffix -> how many times larger its images are ("@2" -> 2).
  explicit SpriteLoader(SuffixTable suffixes, std::string imageRoot = "", std::string moduleRoot = "");
  // With a given content scale per axis.
  SpriteLoader(SuffixTable suffixes, std::string imageRoot, std::string moduleRoot, double contentScaleX,
               double contentScaleY);
  ~SpriteLoader();
  SpriteLoader(const SpriteLoader&) = delete;
  SpriteLoader& operator=(const SpriteLoader&) = delete;

  // Loads the file's sheet unless its image path is loaded already.
  void loadFile(const std::string& fileName);
  // A group, its reference point at its centre, holding a sprite of the frame scaled by the scale factor, and
  // the frame's record. Loads the file when needed. An unknown sprite name raises a message naming it.
  std::pair<std::shared_ptr<platform::Group>, platform::SpriteFrame> getSprite(const std::string& spriteName,
                                                                               const std::string& fileName);
  void freeFile(const std::string& fileName);
  void freeAll();

  [[nodiscard]] const std::string& suffix() const { return suffix_; }
  [[nodiscard]] double scaleFactor() const { return scaleFactor_; }
  [[nodiscard]] std::string imagePathOf(const std::string& fileName) const;
  [[nodiscard]] std::string moduleNameOf(const std::string& fileName) const;
  [[nodiscard]] bool isLoaded(const std::string& fileName) const;

 private:
  struct Loaded {
    std::shared_ptr<platform::SpriteSheet> sheet;
    std::shared_ptr<platform::SpriteSet> set;
    Dictionary<std::string, int> frameIndex;  // name -> 1-based index
  };

  std::string imageRoot_;
  std::string moduleRoot_;
  std::string suffix_;
  double scaleFactor_ = 1;
  Dictionary<std::string, std::shared_ptr<Loaded>> loaded_;  // by image path
};

}  // namespace vandrel::util
