#include "vandrel/graphics/SpriteSheetTables.hpp"

#include <cctype>

#include "platform/data_modules.hpp"
#include "platform/platform.hpp"

namespace vandrel {

platform::SpriteSheetData SpriteSheetTables::getSpriteSheetData(const std::string& moduleName) {
  return platform::spriteSheetDataFromJson(platform::current().data().require(moduleName));
}

bool SpriteSheetTables::exists(const std::string& moduleName) {
  return platform::current().data().exists(moduleName);
}

std::string SpriteSheetTables::framePrefix(const std::string& frameName) {
  const auto dot = frameName.rfind('.');
  if (dot == std::string::npos) return frameName;
  std::size_t i = dot;
  while (i > 0 && std::isdigit(static_cast<unsigned char>(frameName[i - 1])) != 0) --i;
  if (i == 0 || frameName[i - 1] != '_') return frameName;
  return frameName.substr(0, i - 1);
}

}  // namespace vandrel
