/*
 * Supplies the dog step's pictures and selector to the shared selection screen, which does the
 * layout and event handling.
 */
#include "screens/SelectDogScreen.hpp"

#include "core/AppController.hpp"
#include "gui/DogSelector.hpp"
#include "screens/ScreenController.hpp"

namespace game {

std::shared_ptr<SelectDogScreen> SelectDogScreen::create() {
  auto screen = std::make_shared<SelectDogScreen>(Token{});
  Look look;
  look.background = "graphics/dogSelection/bg.png";
  look.headline = "graphics/dogSelection/headline.png";
  look.backPicture = "graphics/dogSelection/mainmenuBtn.png";
  look.backPictureSel = "graphics/dogSelection/mainmenuBtnSel.png";
  // Left edge of the back button: at a content width of 480 it is 120 - 97 = 23.
  look.backLeftLessQuarter = 97;
  look.forwardPicture = "graphics/dogSelection/nextBtn.png";
  look.forwardPictureSel = "graphics/dogSelection/nextBtnSel.png";
  screen->build(look, DogSelector::create());
  return screen;
}

// Opens the menu as a new history entry and does not pop one.
void SelectDogScreen::goBack() { AppController::screenController->menuScreen(); }

}  // namespace game
