// The pet-shop screen through the screen controller: opening with and without state data, its state data, the
// back button and back key at each level and with a back callback, the counter following a purchase, and
// touches that other controls of the screen take from the strip.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "game/AppRunServices.hpp"
#include "game/DogAttributes.hpp"
#include "game/GameEngine.hpp"
#include "game/ThemeAttributes.hpp"
#include "gui/Selector.hpp"
#include "gui/StarsCounter.hpp"
#include "gui/StarsCounterFlat.hpp"
#include "gui/TopPanel.hpp"
#include "gui/dialogs/WindowController.hpp"
#include "petShop/PetShop.hpp"
#include "petShop/PetShopItemNonConsumable.hpp"
#include "petShop/PetShopState.hpp"
#include "petShop/SlideShow.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/PetShopScreen.hpp"
#include "screens/ScreenController.hpp"
#include "screens/SelectDogScreen.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/ScrollComponent.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {
namespace {

constexpr double kSlotMiddleY = 190;
// k counts from 1 at the left: slot 1 gives 5 + 0 + 75 = 80 whatever the pitch, and each further
// slot adds one PetShop::kPitch. The tap hits whatever the strip has in that slot, so the same
// call can pick a section first and an item next.
double slotScreenX(int k) { return 5 + (k - 1) * PetShop::kPitch + 75; }

class PetShopScreenTest : public ::testing::Test {
 protected:
  explicit PetShopScreenTest(testsupport::DriverOptions options = {}) : driver(std::move(options)) {
    // The reset comes before appInit so that nothing left by an earlier test carries over, and the
    // stars are set last because petShopState is dereferenced and must exist by then. Starting
    // from 0 makes a test name the sum it needs.
    AppController::reset();
    AppController::setDebug(false);
    AppController::appInit();
    driver.runFrames(2);
    AppController::petShopState->setStars(0);
  }
  // This body runs before the members are destroyed, so the application goes while the driver it
  // runs on and the list its dialog callbacks write to still exist.
  ~PetShopScreenTest() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
  }

  ScreenController& screens() { return *AppController::screenController; }
  std::shared_ptr<PetShopScreen> shown() {
    return std::dynamic_pointer_cast<PetShopScreen>(screens().currentScreen());
  }
  // The shop as the controller opens it, its unlock dialog answering "unlock".
  std::shared_ptr<PetShopScreen> open(const ScreenStateData& data = nullptr) {
    screens().petShopScreen(data);
    driver.runFrames(2);
    auto screen = shown();
    if (screen) answerDialogs(*screen);
    return screen;
  }
  // Swaps the shop's dialogs for recorders that note their name in opened. The unlock one answers
  // inside the call, so a purchase is finished when the tap returns and needs no frames to pass;
  // the notEnoughtStars one drops its callback, as if the dialog stayed open.
  void answerDialogs(PetShopScreen& screen) {
    PetShopDialogs dialogs;
    dialogs.reallyUnlock = [this](DialogCallback cb) {
      opened.emplace_back("unlock");
      if (cb) cb("unlock");
    };
    dialogs.notEnoughtStars = [this](DialogCallback) { opened.emplace_back("notEnoughtStars"); };
    dialogs.toolTip = [this](const ToolTipConfig&) { opened.emplace_back("toolTip"); };
    screen.petShop()->setDialogs(dialogs);
  }
  // Taps the shown object of that name as a player would, then lets two frames pass.
  bool tapNamed(const std::string& name) {
    const auto object = driver.findByName(name);
    if (!object || !driver.isShown(*object)) return false;
    const bool tapped = driver.tap(*object);
    driver.runFrames(2);
    return tapped;
  }
  void tapBackButton() {
    // Taps the point rather than the object, so there is no result to check. shown() is
    // dereferenced, so a pet shop must be the current screen when this is called.
    const auto c = testsupport::HeadlessDriver::centreOf(*shown()->backButton());
    driver.tap(c.x, c.y);
    driver.runFrames(2);
  }
  [[nodiscard]] ScreenName top() const { return AppController::screenController->history().entries().back().name; }

  testsupport::HeadlessDriver driver;
  std::vector<std::string> opened;
};

