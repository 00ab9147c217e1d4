#pragma once
// Frame tables and the sprite sheets built from them.
//
// A frame table lists the pictures packed into one sheet image. Its JSON form:
//   {"frames": [{"name": "01_boxer.png",
//                "spriteColorRect": {"x": 0, "y": 0, "width": 150, "height": 100},
//                "textureRect": {"x": 2, "y": 2, "width": 150, "height": 100},
//                "spriteSourceSize": {"width": 150, "height": 100},
//                "spriteTrimmed": false, "textureRotated": false}, ...]}
// Frames are counted from 1 in table order.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform {

// Pixels of the sheet image, or of the untrimmed frame for spriteColorRect.
struct SpriteRect {
  double x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const SpriteRect&, const SpriteRect&) = default;
};

struct SpriteSize {
  double width = 0, height = 0;
  friend bool operator==(const SpriteSize&, const SpriteSize&) = default;
};

struct SpriteFrame {
  std::string name;
  // Where the trimmed picture lies inside its untrimmed frame (same size as textureRect).
  SpriteRect spriteColorRect;
  // Where the trimmed picture lies in the sheet image. For a rotated frame, width and height are the upright
  // picture's: it occupies height × width pixels of the image, turned 90° clockwise.
  SpriteRect textureRect;
  // The untrimmed frame.
  SpriteSize spriteSourceSize;
  bool spriteTrimmed = false;
  bool textureRotated = false;
  friend bool operator==(const SpriteFrame&, const SpriteFrame&) = default;
};

struct SpriteSheetData {
  std::vector<SpriteFrame> frames;
  friend bool operator==(const SpriteSheetData&, const SpriteSheetData&) = default;
};

// Reads the JSON form above; every key of every frame is required. A malformed table is a ContractError whose
// message names the frame and the key.
SpriteSheetData spriteSheetDataFromJson(const nlohmann::json& table);

// One sheet image with its frame table. The image path is relative to the resource root and names the exact
// file the table describes (no "@2" substitution).
class SpriteSheet final {
  struct Key {};

 public:
  static std::shared_ptr<SpriteSheet> create(std::string imagePath, SpriteSheetData data);
  SpriteSheet(Key, std::string imagePath, SpriteSheetData data);

  [[nodiscard]] const std::string& imagePath() const { return imagePath_; }
  [[nodiscard]] int frameCount() const { return static_cast<int>(data_.frames.size()); }
  // 1-based; out of range is a ContractError.
  [[nodiscard]] const SpriteFrame& frame(int index) const;

  // Releases the sheet: sprites made from it draw nothing from now on (they keep their size) and sets can no
  // longer be made over it. The image's texture is then no longer asked for, so the renderer drops it.
  void dispose() { disposed_ = true; }
  [[nodiscard]] bool disposed() const { return disposed_; }

 private:
  std::string imagePath_;
  SpriteSheetData data_;
  bool disposed_ = false;
};

}  // namespace platform
