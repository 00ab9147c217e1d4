#pragma once
// Sprite-sheet packing: frames into one page image and its frame table.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "canvas.hpp"

namespace assetgen {

struct SheetFrame {
  std::string name;               // "01_boxer.png"
  std::shared_ptr<Canvas> image;  // the untrimmed frame; its pixel size is the frame's source size
};

struct SheetOptions {
  std::string folder;   // "graphics/dogAnimation/"
  std::string base;     // "ss_boxer"
  std::string suffix;   // "" or "@2"
  bool trimmed = true;  // cut transparent margins (a fully transparent frame becomes 1 x 1 at 0, 0)
  int maxWidth = 1024;  // page limit of this resolution
  int maxHeight = 512;
  int padding = 2;  // transparent pixels around every picture in the sheet
};

// Packs the frames (without rotation), writes <folder><base><suffix>.png and the frame table
// <folder><base><suffix>.json below `outRoot`. Frames are listed sorted byte-wise by name. Throws
// std::runtime_error naming the sheet when the pictures do not fit the page limit.
void packSheet(const std::filesystem::path& outRoot, const SheetOptions& options, std::vector<SheetFrame> frames);

}  // namespace assetgen