TEST_F(PetShopScreenTest, FromTheMenuCounterThroughAPurchaseAndBackToTheMenu) {
  ASSERT_NE(std::dynamic_pointer_cast<MenuScreen>(screens().currentScreen()), nullptr);
  // Exactly the corgi's price, so the purchase below must leave 0 and not some remainder.
  AppController::petShopState->setStars(2500);
  // The menu's star counter opens the shop without state data.
  ASSERT_TRUE(tapNamed("starsCounter"));
  auto screen = shown();
  ASSERT_NE(screen, nullptr);
  const auto shop = screen->petShop();
  EXPECT_TRUE(shop->isTopLevel());
  EXPECT_EQ(shop->getCurrentItem(), "themes");
  // State data is the pair of section and left-slot item; a null section stands for the section
  // list.
  EXPECT_EQ(screen->getCurrentStateData(), ScreenStateData::array({nullptr, "themes"}));

  driver.tap(slotScreenX(2), kSlotMiddleY);  // pets
  ASSERT_EQ(shop->getCurrentSection(), "pets");
  EXPECT_EQ(shop->getCurrentItem(), "pet_jrt");
  driver.tap(slotScreenX(2), kSlotMiddleY);  // the corgi, 2500
  driver.runFrames(30);
  ASSERT_TRUE(tapNamed("unlock"));  // the dialog layer's unlock dialog
  driver.runFrames(30);
  EXPECT_EQ(AppController::petShopState->getStars(), 0);
  EXPECT_EQ(screen->starsCounter()->button()->label()->text(), "0");
  auto corgi = std::dynamic_pointer_cast<PetShopItemNonConsumable>(shop->views().at(1));
  EXPECT_FALSE(corgi->isLocked());
  EXPECT_TRUE(driver.isShown(*corgi->unlockedMark()));
  // A second state object read from the driver's files shows that the purchase was written out,
  // not merely changed in memory.
  PetShopState fromFile(driver.platform().files());
  fromFile.loadPetShopState();
  EXPECT_FALSE(fromFile.isNonConsumableLocked("pet_corgi"));
  EXPECT_EQ(fromFile.getStars(), 0);

  tapBackButton();  // the section list with pets in the middle slot
  // The same screen object is still current: the first press climbed a level inside the shop
  // without a screen switch. The second press finds the top level and leaves.
  ASSERT_EQ(shown(), screen);
  EXPECT_TRUE(shop->isTopLevel());
  EXPECT_EQ(shop->getCurrentSection(), std::nullopt);
  EXPECT_EQ(shop->strip()->getSelectedScreenIndex(), 1);
  EXPECT_EQ(shop->views().at(1)->getItemConfig().id, "pets");
  tapBackButton();  // the previous screen
  EXPECT_NE(std::dynamic_pointer_cast<MenuScreen>(screens().currentScreen()), nullptr);
}

TEST_F(PetShopScreenTest, TooFewStarsOpensTheNotEnoughStarsDialogAndNothingChanges) {
  // The comma operator opens the shop first and then yields the current screen. Going round open()
  // keeps the real dialogs, which this test needs to see in the window controller.
  auto screen = std::dynamic_pointer_cast<PetShopScreen>((screens().petShopScreen(), screens().currentScreen()));
  ASSERT_NE(screen, nullptr);
  driver.runFrames(2);
  // One star short of the 2500 price, the closest a refused purchase can come.
  AppController::petShopState->setStars(2499);
  screen->petShop()->openSection("pets");
  driver.tap(slotScreenX(2), kSlotMiddleY);
  driver.runFrames(30);
  EXPECT_EQ(driver.findByName("unlock"), nullptr);
  EXPECT_GT(AppController::windowController->numChildren(), 0);
  EXPECT_TRUE(driver.back());  // the dialog takes the key
  driver.runFrames(30);
  EXPECT_EQ(AppController::windowController->numChildren(), 0);
  EXPECT_EQ(screen->petShop()->getCurrentSection(), "pets");
  EXPECT_EQ(AppController::petShopState->getStars(), 2499);
  EXPECT_TRUE(AppController::petShopState->isNonConsumableLocked("pet_corgi"));
}

