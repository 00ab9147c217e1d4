#pragma once
// Frame tables by data-module name, and the frame-name rules the framework's sheet readers share.
#include <string>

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
};

}  // namespace vandrel
