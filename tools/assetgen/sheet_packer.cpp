/*
 * Trims frames to their visible pixels if asked, places them on a page and writes the page image
 * with a table that maps each frame back to its source. The frames are sorted by name first, and
 * the trim, empty and placed vectors share that index, while packing goes through a separate
 * order. The sheet shrinks to the area used, and nothing is written until all frames have a place.
 */
#include "sheet_packer.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "canvas.hpp"
#include "files.hpp"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// The smallest box holding every pixel that is not fully transparent; none for an empty frame.
std::optional<Box> visibleBox(const Canvas& c) {
  // These start values lie outside the picture, so the first visible pixel replaces all four, and
  // maxX stays -1 when there is none.
  int minX = c.width(), minY = c.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < c.height(); ++y) {
    const std::uint32_t* r = c.row(y);
    for (int x = 0; x < c.width(); ++x) {
      if ((r[x] >> 24) != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  if (maxX < 0) return std::nullopt;
  // The bounds are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
  return Box{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// MaxRects bin packing, bottom-left rule, no rotation.
class MaxRects final {
 public:
  MaxRects(int w, int h) { free_.push_back({0, 0, w, h}); }

  bool insert(int w, int h, Box& placed) {
    const Box* best = nullptr;
    long bestTop = 0, bestLeft = 0;
    // The spot whose bottom edge would be nearest the page top wins, then the leftmost: for height
    // 10, free areas at y 0 and y 20 score 10 and 30.
    for (const auto& f : free_) {
      if (w <= f.w && h <= f.h) {
        const long top = f.y + h;
        if (best == nullptr || top < bestTop || (top == bestTop && f.x < bestLeft)) {
          best = &f;
          bestTop = top;
          bestLeft = f.x;
        }
      }
    }
    if (best == nullptr) return false;
    // Copied out before split, which rebuilds free_ and leaves best dangling.
    placed = {best->x, best->y, w, h};
    split(placed);
    return true;
  }

 private:
  // Cuts the used box out of the free rectangles, which may overlap each other. One that it
  // touches is replaced by up to four full-length strips: taking 30 x 20 from the top left corner
  // of 100 x 50 leaves 70 x 50 at 30, 0 and 100 x 30 at 0, 20. Whole strips let a later picture
  // span space that disjoint pieces would divide.
  void split(const Box& used) {
    std::vector<Box> next;
    for (const auto& f : free_) {
      if (used.x >= f.x + f.w || used.x + used.w <= f.x || used.y >= f.y + f.h || used.y + used.h <= f.y) {
        next.push_back(f);
        continue;
      }
      if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
      if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
      if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
      if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    // Drop rectangles contained in others (keep the first of equal ones).
    free_.clear();
    for (std::size_t i = 0; i < next.size(); ++i) {
      bool contained = false;
      for (std::size_t j = 0; j < next.size() && !contained; ++j) {
        if (i == j) continue;
        const Box& a = next[i];
        const Box& b = next[j];
        const bool inside = a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
        const bool equal = a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        // Without the index test, two equal rectangles would each remove the other and their space
        // would be lost.
        if (inside && (!equal || j < i)) contained = true;
      }
      if (!contained) free_.push_back(next[i]);
    }
  }

  std::vector<Box> free_;
};

nlohmann::ordered_json rectJson(int x, int y, int w, int h) {
  nlohmann::ordered_json j;
  j["x"] = x;
  j["y"] = y;
  j["width"] = w;
  j["height"] = h;
  return j;
}

}  // namespace

namespace {

// Repeats a placed picture's outermost pixels once into the padding around it. A frame drawn at a position
// between pixels is sampled half a pixel past its edge; there it finds its own edge again instead of the
// transparent padding, so pictures laid edge to edge (track tiles) show no see-through seam between them.
void extrude(Canvas& sheet, const Box& b) {
  // The side columns come first, so that the rows copied afterwards, b.w + 2 pixels wide, carry
  // the corners along. The box needs a spare pixel on each side, or these writes hit a neighbour
  // or leave the sheet.
  for (int y = b.y; y < b.y + b.h; ++y) {
    std::uint32_t* row = sheet.mutableRow(y);
    row[b.x - 1] = row[b.x];
    row[b.x + b.w] = row[b.x + b.w - 1];
  }
  const std::uint32_t* top = sheet.mutableRow(b.y);
  const std::uint32_t* bottom = sheet.mutableRow(b.y + b.h - 1);
  std::memcpy(sheet.mutableRow(b.y - 1) + b.x - 1, top + b.x - 1, static_cast<std::size_t>(b.w + 2) * 4);
  std::memcpy(sheet.mutableRow(b.y + b.h) + b.x - 1, bottom + b.x - 1, static_cast<std::size_t>(b.w + 2) * 4);
}

}  // namespace

void packSheet(const fs::path& outRoot, const SheetOptions& options, std::vector<SheetFrame> frames) {
  const std::string sheetName = options.folder + options.base + options.suffix;
  std::sort(frames.begin(), frames.end(),
            [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < frames.size(); ++i) {
    if (frames[i].name == frames[i - 1].name) {
      throw std::runtime_error("assetgen: sheet " + sheetName + " has the frame \"" + frames[i].name + "\" twice");
    }
  }
  // A trimmed frame with nothing visible keeps one transparent pixel: the sheet's corner pixel at 0, 0,
  // which the padding keeps free.
  std::vector<Box> trim(frames.size());
  std::vector<bool> empty(frames.size(), false);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Canvas& c = *frames[i].image;
    if (!options.trimmed) {
      trim[i] = {0, 0, c.width(), c.height()};
      continue;
    }
    const auto box = visibleBox(c);
    // Without padding the corner pixel may belong to a picture, so such a frame is then packed as
    // an ordinary 1 x 1 box.
    empty[i] = !box.has_value() && options.padding > 0;
    trim[i] = box.value_or(Box{0, 0, 1, 1});
  }

  // Tallest first, then widest, then by name: a stable order independent of how the frames were made.
  std::vector<std::size_t> order(frames.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (trim[a].h != trim[b].h) return trim[a].h > trim[b].h;
    if (trim[a].w != trim[b].w) return trim[a].w > trim[b].w;
    // Names are unique by now, so no two frames compare equal and std::sort, which is not stable,
    // has only one possible result.
    return frames[a].name < frames[b].name;
  });

  const int pad = options.padding;
  // Each picture reserves one pad to its right and below, and the page gives up one pad at the
  // left and top. With pad 2, a picture 100 wide reserves 102 and sits at x 2; its right-hand
  // neighbour starts at 104, two pixels after it ends.
  MaxRects bin(options.maxWidth - pad, options.maxHeight - pad);
  std::vector<Box> placed(frames.size());
  // A sheet of empty frames alone still needs one pixel for them to share.
  int usedW = 1, usedH = 1;
  for (const std::size_t i : order) {
    if (empty[i]) {
      placed[i] = {0, 0, 1, 1};
      continue;
    }
    Box at;
    if (!bin.insert(trim[i].w + pad, trim[i].h + pad, at)) {
      throw std::runtime_error("assetgen: sheet " + sheetName + " does not fit its page of " +
                               std::to_string(options.maxWidth) + " x " + std::to_string(options.maxHeight) +
                               " pixels (no room for \"" + frames[i].name + "\", " + std::to_string(trim[i].w) +
                               " x " + std::to_string(trim[i].h) + ")");
    }
    placed[i] = {at.x + pad, at.y + pad, trim[i].w, trim[i].h};
    usedW = std::max(usedW, placed[i].x + placed[i].w + pad);
    usedH = std::max(usedH, placed[i].y + placed[i].h + pad);
  }

  Canvas sheet(usedW, usedH, 1.0);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (empty[i]) continue;
    const Canvas& src = *frames[i].image;
    for (int y = 0; y < trim[i].h; ++y) {
      const std::uint32_t* from = src.row(trim[i].y + y) + trim[i].x;
      std::uint32_t* to = sheet.mutableRow(placed[i].y + y) + placed[i].x;
      std::memcpy(to, from, static_cast<std::size_t>(trim[i].w) * sizeof(std::uint32_t));
    }
    // Two neighbours each write one pixel into the gap between them, so it takes 2 to hold both.
    // It also keeps 0, 0 clear: a picture at 2, 2 reaches only to 1, 1.
    if (pad >= 2) extrude(sheet, placed[i]);
  }
  sheet.markDirty();
  sheet.savePng(outRoot / (sheetName + ".png"));

  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    nlohmann::ordered_json f;
    f["name"] = frames[i].name;
    // This box is in source frame pixels and textureRect in sheet pixels; the offset here puts the
    // trimmed picture back in its place.
    f["spriteColorRect"] = rectJson(trim[i].x, trim[i].y, trim[i].w, trim[i].h);
    f["textureRect"] = rectJson(placed[i].x, placed[i].y, placed[i].w, placed[i].h);
    nlohmann::ordered_json source;
    source["width"] = frames[i].image->width();
    source["height"] = frames[i].image->height();
    f["spriteSourceSize"] = source;
    f["spriteTrimmed"] = options.trimmed;
    f["textureRotated"] = false;
    list.push_back(std::move(f));
  }
  nlohmann::ordered_json table;
  table["frames"] = std::move(list);
  writeJson(outRoot / (sheetName + ".json"), table);
}

}  // namespace assetgen