TEST_F(PetShopScreenTest, ATeleportPackBoughtInExtrasShowsOnTheNextRunsPanel) {
  auto screen = open();
  driver.tap(slotScreenX(3), kSlotMiddleY);
  ASSERT_EQ(screen->petShop()->getCurrentSection(), "extras");
  AppController::petShopState->setStars(500);
  driver.tap(slotScreenX(1), kSlotMiddleY);  // 5 teleports for 500
  EXPECT_EQ(opened, (std::vector<std::string>{"unlock"}));
  EXPECT_EQ(AppController::petShopState->getStars(), 0);
  PetShopState fromFile(driver.platform().files());
  fromFile.loadPetShopState();
  EXPECT_EQ(fromFile.getConsumableCount("teleports"), 10);

  // services is declared before engine and so outlives it. The engine is built directly, without a
  // game screen, which leaves the cleanUp call at the end to the test.
  AppRunServices services;
  auto engine = GameEngine::create(dogs().front(), themes().front(), services);
  EXPECT_EQ(engine->topPanel().getTeleportCounter().getTeleports(), 10);
  EXPECT_EQ(engine->topPanel().getTeleportCounter().text().text(), "10");
  engine->cleanUp();
}

TEST_F(PetShopScreenTest, OpenedFromTheDogSelectionBackReturnsToTheSameCard) {
  screens().selectDogScreen();
  driver.runFrames(2);
  auto selection = std::dynamic_pointer_cast<SelectDogScreen>(screens().currentScreen());
  ASSERT_NE(selection, nullptr);
  selection->selector()->setCurrentItem(3);  // the border collie, locked
  driver.runFrames(2);
  ASSERT_TRUE(driver.tap(*selection->petShopButton()));
  driver.runFrames(2);
  auto screen = shown();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->petShop()->getCurrentSection(), "pets");
  // getCurrentItem names the left slot, so centring the collie makes the pet before it, the corgi,
  // the current item.
  EXPECT_EQ(screen->petShop()->getCurrentItem(), "pet_corgi");  // the collie in the middle slot
  tapBackButton();
  // The selection is fetched anew because the way back builds a new screen; index 3 therefore
  // comes from saved state, not from the old object.
  selection = std::dynamic_pointer_cast<SelectDogScreen>(screens().currentScreen());
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->selector()->getCurrentItemIndex(), 3);

  // The key does the same, from the section list too.
  ASSERT_TRUE(driver.tap(*selection->petShopButton()));
  driver.runFrames(2);
  screen = shown();
  ASSERT_NE(screen, nullptr);
  screen->petShop()->openTopMenu();
  EXPECT_TRUE(driver.back());
  driver.runFrames(2);
  selection = std::dynamic_pointer_cast<SelectDogScreen>(screens().currentScreen());
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->selector()->getCurrentItemIndex(), 3);
}

TEST_F(PetShopScreenTest, ABackCallbackTakesThePlaceOfTheBackLogic) {
  auto screen = open(ScreenStateData::array({"pets", "pet_collie"}));
  int called = 0;
  screen->setBackButtonCallback([&] { ++called; });
  tapBackButton();
  EXPECT_TRUE(driver.back());
  // One call from the button and one from the key: both go through the callback, and neither
  // climbs out of the section nor switches the screen.
  EXPECT_EQ(called, 2);
  EXPECT_EQ(screen->petShop()->getCurrentSection(), "pets");
  EXPECT_EQ(shown(), screen);
}

TEST_F(PetShopScreenTest, TheBackKeyClimbsFromTheSectionToTheListAndThenLeaves) {
  auto screen = open(ScreenStateData::array({"extras", nullptr}));
  ASSERT_EQ(screen->petShop()->getCurrentSection(), "extras");
  EXPECT_TRUE(driver.back());
  EXPECT_TRUE(driver.backUpConsumed());
  EXPECT_TRUE(screen->petShop()->isTopLevel());
  // The three sections fill the window: the last one stays in the right slot.
  EXPECT_EQ(screen->petShop()->getCurrentItem(), "themes");
  EXPECT_TRUE(driver.back());
  driver.runFrames(2);
  EXPECT_EQ(top(), ScreenName::MenuScreen);
  int taps = 0;
  // Adding the comparison counts one for each played path that holds snd_tap. Two key presses give
  // two sounds; open() adds none, as it switches without a tap.
  for (const auto& c : driver.audioDevice().calls("play")) taps += c.path.find("snd_tap") != std::string::npos;
  EXPECT_EQ(taps, 2);
}

