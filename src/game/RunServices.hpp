#pragma once
// What one run asks of the rest of the application: sound, the game network's checks, the inventory, the
// localized pictures and the dialogs the run opens. The run engine and its parts call these by the names the
// application's modules give them; the application passes its own services, tests a recording double.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace game {

struct DogAttributes;
class PetShopState;

// The teleport help and other tool tips: three localized pictures.
struct ToolTipConfig {
  std::string bgImage;
  std::string headline;
  std::string text;
};

// A dialog's result: the name of the button pressed ("play", "dismiss", "close", ...) or "hwBack".
using DialogCallback = std::function<void(const std::string& result)>;

class RunServices {
 public:
  virtual ~RunServices() = default;

  // Sound.
  virtual void playSound(const std::string& key) = 0;
  virtual void star() = 0;
  virtual void bark() = 0;
  virtual void playDeath() = 0;
  virtual void fadeTheme(double time, double volume) = 0;
  virtual void loadDogSpecificSounds(const DogAttributes& dog) = 0;

  // The game network: checks during the run and at its end, and the leaderboards.
  virtual void checkScoreLocally(double score) = 0;
  virtual void checkJumpLengthLocally(double length) = 0;
  virtual void checkScore(double score) = 0;
  virtual void checkTotalScore(double total) = 0;
  virtual void checkTotalGameplayTime(double total) = 0;
  virtual void checkTotalJumpHeight(double total) = 0;
  virtual void checkJumpLength(double length) = 0;
  virtual void uploadScore(double score) = 0;
  virtual void uploadTotalJumpHeight(double total) = 0;
  virtual void uploadTotalScore(double total) = 0;
  virtual void uploadTotalGameplayTime(double total) = 0;

  // The player's inventory (stars, teleports).
  virtual PetShopState& petShopState() = 0;

  // A localized picture at its content size.
  virtual std::shared_ptr<platform::DisplayObject> getImage(const std::string& path) = 0;

  // The time now in whole seconds: the seed of each run's track.
  virtual std::uint32_t timeSeconds() = 0;

  // Dialogs. Each removes itself before it reports.
  virtual void ressurectDialog(DialogCallback onResult) = 0;
  virtual void notEnoughtStarsDialog(DialogCallback onResult) = 0;
  virtual void gameOverDialog(double score, int price, DialogCallback onResult) = 0;
  virtual void toolTipDialog(const ToolTipConfig& config, DialogCallback onResult) = 0;
};

}  // namespace game
