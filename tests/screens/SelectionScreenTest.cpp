// The dog and theme selection screens: the forward and pet-shop buttons swapping with the centred card, the
// ways back (buttons and the back key), the state kept for a return from the pet shop, and a screen switch in
// the middle of a slide.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/SessionLine.hpp"
#include "gui/Selector.hpp"
#include "petShop/PetShop.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/display_metrics.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "screens/GameScreen.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/PetShopScreen.hpp"
#include "screens/ScreenController.hpp"
#include "screens/SelectDogScreen.hpp"
#include "screens/SelectThemeScreen.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/BasicScreenSlideManager.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {
namespace {

class SelectionScreenTest : public ::testing::Test {
 protected:
  explicit SelectionScreenTest(testsupport::DriverOptions options = {}) : driver(std::move(options)) {
    AppController::reset();
    AppController::setDebug(false);
    AppController::appInit();
    // After start-up: no debug overlay over the screens, but the log lines.
    AppController::setDebug(true);
    // Registered after start-up, so logLines holds nothing from appInit; a test that looks for one
    // line clears the list first.
    logging = AppController::addLogListener([this](std::string_view line) { logLines.emplace_back(line); });
    driver.runFrames(2);
  }

 public:
  ~SelectionScreenTest() override {
    // The application goes first, while the driver and the log list it may still write to exist.
    // Session::language is static and would otherwise carry over into the next test.
    AppController::reset();
    AppController::setDebug(std::nullopt);
    Session::language.reset();
  }

