/*
 * Turns a file name into an image path and a data module name, loads the sheet on first use and
 * serves sprites from it. The constructor reads the display metrics once and fixes suffix and
 * scale for the loader's life. loadFile and getSprite both go through load, which caches by image
 * path; isLoaded and freeFile compute the same path, so all of them take the plain name without
 * the suffix.
 */
#include "utils/SpriteLoader.hpp"

#include <algorithm>

#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "platform/display_metrics.hpp"
#include "platform/platform.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_set.hpp"

namespace game {

namespace {

// Module names use dots for folders: "img/ui/" becomes "img.ui.".
std::string dotted(std::string_view path) {
  std::string name(path);
  std::replace(name.begin(), name.end(), '/', '.');
  return name;
}

}  // namespace

// modulePrefix_ is built from the member root_, not the parameter, which has been moved from by
// then; this relies on root_ being declared first.
SpriteLoader::SpriteLoader(const Suffixes& suffixes, std::string root)
    : root_(std::move(root)), modulePrefix_(dotted(root_)) {
  const auto& metrics = platform::current().metrics();
  const double s = std::min(metrics.contentScaleX, metrics.contentScaleY);
  const std::pair<std::string, double>* best = nullptr;
  for (const auto& entry : suffixes) {
    const double inverse = 1 / entry.second;
    // With content scale 0.4 and factors 2 and 4 the inverses are 0.5 and 0.25; 0.25 is below 0.4
    // and skipped, so factor 2 wins and scale_ is 0.5. On equal factors the first entry stays.
    if (inverse < s || inverse > 1) continue;
    if (!best || inverse < 1 / best->second) best = &entry;
  }
  if (best) {
    suffix_ = best->first;
    scale_ = 1 / best->second;
  }
}

SpriteLoader::Name SpriteLoader::splitName(const std::string& fileName) {
  if (std::count(fileName.begin(), fileName.end(), '.') > 1) throw platform::ContractError(kMoreThanOneDot);
  const auto dot = fileName.find('.');
  // hasExtension tells "hero" from "hero.", whose extension is empty too but whose path keeps its
  // dot.
  if (dot == std::string::npos) return {fileName, "", false};
  return {fileName.substr(0, dot), fileName.substr(dot + 1), true};
}

std::string SpriteLoader::imagePath(const std::string& fileName) const {
  const Name n = splitName(fileName);
  return root_ + n.name + suffix_ + (n.hasExtension ? "." + n.extension : "");
}

bool SpriteLoader::isLoaded(const std::string& fileName) const { return files_.count(imagePath(fileName)) != 0; }

SpriteLoader::Loaded& SpriteLoader::load(const std::string& fileName) {
  const std::string path = imagePath(fileName);
  if (auto it = files_.find(path); it != files_.end()) return it->second;
  const Name n = splitName(fileName);
  const std::string module = modulePrefix_ + dotted(n.name) + suffix_;
  platform::SpriteSheetData data = platform::current().data().read(module, platform::spriteSheetDataFromJson);
  Loaded loaded;
  loaded.sheet = platform::SpriteSheet::create(path, data);
  loaded.set = platform::SpriteSet::create(loaded.sheet, 1, loaded.sheet->frameCount());
  // Frames count from 1. Each sequence bears its frame's name, which is what lets getSprite select
  // a frame by prepare(frameName).
  for (int i = 1; i <= loaded.sheet->frameCount(); ++i) {
    const platform::SpriteFrame& frame = loaded.sheet->frame(i);
    loaded.set->addSequence(frame.name, i, 1, 1000, 1);
    loaded.frames[frame.name] = frame;
  }
  // Stored only once complete, so an exception above leaves no half-built entry. The returned
  // reference holds until the entry is freed, since map insertions don't move elements.
  return files_.emplace(path, std::move(loaded)).first->second;
}

void SpriteLoader::loadFile(const std::string& fileName, std::string_view /*baseDir*/) { load(fileName); }

std::pair<std::shared_ptr<platform::Group>, platform::SpriteFrame> SpriteLoader::getSprite(
    const std::string& frameName, const std::string& fileName, std::string_view /*baseDir*/) {
  if (fileName.empty()) throw platform::ContractError(kFileNameNotDefined);
  if (frameName.empty()) throw platform::ContractError(kSpriteNameNotDefined);
  if (std::count(frameName.begin(), frameName.end(), '.') > 1) throw platform::ContractError(kMoreThanOneDot);
  Loaded& loaded = load(fileName);
  auto sprite = platform::Sprite::create(loaded.set);
  sprite->prepare(frameName);
  sprite->setXScale(scale_);
  sprite->setYScale(scale_);
  auto group = platform::Group::create();
  group->insert(sprite);
  group->setReferencePoint(platform::ReferencePoint::Center);
  const auto frame = loaded.frames.find(frameName);
  return {group, frame != loaded.frames.end() ? frame->second : platform::SpriteFrame{}};
}

void SpriteLoader::freeFile(const std::string& fileName) {
  const auto it = files_.find(imagePath(fileName));
  if (it == files_.end()) return;
  // The sheet is disposed whether or not sprites from getSprite are still held elsewhere; a later
  // load of the name builds a new one.
  it->second.sheet->dispose();
  files_.erase(it);
}

void SpriteLoader::freeAll() {
  for (auto& [path, loaded] : files_) loaded.sheet->dispose();
  files_.clear();
}

}  // namespace game
