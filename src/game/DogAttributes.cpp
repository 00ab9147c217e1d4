/*
 * Turns JSON records into typed dog attributes, field by field, with errors placed by the reader's
 * `where`. The boxes are stored as drawn; Dog converts them to track coordinates.
 */
#include "game/DogAttributes.hpp"

#include "game/Catalogues.hpp"
#include "platform/data_modules.hpp"
#include "platform/platform.hpp"
#include "vandrel/io/RecordReader.hpp"

namespace game {

namespace {

Rectangle rectangle(const vandrel::RecordReader& r) {
  return {r.number("x"), r.number("y"), r.number("width"), r.number("height")};
}

}  // namespace

// One list serves both fromJson and the Dog constructor, which looks each name up with `at` and
// would throw on a missing one. A name added here must therefore appear in every record, and needs
// a DogState that shows it.
const std::vector<std::string>& DogAttributes::sequenceNames() {
  static const std::vector<std::string> names = {"running", "jumpingUp", "jumpingDown", "standing", "falling"};
  return names;
}

DogAttributes DogAttributes::fromJson(const nlohmann::json& record, const std::string& where) {
  const vandrel::RecordReader r(record, where);
  DogAttributes d;
  d.id = r.text("id");
  d.petShopItemId = r.text("petShopItemId");
  d.breedName = r.text("breedName");
  d.dogSelectorPicture = r.text("dogSelectorPicture");
  d.dogSelectorPictureName = r.text("dogSelectorPictureName");
  d.animationSpriteSheetRoot = r.text("animationSpriteSheetRoot");
  d.animationSpriteSheet = r.text("animationSpriteSheet");
  d.animationSpriteSheetSuffix = r.text("animationSpriteSheetSuffix");
  d.fpsModifier = r.number("fpsModifier");
  const vandrel::RecordReader sequences = r.child("sequences");
  for (const auto& name : sequenceNames()) {
    const vandrel::RecordReader s = sequences.child(name);
    // Values follow the member order of AnimationSequence: {1, 8, 600} plays frames 1 to 8 in 600
    // ms.
    d.sequences[name] = {s.whole("startFrame"), s.whole("frameCount"), s.number("time")};
  }
  d.lifes = r.whole("lifes");
  d.collisionRect = rectangle(r.child("collisionRect"));
  d.boundsRect = rectangle(r.child("boundsRect"));
  d.velocityX = r.number("velocityX");
  d.initialTimeDelay = r.number("initialTimeDelay");
  d.timeDelayMultiplier = r.number("timeDelayMultiplier");
  d.jumpInitialVelocityY = r.number("jumpInitialVelocityY");
  d.jumpAccY = r.number("jumpAccY");
  d.jumpMaxHeight = r.number("jumpMaxHeight");
  d.sndBark = r.texts("sndBark");
  // A dog needs at least one bark; an empty list fails the record.
  if (d.sndBark.empty()) r.fail("sndBark", "is empty");
  d.sndDeath = r.text("sndDeath");
  return d;
}

std::vector<DogAttributes> readDogs(const nlohmann::json& module) {
  return vandrel::readRecords<DogAttributes>(module, "dogs");
}

// Returns a reference into the held catalogue, so the list is not read again.
const std::vector<DogAttributes>& dogs() { return catalogues().dogs(); }

}  // namespace game
