/*
 * Loads sprite sheets on demand and cuts still sprites from them by frame name. Sheets sit in one
 * map under a dotted data name, and the sprite sets and measurements derived from them in another
 * under the base name. Preloading fills both and starts a per-frame request for the pictures;
 * disposal stops that request and empties the sheet map only, so the records outlive their sheets.
 */
#include "game/TrackSpriteLoader.hpp"

#include <algorithm>

#include "core/AppController.hpp"
#include "platform/data_modules.hpp"
#include "platform/platform.hpp"
#include "platform/render_backend.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_set.hpp"
#include "platform/sprite_sheet.hpp"
#include "utils/SheetLoader.hpp"

namespace game {

// Nothing is put between the parts, so the folder has to end in a slash: "a/b/" and "c" give
// "a.b.c" plus the suffix.
std::string TrackSpriteLoader::dataName(const std::string& folder, const std::string& baseName) {
  std::string name = folder;
  std::replace(name.begin(), name.end(), '/', '.');
  return name + baseName + SheetLoader::getSuffix();
}

TrackSpriteLoader::Record& TrackSpriteLoader::load(const std::string& folder, const std::string& baseName,
                                                   const std::string& extension) {
  // The base name alone is the key, so it must stand for one sheet across all folders.
  if (auto it = records_.find(baseName); it != records_.end()) return it->second;
  const std::string name = dataName(folder, baseName);
  auto& sheet = cache_[name];
  if (!sheet) sheet = SheetLoader::loadScaledSpriteSheet(folder, baseName, extension);
  Record record;
  record.spriteSet = platform::SpriteSet::create(sheet, 1, sheet->frameCount());
  const double scale = SheetLoader::getScale().first;
  // Frames count from 1. Each gets a one-frame sequence under its own name, which lets a sprite be
  // set to a still picture by that name.
  for (int i = 1; i <= sheet->frameCount(); ++i) {
    const platform::SpriteFrame& f = sheet->frame(i);
    record.spriteSet->addSequence(f.name, i, 1, 1000, 1);
    const double w = f.spriteSourceSize.width, h = f.spriteSourceSize.height;
    // Measured from the untrimmed source size: a 200 by 100 frame at scale 0.5 has its centre at
    // (50, 25) and a size of 100 by 50.
    record.spriteGraphicsOffset[f.name] = {scale * w / 2, scale * h / 2};
    record.spriteSourceSize[f.name] = {w * scale, h * scale};
  }
  // References into a std::map survive later insertions, so a returned record stays valid while
  // more sheets load.
  return records_.emplace(baseName, std::move(record)).first->second;
}

TrackSprite TrackSpriteLoader::getSprite(const std::optional<std::string>& frame, const std::string& folder,
                                         const std::string& baseName, const std::string& extension) {
  if (!frame) return {};
  Record& record = load(folder, baseName, extension);
  TrackSprite out;
  // Offset and size are filled in before the sprite is attempted, so callers can still compute a
  // picture box when no sprite can be made.
  if (auto it = record.spriteGraphicsOffset.find(*frame); it != record.spriteGraphicsOffset.end()) {
    out.offset = it->second;
    out.size = record.spriteSourceSize.at(*frame);
  }
  // A record may refer to a sheet that has been disposed since; this check keeps sprites from
  // being made of it.
  if (!record.spriteSet->findSequence(*frame) || record.spriteSet->sheet()->disposed()) {
    AppController::log("Sprite " + *frame + " is missing in " + folder + baseName + extension + ".");
    return out;
  }
  out.sprite = platform::Sprite::create(record.spriteSet);
  out.sprite->prepare(*frame);
  const double scale = SheetLoader::getScale().first;
  out.sprite->setXScale(scale);
  out.sprite->setYScale(scale);
  return out;
}

void TrackSpriteLoader::preloadGraphics(const std::map<std::string, TrackObjectDef>& objects) {
  for (const auto& [name, def] : objects) {
    if (!def.primitive || !def.graphics.hasSheet()) continue;
    load(*def.graphics.spriteSheetFilePath, *def.graphics.spriteSheetFileName, *def.graphics.spriteSheetFileType);
  }
  platform::Platform& platform = platform::current();
  // Without graphics or a renderer the sheets are still loaded, but no picture is requested or
  // kept.
  if (!graphics_ || platform.renderer() == nullptr) return;
  keptPictures_.clear();
  for (const auto& [name, sheet] : cache_) {
    if (!sheet->disposed()) keptPictures_.push_back(sheet->imagePath());
  }
  // As the sprites ask for them: the sheet's own file, its frame table describing exactly that one.
  auto ask = [this] {
    if (platform::RenderBackend* renderer = platform::current().renderer()) {
      for (const std::string& path : keptPictures_) renderer->imageTexture(path, false);
    }
  };
  ask();
  keeping_ = platform.runtime().addFrameListener([ask](const platform::FrameEvent&) { ask(); });
}

void TrackSpriteLoader::disposeGraphics(const std::map<std::string, TrackObjectDef>& objects) {
  // Stopped first, so that no later frame asks for the picture of a freed sheet.
  keeping_.cancel();
  keptPictures_.clear();
  for (const auto& [name, def] : objects) {
    if (!def.primitive || !def.graphics.hasSheet()) continue;
    // Several objects may share a sheet. The first one erases its entry, and the others then find
    // nothing to dispose.
    const auto it = cache_.find(dataName(*def.graphics.spriteSheetFilePath, *def.graphics.spriteSheetFileName));
    if (it == cache_.end()) continue;
    it->second->dispose();
    cache_.erase(it);
  }
}

}  // namespace game
