#pragma once
// Frame tables by data-module name, and the frame-name rules the framework's sheet readers share.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sprite_set.hpp"
#include "platform/sprite_sheet.hpp"

namespace vandrel {

class SpriteSheetTables final {
 public:
  // A new frame table read from the data module of that name (ContractError naming it when it is missing).
  static platform::SpriteSheetData getSpriteSheetData(const std::string& moduleName);
  // Whether the module loads, under protection.
  static bool exists(const std::string& moduleName);
  // The name without a trailing "_", decimal digits, "." and an extension without dots: "run_01.png" -> "run";
  // "star.png" and "01_boxer.png" keep their whole names.
  static std::string framePrefix(const std::string& frameName);

  // A sheet of the image and the module's table, with one set over all its frames (a one-frame sequence named
  // after each frame), the frames' 1-based indices by name and their prefixes in table order.
  struct IndexedSheet {
    std::shared_ptr<platform::SpriteSheet> sheet;
    std::shared_ptr<platform::SpriteSet> allFrames;  // null for an empty table
    std::unordered_map<std::string, int> indexOf;
    std::vector<std::string> prefixes;
  };
  static IndexedSheet indexSheet(std::string imagePath, const std::string& moduleName);
};

}  // namespace vandrel
