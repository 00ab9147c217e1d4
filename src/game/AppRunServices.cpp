/*
 * Connects a run to the application's services, mostly by passing calls on unchanged to
 * SoundController and GameNetworkController. The inventory, pictures and dialogs come through
 * AppController's pointers, which are looked up at each call, so an object built before start-up
 * picks them up once they are set. A null pointer is handled differently in each case: the
 * inventory throws, pictures fall back to a manager owned here, and dialogs without an opener are
 * logged.
 */
#include "game/AppRunServices.hpp"

#include <ctime>

#include "core/AppController.hpp"
#include "core/SoundController.hpp"
#include "gui/dialogs/WindowController.hpp"
#include "localization/ResourceManager.hpp"
#include "net/GameNetworkController.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/contract_error.hpp"

namespace game {

AppRunServices::AppRunServices(DialogOpeners openers) : openers_(std::move(openers)) {}

// Defined here, where ResourceManager is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
AppRunServices::~AppRunServices() = default;

void AppRunServices::playSound(const std::string& key) { SoundController::playSound(key); }
void AppRunServices::star() { SoundController::star(); }
void AppRunServices::bark() { SoundController::bark(); }
void AppRunServices::playDeath() { SoundController::playDeath(); }
// The time is always given here, so SoundController's 700 ms default does not apply; 0 sets the
// volume at once.
void AppRunServices::fadeTheme(double time, double volume) { SoundController::fadeTheme(time, volume); }
void AppRunServices::loadDogSpecificSounds(const DogAttributes& dog) {
  SoundController::loadDogSpecificSounds(dog);
}

void AppRunServices::checkScoreLocally(double score) { GameNetworkController::checkScoreLocally(score); }
void AppRunServices::checkJumpLengthLocally(double length) {
  GameNetworkController::checkJumpLengthLocally(length);
}
void AppRunServices::checkScore(double score) { GameNetworkController::checkScore(score); }
void AppRunServices::checkTotalScore(double total) { GameNetworkController::checkTotalScore(total); }
void AppRunServices::checkTotalGameplayTime(double total) { GameNetworkController::checkTotalGameplayTime(total); }
void AppRunServices::checkTotalJumpHeight(double total) { GameNetworkController::checkTotalJumpHeight(total); }
void AppRunServices::checkJumpLength(double length) { GameNetworkController::checkJumpLength(length); }
void AppRunServices::uploadScore(double score) { GameNetworkController::uploadScore(score); }
void AppRunServices::uploadTotalJumpHeight(double total) { GameNetworkController::uploadTotalJumpHeight(total); }
void AppRunServices::uploadTotalScore(double total) { GameNetworkController::uploadTotalScore(total); }
void AppRunServices::uploadTotalGameplayTime(double total) {
  GameNetworkController::uploadTotalGameplayTime(total);
}

PetShopState& AppRunServices::petShopState() {
  // The returned reference has no way to say "none", so a missing inventory has to be an
  // exception.
  if (!AppController::petShopState) throw platform::ContractError("the inventory is not loaded");
  return *AppController::petShopState;
}

std::shared_ptr<platform::DisplayObject> AppRunServices::getImage(const std::string& path) {
  if (AppController::resourceManager) return AppController::resourceManager->getImage(path);
  // Before start-up has chosen the language (a run built on its own): the default language's pictures.
  if (!defaultResources_) {
    defaultResources_ = std::make_unique<ResourceManager>();
    defaultResources_->setLanguageDirectory(defaultResources_->defaultDirectory());
  }
  return defaultResources_->getImage(path);
}

// Whole seconds cut to 32 unsigned bits: counted from 1970 that lasts until 2106, and a failed
// time call (-1) comes out as 4294967295.
std::uint32_t AppRunServices::timeSeconds() { return static_cast<std::uint32_t>(std::time(nullptr)); }

// An opener given at construction wins over the window controller. Each branch returns, so
// onResult is moved at most once; with neither present it is dropped uncalled, and a caller
// waiting for the answer gets none.
void AppRunServices::ressurectDialog(DialogCallback onResult) {
  if (openers_.ressurectDialog) return openers_.ressurectDialog(std::move(onResult));
  if (AppController::windowController)
    return AppController::windowController->ressurectDialog(std::move(onResult));
  AppController::log("Error: no resurrection dialog to open.");
}

void AppRunServices::notEnoughtStarsDialog(DialogCallback onResult) {
  if (openers_.notEnoughtStarsDialog) return openers_.notEnoughtStarsDialog(std::move(onResult));
  if (AppController::windowController)
    return AppController::windowController->notEnoughtStarsDialog(std::move(onResult));
  AppController::log("Error: no not-enough-stars dialog to open.");
}

void AppRunServices::gameOverDialog(double score, int price, DialogCallback onResult) {
  if (openers_.gameOverDialog) return openers_.gameOverDialog(score, price, std::move(onResult));
  if (AppController::windowController)
    return AppController::windowController->gameOverDialog(score, price, std::move(onResult));
  AppController::log("Error: no game-over dialog to open.");
}

// Same order of choice as the other dialogs; config is passed on by reference and only the
// callback is moved.
void AppRunServices::toolTipDialog(const ToolTipConfig& config, DialogCallback onResult) {
  if (openers_.toolTipDialog) return openers_.toolTipDialog(config, std::move(onResult));
  if (AppController::windowController)
    return AppController::windowController->toolTipDialog(config, std::move(onResult));
  AppController::log("Error: no tool tip dialog to open.");
}

}  // namespace game
