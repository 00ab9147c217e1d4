/*
 * Builds the whole page inside create(), so opening it later adds nothing. The pictures, the
 * buttons and, on Android, the back-key listener are set up in one pass, and the handles they
 * return stay in the screen until cleanUp drops them. Leaving by the close button or the back key
 * takes the same path through toMenu.
 */
#include "screens/InfoScreen.hpp"

#include <cmath>

#include "core/AppController.hpp"
#include "core/Setup.hpp"
#include "core/SoundController.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/display_metrics.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/system.hpp"
#include "screens/ScreenButton.hpp"
#include "screens/ScreenController.hpp"
#include "vandrel/ui/Button.hpp"

namespace game {

namespace {

// A free function that touches nothing of the screen, because the switch to the menu cleans this
// screen up. Without a screen controller only the sound is played.
void toMenu() {
  SoundController::playSound("tap");
  if (auto controller = AppController::screenController) controller->menuScreen();
}

}  // namespace

std::shared_ptr<InfoScreen> InfoScreen::create() {
  auto screen = std::make_shared<InfoScreen>(Token{});
  screen->build();
  return screen;
}

// Needs AppController::resourceManager to be set already: it is dereferenced without a check.
void InfoScreen::build() {
  auto& p = platform::current();
  const Setup& settings = setup();
  const auto& resources = *AppController::resourceManager;
  const double width = p.options().display.contentWidth;
  const double height = p.options().display.contentHeight;
  const double originX = p.metrics().screenOriginX;
  const double originY = p.metrics().screenOriginY;

  for (const char* path : {"graphics/infoScreen/bg.jpg", "graphics/infoScreen/texts.png"}) {
    auto picture = resources.getImage(path);
    picture->setReferencePoint(platform::ReferencePoint::TopLeft);
    // Moves the top-left corner out by the safe border, so the picture begins outside the content
    // area: a border 60 wide gives x = -60.
    picture->setX(-settings.safeBorder.width);
    picture->setY(-settings.safeBorder.height);
    insert(picture);
  }

  auto headline = resources.getImage("graphics/infoScreen/bg_headline.png");
  headline->setName("headline");
  headline->setReferencePoint(platform::ReferencePoint::TopLeft);
  headline->setX(5 + 0.75 * originX);
  headline->setY(10 + originY);
  insert(headline);

  auto close =
      ScreenButton::create("close", "graphics/infoScreen/closeBtn.png", "graphics/infoScreen/closeBtn_Sel.png");
  // The origin is negative where there is a margin, so subtracting it moves the button outwards.
  // With a width of 480 and originX -40 the right edge lands at 480 + 30 - 15 = 495, while the
  // visible screen ends at 520.
  ScreenButton::place(*close, 1, 1, width - std::round(0.75 * originX) - 15,
                      height - std::round(0.75 * originY) - 10);
  insert(close);
  presses_.push_back(ScreenButton::onPress(*close, toMenu));

  // The same picture serves both states, so a press does not change its look.
  auto notice =
      ScreenButton::create("copyright", "graphics/infoScreen/copyright.png", "graphics/infoScreen/copyright.png");
  ScreenButton::place(*notice, 0, 1, std::round(0.75 * originX) + 20, height - std::round(0.75 * originY) - 15);
  insert(notice);
  presses_.push_back(
      ScreenButton::onPress(*notice, [] { platform::current().system().openURL(setup().copyrightURL); }));

  if (p.system().platformName() == "Android") {
    // Both directions of the back key are the screen's; it acts when the key goes down.
    backKey_ = p.runtime().addKeyListener([](const platform::KeyEvent& event) {
      // Other keys are left to the remaining listeners.
      if (event.keyName != "back") return false;
      if (event.phase == platform::KeyPhase::Down) toMenu();
      return true;
    });
  }
}

// `ready` is never called; the page is complete once create() returns.
void InfoScreen::init(std::function<void()> /*ready*/) {}

void InfoScreen::open(const ScreenStateData& /*data*/) {}

void InfoScreen::cleanUp(std::function<void()> done) {
  backKey_.cancel();
  presses_.clear();
  if (done) done();
}

}  // namespace game
