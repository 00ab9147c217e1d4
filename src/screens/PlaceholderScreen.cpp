/*
 * Puts its whole content together in the constructor, an optional background and the screen's name
 * as text. `cleanUp` has nothing to release but must still report done, or the controller would
 * not go on to the next screen.
 */
#include "screens/PlaceholderScreen.hpp"

#include <string>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "game/ThemeAttributes.hpp"
#include "localization/ResourceManager.hpp"

namespace game {

std::shared_ptr<PlaceholderScreen> PlaceholderScreen::create(ScreenName name) {
  return std::make_shared<PlaceholderScreen>(Token{}, name);
}

PlaceholderScreen::PlaceholderScreen(Token, ScreenName name) : name_(name) {
  const Setup settings = setup();
  std::string background;
  // Without a theme of that id the path stays empty and only the title is shown.
  for (const auto& theme : themes()) {
    if (theme.id == Session::homePageTheme) background = theme.homePageBg;
  }
  if (!background.empty() && AppController::resourceManager) {
    auto picture = AppController::resourceManager->getImage(background);
    picture->setReferencePoint(platform::ReferencePoint::TopLeft);
    picture->setX(-settings.safeBorder.width);
    picture->setY(-settings.safeBorder.height);
    insert(picture);
  }
  auto title = platform::Text::create(std::string(screenNameText(name)), 0, 0, "tolvane", 32);
  title->setX(240);
  title->setY(160);
  insert(title);
}

// The ready callback is dropped, so the `open` that the controller ties to it is not reached.
void PlaceholderScreen::init(std::function<void()> /*ready*/) {}

void PlaceholderScreen::open(const ScreenStateData& /*data*/) {}

void PlaceholderScreen::onAppSuspended() { AppController::log("Game paused."); }

void PlaceholderScreen::cleanUp(std::function<void()> done) {
  if (done) done();
}

}  // namespace game