 protected:
  template <class S = SelectionScreen>
  std::shared_ptr<S> current() {
    // S defaults to the common base of both selection screens, so plain current() serves either
    // and gives null on other screens, the pet shop included.
    return std::dynamic_pointer_cast<S>(AppController::screenController->currentScreen());
  }
  [[nodiscard]] ScreenName shownName() const {
    const auto& screen = AppController::screenController->currentScreen();
    if (std::dynamic_pointer_cast<SelectDogScreen>(screen)) return ScreenName::SelectDogScreen;
    if (std::dynamic_pointer_cast<SelectThemeScreen>(screen)) return ScreenName::SelectThemeScreen;
    if (std::dynamic_pointer_cast<PetShopScreen>(screen)) return ScreenName::PetShopScreen;
    if (std::dynamic_pointer_cast<GameScreen>(screen)) return ScreenName::GameScreen;
    if (std::dynamic_pointer_cast<MenuScreen>(screen)) return ScreenName::MenuScreen;
    ADD_FAILURE() << "an unexpected screen";
    return ScreenName::InfoScreen;
  }
  // Which of the two forward buttons shows: "next" or "petShop".
  static std::string forwardShown(const SelectionScreen& s) {
    const bool next = s.forwardButton()->isVisible();
    const bool shop = s.petShopButton()->isVisible();
    // Equal flags mean the swap went wrong; the text matches neither expected name, so the
    // comparison fails and prints it.
    if (next == shop) return "both or none";
    return next ? "next" : "petShop";
  }
  int taps() {
    int n = 0;
    // Counts from the start of the test, so callers take the difference of two readings.
    for (const auto& c : driver.audioDevice().calls("play")) n += c.path.find("snd_tap") != std::string::npos;
    return n;
  }
  testsupport::HeadlessDriver driver;
  std::vector<std::string> logLines;
  platform::Handle logging;
};

TEST_F(SelectionScreenTest, TheButtonsStandOnOneLineWhereTheLayoutPutsThem) {
  AppController::screenController->selectDogScreen();
  driver.runFrames(1);
  auto dog = current();
  ASSERT_NE(dog, nullptr);
  auto bounds = [](const auto& object) { return *object->contentBounds(); };
  EXPECT_NEAR(bounds(dog->backButton()).xMin, 23, 1e-9);
  EXPECT_NEAR(bounds(dog->forwardButton()).xMax, 447, 1e-9);
  EXPECT_NEAR(bounds(dog->petShopButton()).xMax, 468, 1e-9);
  for (const auto& b : {dog->backButton(), dog->forwardButton(), dog->petShopButton()}) {
    EXPECT_NEAR((bounds(b).yMin + bounds(b).yMax) / 2, 280, 1e-9);
  }
  const auto counter = bounds(dog->starsCounter());
  const auto& metrics = driver.platform().metrics();
  // The counter follows the screen origin, which comes from the display metrics: with an origin of
  // 0, 0 it stands at 250, 10, and an origin y of 20 moves its top to 25.
  EXPECT_NEAR(counter.xMin, 250 - metrics.screenOriginX / 2, 1e-9);
  EXPECT_NEAR(counter.yMin, 10 + 0.75 * metrics.screenOriginY, 1e-9);

  AppController::screenController->selectThemeScreen();
  driver.runFrames(1);
  EXPECT_NEAR(bounds(current()->backButton()).xMin, 43, 1e-9);
  // The theme carousel lies under the framed background.
  auto theme = current();
  // Index 1 is just above the backdrop at index 0 and below whatever follows, the framed
  // background among them.
  EXPECT_EQ(theme->children()[1], theme->selector());  // over its backdrop
}

TEST_F(SelectionScreenTest, AStoredLockedDogOpensWithThePetShopButton) {
  // Must be set before the screen is opened, which picks its first card from it; the corgi is card
  // 2.
  Session::selectedDog = "corgi";
  AppController::screenController->selectDogScreen();
  driver.runFrames(1);
  EXPECT_EQ(current()->selector()->getCurrentItemIndex(), 2);
  EXPECT_EQ(forwardShown(*current()), "petShop");
}

TEST_F(SelectionScreenTest, DraggingOntoALockedCardSwapsTheButtonsOnTheFrameItBecomesCentred) {
  AppController::screenController->selectDogScreen();
  driver.runFrames(1);
  auto screen = current();
  EXPECT_EQ(forwardShown(*screen), "next");
  driver.touch("began", 300, 160);
  driver.tick();
  int swappedAt = -1;
  for (int i = 1; i <= 20; ++i) {
    // Each move gives the absolute finger position, 10 further left per frame, so after move i the
    // finger has travelled 10 * i. The buttons are checked on all 20 frames, which rules out both
    // a late swap and a flicker back after the fourteenth.
    driver.touch("moved", 300 - 10 * i, 160);
    driver.tick();
    const bool lockedCentred = screen->selector()->getCurrentItemIndex() == 2;
    EXPECT_EQ(forwardShown(*screen), lockedCentred ? "petShop" : "next") << i;
    if (lockedCentred && swappedAt < 0) swappedAt = i;
  }
  // Half a step of 280 is 140: the 14th move of 10 crosses it.
  EXPECT_EQ(swappedAt, 14);
  driver.touch("ended", 100, 160);
  driver.runFor(400);
  EXPECT_EQ(forwardShown(*screen), "petShop");
}

TEST_F(SelectionScreenTest, TheWaysBackOpenTheirFixedScreens) {
  struct Case {
    const char* what;
    bool key;
    bool fromTheme;
    ScreenName opens;
    bool logs;
  };
  // All cases run in one application, so each opens its own start screen, clears the log and
  // compares tap counts before and after. The theme key is the one case that must leave a log
  // line.
  for (const Case& c : {Case{"dog button", false, false, ScreenName::MenuScreen, false},
                        Case{"dog key", true, false, ScreenName::MenuScreen, false},
                        Case{"theme button", false, true, ScreenName::SelectDogScreen, false},
                        Case{"theme key", true, true, ScreenName::SelectDogScreen, true}}) {
    if (c.fromTheme) {
      AppController::screenController->selectThemeScreen();
    } else {
      AppController::screenController->selectDogScreen();
    }
    driver.runFrames(1);
    logLines.clear();
    const int before = taps();
    if (c.key) {
      EXPECT_TRUE(driver.back()) << c.what;
      // The menu does not listen to the key.
      if (c.opens != ScreenName::MenuScreen) {
        EXPECT_TRUE(driver.backUpConsumed()) << c.what;
      }
    } else {
      ASSERT_TRUE(driver.tap(*current()->backButton())) << c.what;
    }
    driver.runFrames(1);
    EXPECT_EQ(shownName(), c.opens) << c.what;
    EXPECT_EQ(taps() - before, 1) << c.what;
    const bool logged =
        std::find(logLines.begin(), logLines.end(), "> SelectThemeScreen: back down handler") != logLines.end();
    EXPECT_EQ(logged, c.logs) << c.what;
  }
}

TEST_F(SelectionScreenTest, TheThemeSelectionsWayBackStartsAtTheStoredDog) {
  // Unlocking comes first: a locked collie would show the pet-shop button in place of the forward
  // one, and the tap below would fail.
  AppController::petShopState->setNonConsumableLocked({"pet_collie", false});
  AppController::screenController->selectDogScreen();
  driver.runFrames(1);
  current()->selector()->setCurrentItem(3);
  ASSERT_TRUE(driver.tap(*current()->forwardButton()));
  driver.runFrames(1);
  ASSERT_EQ(shownName(), ScreenName::SelectThemeScreen);
  EXPECT_EQ(Session::selectedDog, "border_collie");
  // Reads the session file itself, so a choice kept in memory alone would not pass.
  EXPECT_EQ(decodeSessionFile(driver.readDocument(std::string(Session::kSessionFileName)), {}).record.selectedDog,
            "border_collie")
      << "the choice is written";
  ASSERT_TRUE(driver.tap(*current()->backButton()));
  driver.runFrames(1);
  // Card 3 is the border collie, matching the stored name, not the jack_russell the test began
  // with.
  EXPECT_EQ(current()->selector()->getCurrentItemIndex(), 3);
}

TEST_F(SelectionScreenTest, ThePetShopButtonOpensTheShopAtTheLockedItemAndItsBackFindsTheSameCard) {
  struct Case {
    ScreenName screen;
    int index;
    const char* section;
    bool key;  // back by the key, else by the shop's back button
  };
  // The dog selection runs twice, to cover the button and the key. Cards 4 and 3 have to be locked
  // ones, or the pet-shop button would not be there to press.
  for (const Case& c :
       {Case{ScreenName::SelectDogScreen, 4, "pets", false}, Case{ScreenName::SelectDogScreen, 4, "pets", true},
        Case{ScreenName::SelectThemeScreen, 3, "themes", false}}) {
    if (c.screen == ScreenName::SelectDogScreen) {
      AppController::screenController->selectDogScreen();
    } else {
      AppController::screenController->selectThemeScreen();
    }
    driver.runFrames(1);
    // Centring a card changes no stored choice, as the checks after the loop confirm, so the way
    // back cannot find the card through Session; it must come from the state saved when the screen
    // was left.
    current()->selector()->setCurrentItem(c.index);
    driver.runFrames(1);
    ASSERT_EQ(forwardShown(*current()), "petShop");
    ASSERT_TRUE(driver.tap(*current()->petShopButton()));
    driver.runFrames(1);
    auto shop = current<PetShopScreen>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->petShop()->getCurrentSection(), c.section);
    // Straight back, not up to the shop's section list.
    if (c.key) {
      EXPECT_TRUE(driver.back());
    } else {
      // At its centre, as the shop's own tests press it.
      const auto centre = testsupport::HeadlessDriver::centreOf(*shop->backButton());
      driver.tap(centre.x, centre.y);
    }
    driver.runFrames(1);
    ASSERT_EQ(shownName(), c.screen) << c.section << c.key;
    EXPECT_EQ(current()->selector()->getCurrentItemIndex(), c.index) << c.section << c.key;
  }
  // The stored choices are unchanged.
  EXPECT_EQ(Session::selectedDog, "jack_russell");
  EXPECT_EQ(Session::selectedTheme, "shanghai");
}

