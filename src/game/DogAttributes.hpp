#pragma once
// The dog catalogue `dogs`: the ordered list of the game's dogs. The order is the dog carousel's; the first
// record is the default dog.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "utils/geom/Rectangle.hpp"

namespace game {

struct AnimationSequence {
  int startFrame = 1;  // 1-based index into the sheet's frames, in the sheet's order
  int frameCount = 1;
  double time = 0;  // milliseconds for the whole sequence
  friend bool operator==(const AnimationSequence&, const AnimationSequence&) = default;
};

struct DogAttributes {
  // The names every record's `sequences` holds.
  static const std::vector<std::string>& sequenceNames();

  std::string id;
  std::string petShopItemId;
  std::string breedName;
  std::string dogSelectorPicture;
  std::string dogSelectorPictureName;
  std::string animationSpriteSheetRoot;  // a folder path ending in "/"
  std::string animationSpriteSheet;
  std::string animationSpriteSheetSuffix;
  double fpsModifier = 1;
  std::map<std::string, AnimationSequence> sequences;  // running, jumpingUp, jumpingDown, standing, falling
  int lifes = 0;
  Rectangle collisionRect;  // the body box in picture coordinates, y down
  Rectangle boundsRect;     // the feet box
  double velocityX = 0;
  double initialTimeDelay = 0;
  double timeDelayMultiplier = 0;
  double jumpInitialVelocityY = 0;
  double jumpAccY = 0;
  double jumpMaxHeight = 0;
  std::vector<std::string> sndBark;
  std::string sndDeath;

  // `where` names the record in error messages.
  static DogAttributes fromJson(const nlohmann::json& record, const std::string& where = "dogs");
};

// ContractError for a module that is not a list of complete records.
std::vector<DogAttributes> readDogs(const nlohmann::json& module);
// The catalogue the application holds (read once at start-up; see Catalogues).
const std::vector<DogAttributes>& dogs();

}  // namespace game
