/*
 * Reads frame tables through the running platform's data modules and turns one into an indexed
 * sheet. indexSheet does the joining: it reads the table, fills the name index and the prefixes
 * from it, and only then gives the table up to the platform sheet. The set over all frames comes
 * last, because it is built from that sheet.
 */
#include "vandrel/graphics/SpriteSheetTables.hpp"

#include <cctype>
#include <utility>

#include "platform/data_modules.hpp"
#include "platform/platform.hpp"

namespace vandrel {

platform::SpriteSheetData SpriteSheetTables::getSpriteSheetData(const std::string& moduleName) {
  return platform::current().data().read(moduleName, platform::spriteSheetDataFromJson);
}

bool SpriteSheetTables::exists(const std::string& moduleName) {
  return platform::current().data().exists(moduleName);
}

std::string SpriteSheetTables::framePrefix(const std::string& frameName) {
  const auto dot = frameName.rfind('.');
  if (dot == std::string::npos) return frameName;
  std::size_t i = dot;
  while (i > 0 && std::isdigit(static_cast<unsigned char>(frameName[i - 1])) != 0) --i;
  // For "run_01.png" the dot is at 6 and i stops at 4, so the character before it is "_" and the
  // first 3 are kept. For "01.png" i reaches 0, and testing that first keeps i - 1 from wrapping
  // around.
  if (i == 0 || frameName[i - 1] != '_') return frameName;
  return frameName.substr(0, i - 1);
}

SpriteSheetTables::IndexedSheet SpriteSheetTables::indexSheet(std::string imagePath,
                                                              const std::string& moduleName) {
  IndexedSheet out;
  platform::SpriteSheetData data = getSpriteSheetData(moduleName);
  const int count = static_cast<int>(data.frames.size());
  for (int i = 1; i <= count; ++i) {
    const std::string& name = data.frames[static_cast<std::size_t>(i - 1)].name;
    // emplace does not overwrite, so a repeated name keeps its first index.
    out.indexOf.emplace(name, i);
    out.prefixes.push_back(framePrefix(name));
  }
  // name refers into data, so the move has to wait until the loop is done.
  out.sheet = platform::SpriteSheet::create(std::move(imagePath), std::move(data));
  if (count > 0) {
    out.allFrames = platform::SpriteSet::create(out.sheet, 1, count);
    for (int i = 1; i <= count; ++i) out.allFrames->addSequence(out.sheet->frame(i).name, i, 1, 1, 1);
  }
  return out;
}

}  // namespace vandrel
