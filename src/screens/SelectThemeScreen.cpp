/*
 * Supplies the theme step's pictures and selector to the shared selection screen and logs its back
 * key.
 */
#include "screens/SelectThemeScreen.hpp"

#include "core/AppController.hpp"
#include "gui/ThemeSelector.hpp"
#include "screens/ScreenController.hpp"

namespace game {

std::shared_ptr<SelectThemeScreen> SelectThemeScreen::create() {
  auto screen = std::make_shared<SelectThemeScreen>(Token{});
  Look look;
  look.background = "graphics/themeSelection/bg.png";
  look.selectorBelowBackground = true;
  look.headline = "graphics/themeSelection/headline.png";
  look.backPicture = "graphics/themeSelection/backBtn.png";
  look.backPictureSel = "graphics/themeSelection/backBtnSel.png";
  // At a content width of 480 the back button starts at 120 - 77 = 43.
  look.backLeftLessQuarter = 77;
  look.forwardPicture = "graphics/themeSelection/playBtn.png";
  look.forwardPictureSel = "graphics/themeSelection/playBtnSel.png";
  screen->build(look, ThemeSelector::create());
  return screen;
}

// Names its target outright, so the way back does not depend on the history.
void SelectThemeScreen::goBack() { AppController::screenController->selectDogScreen(); }

// Only the key takes this path; the on-screen button calls `goBack` directly.
void SelectThemeScreen::backKeyDown() {
  AppController::log("SelectThemeScreen: back down handler");
  goBack();
}

}  // namespace game