TEST_F(SelectionScreenTest, APressOnTheStarCounterOpensNothing) {
  AppController::screenController->selectDogScreen();
  driver.runFrames(1);
  // The tap must reach the button, or the test would pass without having pressed anything. In the
  // menu the same kind of counter opens the shop.
  ASSERT_TRUE(driver.tap(*current()->starsCounter()->button()));
  driver.runFrames(1);
  EXPECT_EQ(shownName(), ScreenName::SelectDogScreen);
  EXPECT_EQ(Session::selectedDog, "jack_russell");
}

// Run under AddressSanitizer: the old screen's slide show goes while its slide would still be copying.
TEST_F(SelectionScreenTest, NextPressedMidSlideSwitchesScreensSafely) {
  AppController::screenController->selectDogScreen();
  driver.runFrames(1);
  // Weak, so that the test does not keep the old screen alive itself; it must have expired at the
  // end.
  std::weak_ptr<SelectionScreen> dog = current();
  auto slide = std::dynamic_pointer_cast<vandrel::ui::BasicScreenSlideManager>(
      current()->selector()->slideShow()->slideManager());
  ASSERT_NE(slide, nullptr);
  // Starts the slide, then moves the strip to 60 so that the press comes part of the way through.
  current()->selector()->slideShow()->slideToScreen(1);
  current()->selector()->slideShow()->setPosition(60);
  driver.tick();
  ASSERT_TRUE(slide->isSliding());
  ASSERT_TRUE(driver.tap(*current()->forwardButton()));
  // Checked before any further frame: the switch itself has to stop the slide, since the screen
  // goes soon after.
  EXPECT_FALSE(slide->isSliding());
  // The test's own hold on the slide manager is given up before the frames run, so it does not
  // prolong the manager's life.
  slide.reset();
  driver.runFrames(30);
  EXPECT_TRUE(dog.expired());
  EXPECT_EQ(shownName(), ScreenName::SelectThemeScreen);
}

class SelectionScreenOffAndroid : public SelectionScreenTest {
 protected:
  static testsupport::DriverOptions iPhone() {
    testsupport::DriverOptions o;
    o.platformName = "iPhone OS";
    return o;
  }
  SelectionScreenOffAndroid() : SelectionScreenTest(iPhone()) {}
};

TEST_F(SelectionScreenOffAndroid, TheBackKeyIsLeftAlone) {
  AppController::screenController->selectThemeScreen();
  driver.runFrames(1);
  // Under this platform name the screen does not take the key, so the call reports false and the
  // theme selection stays.
  EXPECT_FALSE(driver.back());
  driver.runFrames(1);
  EXPECT_EQ(shownName(), ScreenName::SelectThemeScreen);
}

}  // namespace
}  // namespace game