TEST_F(PetShopScreenTest, TheStateDataComesBackThroughTheHistory) {
  // theme_night is asked for and centred, so the left slot, and with it the current item, is
  // theme_mountains. That name is what gets saved. On the way back it is centred in turn, which
  // puts theme_medieval at the left: a round trip moves the strip back by one item.
  auto screen = open(ScreenStateData::array({"themes", "theme_night"}));
  ASSERT_EQ(screen->petShop()->getCurrentItem(), "theme_mountains");
  const ScreenStateData left = screen->getCurrentStateData();
  EXPECT_EQ(left, ScreenStateData::array({"themes", "theme_mountains"}));
  screens().infoScreen();
  driver.runFrames(2);
  screens().back();
  driver.runFrames(2);
  screen = shown();
  ASSERT_NE(screen, nullptr);
  // The saved left-slot item is centred on the way back.
  EXPECT_EQ(screen->petShop()->getCurrentSection(), "themes");
  EXPECT_EQ(screen->petShop()->getCurrentItem(), "theme_medieval");

  // A section the tree does not have opens the section list; an unknown item leaves the strip at its start.
  screen = open(ScreenStateData::array({"nope", "nope"}));
  EXPECT_TRUE(screen->petShop()->isTopLevel());
  EXPECT_EQ(screen->petShop()->getCurrentItem(), "themes");
}

TEST_F(PetShopScreenTest, TheCounterAndTheBackButtonTakeTheirTouchesAndTheNextTapStillSelects) {
  auto screen = open();
  const auto counter = testsupport::HeadlessDriver::centreOf(*screen->starsCounter());
  driver.tap(counter.x, counter.y);
  // Tracking left on here would mean the strip had taken a touch meant for the counter; the
  // section tap that follows shows that it still answers normally.
  EXPECT_FALSE(screen->petShop()->strip()->scrollComponent()->inputController()->isTracking());
  driver.tap(slotScreenX(3), kSlotMiddleY);
  ASSERT_EQ(screen->petShop()->getCurrentSection(), "extras");
  tapBackButton();
  ASSERT_TRUE(screen->petShop()->isTopLevel());
  EXPECT_FALSE(screen->petShop()->strip()->scrollComponent()->inputController()->isTracking());
  driver.tap(slotScreenX(1), kSlotMiddleY);
  EXPECT_EQ(screen->petShop()->getCurrentSection(), "themes");
}

TEST_F(PetShopScreenTest, CleanUpStopsTheCounterAndTheStrip) {
  auto screen = open(ScreenStateData::array({"pets", nullptr}));
  // These pointers keep the counter and the strip alive past the switch, so their state can be
  // checked after the screen has been cleaned up.
  auto counter = screen->starsCounter();
  auto strip = screen->petShop()->strip();
  screens().menuScreen();  // the menu leaves the back key alone
  driver.runFrames(2);
  EXPECT_FALSE(counter->isListening());
  EXPECT_FALSE(strip->scrollComponent()->positionController()->isAnimating());
  driver.back();  // the shop no longer hears the key: it stays in its section
  EXPECT_EQ(screen->petShop()->getCurrentSection(), "pets");
}

class PetShopScreenOffAndroid : public PetShopScreenTest {
 protected:
  // Static because it supplies the base class's constructor argument, before any part of this
  // object has been constructed.
  static testsupport::DriverOptions iPhone() {
    testsupport::DriverOptions o;
    o.platformName = "iPhone OS";
    return o;
  }
  PetShopScreenOffAndroid() : PetShopScreenTest(iPhone()) {}
};

TEST_F(PetShopScreenOffAndroid, TheBackKeyIsNotHeard) {
  auto screen = open(ScreenStateData::array({"pets", nullptr}));
  // Nothing takes the key under this platform name, while the on-screen button still climbs to the
  // section list.
  EXPECT_FALSE(driver.back());
  EXPECT_EQ(screen->petShop()->getCurrentSection(), "pets");
  tapBackButton();
  EXPECT_TRUE(screen->petShop()->isTopLevel());
}

}  // namespace
}  // namespace game
