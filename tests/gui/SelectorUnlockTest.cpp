// Unlocking a locked dog for stars through the dialog layer: the unlock confirmation or the not-enough-stars
// notice by the balance, the purchase written to the inventory file, and the card that a tap captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "gui/DogSelector.hpp"
#include "gui/StarsCounterFlat.hpp"
#include "petShop/PetShopState.hpp"
#include "screens/ScreenController.hpp"
#include "screens/SelectionScreen.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/BasicScreenSlideManager.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {
namespace {

class SelectorUnlockTest : public ::testing::Test {
 protected:
  SelectorUnlockTest() { start(); }
  ~SelectorUnlockTest() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
  }
  void start() {
    AppController::reset();
    AppController::setDebug(false);
    AppController::appInit();
    driver.runFrames(2);
  }
  // The dog selection on the card at `index`.
  std::shared_ptr<SelectionScreen> dogScreenAt(int index) {
    AppController::screenController->selectDogScreen();
    driver.runFrames(1);
    auto screen = std::dynamic_pointer_cast<SelectionScreen>(AppController::screenController->currentScreen());
    screen->selector()->setCurrentItem(index);
    driver.runFrames(1);
    return screen;
  }
  // Taps the shown dialog's button; false when no such button shows.
  bool answer(const std::string& btnId) {
    driver.runFor(600);
    auto button = driver.findByName(btnId);
    if (!button || !driver.isShown(*button)) return false;
    const bool tapped = driver.tap(*button);
    driver.runFor(600);
    return tapped;
  }
  testsupport::HeadlessDriver driver;
};

// A tap anywhere on the carousel's area acts on the centred card.
TEST_F(SelectorUnlockTest, StarsEqualToThePriceOfferTheUnlockOneLessSaysTheyDoNotSuffice) {
  struct Case {
    int stars;
    double x;  // where the tap lands: the centred card, or the first card's visible edge
    const char* dialogButton;
  };
  for (const Case& c : {Case{2500, 240, "cancel"}, Case{2499, 240, "dismiss"}, Case{2500, 12, "cancel"}}) {
    AppController::petShopState->setStars(c.stars);
    dogScreenAt(2);
    driver.tap(c.x, 160);
    EXPECT_TRUE(answer(c.dialogButton)) << c.stars;
    EXPECT_EQ(AppController::petShopState->getStars(), c.stars);
    EXPECT_TRUE(AppController::petShopState->isNonConsumableLocked("pet_corgi"));
  }
}

TEST_F(SelectorUnlockTest, AnUnlockWithASeededInventoryPaysWritesTheFileAndFadesTheOverlay) {
  AppController::petShopState->setStars(3000);
  ASSERT_TRUE(AppController::petShopState->storePetShopState());
  start();  // the inventory now comes from the file
  auto screen = dogScreenAt(2);
  ASSERT_EQ(screen->starsCounter()->button()->label()->text(), "3.000");
  driver.tap(240, 160);
  ASSERT_TRUE(answer("unlock"));
  EXPECT_EQ(AppController::petShopState->getStars(), 500);
  EXPECT_EQ(screen->starsCounter()->button()->label()->text(), "500");
  PetShopState reread;
  reread.loadPetShopState();
  EXPECT_FALSE(reread.isNonConsumableLocked("pet_corgi"));
  EXPECT_EQ(reread.getStars(), 500);
  // The card counts as unlocked from the start of the fade: the next button is back at once.
  EXPECT_FALSE(screen->selector()->items()[1]->isLocked());
  EXPECT_TRUE(screen->forwardButton()->isVisible());
  driver.runFor(300);  // 800 ms after the answer the overlay is gone
  EXPECT_EQ(screen->selector()->items()[1]->lockOverlay(), nullptr);
  driver.tap(240, 160);
  driver.runFrames(1);
  EXPECT_EQ(Session::selectedDog, "corgi");
}

// A tap may move the strip by up to 9 units: quick enough, that is a fling, and the strip slides on to the
// next card while the dialog asks about the tapped one.
TEST_F(SelectorUnlockTest, TheUnlockActsOnTheTappedCardNotOnTheOneCentredAtTheAnswer) {
  AppController::petShopState->setStars(100000);
  auto screen = dogScreenAt(2);
  driver.touch("began", 240, 160);
  driver.tick();
  driver.touch("moved", 231, 160);
  driver.touch("ended", 231, 160);
  driver.runFor(400);
  ASSERT_EQ(screen->selector()->getCurrentItemIndex(), 3);  // the release flung on to the collie
  ASSERT_TRUE(answer("unlock"));
  EXPECT_FALSE(AppController::petShopState->isNonConsumableLocked("pet_corgi"));
  EXPECT_TRUE(AppController::petShopState->isNonConsumableLocked("pet_collie"));
  EXPECT_EQ(AppController::petShopState->getStars(), 100000 - 2500);
  EXPECT_FALSE(screen->selector()->items()[1]->isLocked());
  EXPECT_TRUE(screen->selector()->items()[2]->isLocked());
}

}  // namespace
}  // namespace game
