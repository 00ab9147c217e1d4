#pragma once
// The application's services for a run: the sound controller, the game network's checks, the inventory and the
// resource manager of the application module. The dialogs open in the application's dialog layer unless the
// owner hands in its own openers; with neither, a dialog is logged and left unanswered.
#include <functional>
#include <memory>

#include "game/RunServices.hpp"

namespace game {

class ResourceManager;

class AppRunServices final : public RunServices {
 public:
  struct DialogOpeners {
    std::function<void(DialogCallback)> ressurectDialog;
    std::function<void(DialogCallback)> notEnoughtStarsDialog;
    std::function<void(double, int, DialogCallback)> gameOverDialog;
    std::function<void(const ToolTipConfig&, DialogCallback)> toolTipDialog;
  };

  explicit AppRunServices(DialogOpeners openers = {});
  ~AppRunServices() override;

  void playSound(const std::string& key) override;
  void star() override;
  void bark() override;
  void playDeath() override;
  void fadeTheme(double time, double volume) override;
  void loadDogSpecificSounds(const DogAttributes& dog) override;
  void checkScoreLocally(double score) override;
  void checkJumpLengthLocally(double length) override;
  void checkScore(double score) override;
  void checkTotalScore(double total) override;
  void checkTotalGameplayTime(double total) override;
  void checkTotalJumpHeight(double total) override;
  void checkJumpLength(double length) override;
  void uploadScore(double score) override;
  void uploadTotalJumpHeight(double total) override;
  void uploadTotalScore(double total) override;
  void uploadTotalGameplayTime(double total) override;
  // The application's inventory; ContractError before the application has loaded it.
  PetShopState& petShopState() override;
  // The application's resource manager's picture; before start-up, the default language's.
  std::shared_ptr<platform::DisplayObject> getImage(const std::string& path) override;
  std::uint32_t timeSeconds() override;
  void ressurectDialog(DialogCallback onResult) override;
  void notEnoughtStarsDialog(DialogCallback onResult) override;
  void gameOverDialog(double score, int price, DialogCallback onResult) override;
  void toolTipDialog(const ToolTipConfig& config, DialogCallback onResult) override;

 private:
  DialogOpeners openers_;
  std::unique_ptr<ResourceManager> defaultResources_;
};

}  // namespace game
