/*
 * Loads sprite sheets on demand and makes scaled sprites from them by frame name. The constructor
 * picks one image suffix for the loader's lifetime, and that suffix goes into both the image path
 * and the data module name. Loaded sheets are kept by image path until freeFile, freeAll or the
 * destructor disposes of them. getSprite loads the file itself, so calling loadFile first is
 * optional.
 */
#include "vandrel/util/sprite/SpriteLoader.hpp"

#include <algorithm>

#include "platform/contract_error.hpp"
#include "platform/display_metrics.hpp"
#include "platform/platform.hpp"
#include "platform/sprite.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/graphics/SpriteSheetTables.hpp"

namespace vandrel::util {

namespace {

struct FileName {
  std::string base;
  std::string extension;  // with its "."; empty when there is none
};

// At most one "." (the extension's).
FileName splitName(const std::string& name) {
  if (std::count(name.begin(), name.end(), '.') > 1) throw platform::ContractError(messages::kTooManyDots);
  const auto dot = name.find('.');
  if (dot == std::string::npos) return {name, ""};
  return {name.substr(0, dot), name.substr(dot)};
}

}  // namespace

SpriteLoader::SpriteLoader(SuffixTable suffixes, std::string imageRoot, std::string moduleRoot)
    : SpriteLoader(std::move(suffixes), std::move(imageRoot), std::move(moduleRoot),
                   platform::current().metrics().contentScaleX, platform::current().metrics().contentScaleY) {}

SpriteLoader::SpriteLoader(SuffixTable suffixes, std::string imageRoot, std::string moduleRoot,
                           double contentScaleX, double contentScaleY)
    : imageRoot_(std::move(imageRoot)), moduleRoot_(std::move(moduleRoot)) {
  // The smaller content scale sets the largest factor allowed: scales of 0.5 and 1 give a limit of
  // 2.
  const double limit = 1 / std::min(contentScaleX, contentScaleY);
  double best = 0;
  for (const auto& [suffix, factor] : suffixes) {
    // The largest factor from 1 up to the limit wins, whatever the table order. With a limit of 2
    // and factors 1, 2 and 4, it takes 2 and sets scaleFactor_ to 0.5. If none fits, both members
    // keep their initial values.
    if (factor >= 1 && factor <= limit && factor > best) {
      best = factor;
      suffix_ = suffix;
      scaleFactor_ = 1 / factor;
    }
  }
}

SpriteLoader::~SpriteLoader() { freeAll(); }

std::string SpriteLoader::imagePathOf(const std::string& fileName) const {
  const FileName name = splitName(fileName);
  return imageRoot_ + name.base + suffix_ + name.extension;
}

std::string SpriteLoader::moduleNameOf(const std::string& fileName) const {
  return moduleRoot_ + splitName(fileName).base + suffix_;
}

bool SpriteLoader::isLoaded(const std::string& fileName) const {
  return loaded_.getValue(imagePathOf(fileName)).has_value();
}

void SpriteLoader::loadFile(const std::string& fileName) {
  const std::string imagePath = imagePathOf(fileName);
  if (loaded_.getValue(imagePath)) return;
  auto loaded = std::make_shared<Loaded>();
  platform::SpriteSheetData data = SpriteSheetTables::getSpriteSheetData(moduleNameOf(fileName));
  loaded->sheet = platform::SpriteSheet::create(imagePath, std::move(data));
  const int count = loaded->sheet->frameCount();
  // A sheet without frames is still recorded, but has no set, so getSprite throws for every name
  // in it.
  if (count > 0) {
    loaded->set = platform::SpriteSet::create(loaded->sheet, 1, count);
    for (int i = 1; i <= count; ++i) {
      // Each frame becomes a sequence of its own under the frame's name, which is what lets
      // getSprite prepare a sprite by that name.
      loaded->set->addSequence(loaded->sheet->frame(i).name, i, 1, 1000, 1);
      loaded->frameIndex.setValue(loaded->sheet->frame(i).name, i);
    }
  }
  // Recorded last, so a load that throws leaves no entry and the next call tries again.
  loaded_.setValue(imagePath, loaded);
}

std::pair<std::shared_ptr<platform::Group>, platform::SpriteFrame> SpriteLoader::getSprite(
    const std::string& spriteName, const std::string& fileName) {
  if (fileName.empty()) throw platform::ContractError(messages::kFileNameNotDefined);
  if (spriteName.empty()) throw platform::ContractError(messages::kSpriteNameNotDefined);
  // Called only for its check: a sprite name with more than one dot throws before anything is
  // loaded.
  splitName(spriteName);
  loadFile(fileName);
  // The entry exists here, because loadFile either found it, stored it or threw.
  const auto loaded = *loaded_.getValue(imagePathOf(fileName));
  const auto index = loaded->frameIndex.getValue(spriteName);
  if (!index || !loaded->set) throw platform::ContractError(messages::spriteNotInFile(spriteName, fileName));
  auto sprite = platform::Sprite::create(loaded->set);
  sprite->prepare(spriteName);
  // Undoes the larger image's factor: a 200-pixel frame at factor 2 is scaled by 0.5 to 100. The
  // scale sits on the sprite, leaving the returned group's own scale to the caller.
  sprite->setXScale(scaleFactor_);
  sprite->setYScale(scaleFactor_);
  auto group = platform::Group::create();
  group->insert(sprite);
  group->setReferencePoint(platform::ReferencePoint::Center);
  return {group, loaded->sheet->frame(*index)};
}

void SpriteLoader::freeFile(const std::string& fileName) {
  const std::string imagePath = imagePathOf(fileName);
  // A file that is not loaded gives null and is skipped, so freeing twice does nothing more.
  if (const auto loaded = loaded_.getValue(imagePath, nullptr)) {
    loaded->sheet->dispose();
    loaded_.removeValue(imagePath);
  }
}

void SpriteLoader::freeAll() {
  // Sheets are disposed of before the entries go, since the entries are how the loader reaches
  // them.
  for (const auto& [path, loaded] : loaded_.getValues()) loaded->sheet->dispose();
  loaded_.removeAllValues();
}

}  // namespace vandrel::util
