/*
 * Covers the screen with a picture that consumes input while something loads. The picture and its
 * two listeners live and die together: showing builds a new set, and hiding releases it, so no
 * picture is held between uses.
 */
#include "gui/LoadingScreen.hpp"

#include "core/AppController.hpp"
#include "core/Setup.hpp"
#include "localization/ResourceManager.hpp"

namespace game {

std::shared_ptr<LoadingScreen> LoadingScreen::create(platform::Group& parent) {
  auto overlay = std::make_shared<LoadingScreen>(Token{});
  parent.insert(overlay);
  overlay->buildPicture();
  overlay->setVisible(false);
  return overlay;
}

LoadingScreen::LoadingScreen(Token) {}

void LoadingScreen::buildPicture() {
  // The old picture and its listeners go first, so repeated showing never stacks pictures.
  if (picture_) picture_->removeSelf();
  touchListener_.cancel();
  tapListener_.cancel();
  const Setup settings = setup();
  picture_ = AppController::resourceManager->getImage(kPicture);
  picture_->setReferencePoint(platform::ReferencePoint::TopLeft);
  // The safe zone starts a border's width left of and above the content origin.
  picture_->setX(-settings.safeBorder.width);
  picture_->setY(-settings.safeBorder.height);
  // Returning true marks the event as handled, which stops it from reaching objects below.
  touchListener_ = picture_->addTouchListener([](platform::TouchEvent&) { return true; });
  tapListener_ = picture_->addTapListener([](platform::TapEvent&) { return true; });
  insert(picture_);
}

void LoadingScreen::showLoadingScreen(const std::string& /*text*/) {
  buildPicture();
  setVisible(true);
}

void LoadingScreen::hideLoadingScreen() {
  if (picture_) picture_->removeSelf();
  picture_.reset();
  touchListener_.cancel();
  tapListener_.cancel();
  setVisible(false);
}

}  // namespace game
