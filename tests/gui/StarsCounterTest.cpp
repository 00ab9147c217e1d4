// The three star counters: the balance in the language's format, following every change until destroy, and
// the menu counter's press.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "gui/StarsCounter.hpp"
#include "gui/StarsCounterFlat.hpp"
#include "gui/StarsCounterSimple.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "screens/PetShopScreen.hpp"
#include "screens/ScreenController.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {
namespace {

// Checks the star counters against a freshly started application on a headless driver. The fixture
// sets the shared balance to zero, and the tests then change it through the pet shop state and
// read back the label text, the bounds or the scale. Counters have to be created after the fixture
// has started the application. The press tests go through the driver instead and count callbacks
// and tap sounds.
class StarsCounters : public ::testing::Test {
 protected:
  StarsCounters() {
    AppController::reset();
    AppController::setDebug(false);
    AppController::appInit();
    driver.runFrames(2);
    AppController::petShopState->setStars(0);
  }
  ~StarsCounters() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
    // The language is static and outlives the fixture, so a test that leaves it at "de" would
    // change the number format seen by the next one.
    Session::language.reset();
  }
  // Puts the counter's origin at 240, 160 on the stage and hands back the same pointer with its
  // concrete type. The position tests rely on these coordinates.
  template <class C>
  std::shared_ptr<C> shown(std::shared_ptr<C> counter) {
    counter->setX(240);
    counter->setY(160);
    driver.platform().stage().insert(counter);
    return counter;
  }
  // Counts from the start of the test, not since the last call.
  int taps() {
    int n = 0;
    for (const auto& c : driver.audioDevice().calls("play")) n += c.path.find("snd_tap") != std::string::npos;
    return n;
  }
  testsupport::HeadlessDriver driver;
};

// The comparisons are strict, so boxes that only share an edge do not meet: one ending at x = 100
// and one starting at 100 give false.
bool meet(const platform::Bounds& a, const platform::Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The last cast is to a reference, so a counter of any further type throws std::bad_cast here
// rather than giving an empty text.
std::string shownText(const StarsCounterBase& counter) {
  if (auto* c = dynamic_cast<const StarsCounter*>(&counter)) return c->button()->label()->text();
  if (auto* c = dynamic_cast<const StarsCounterFlat*>(&counter)) return c->button()->label()->text();
  return dynamic_cast<const StarsCounterSimple&>(counter).label()->text();
}

TEST_F(StarsCounters, EachShowsAndFollowsTheBalanceInTheLanguagesFormat) {
  std::vector<std::shared_ptr<StarsCounterBase>> counters{
      shown(StarsCounter::create()), shown(StarsCounterFlat::create()), shown(StarsCounterSimple::create())};
  struct Step {
    int stars;
    std::optional<std::string> language;
    std::string expected;
  };
  for (const Step& s : {Step{0, std::nullopt, "0"}, Step{1000, std::nullopt, "1.000"},
                        Step{1234567, "en", "1.234.567"}, Step{1000, "de", "1 000"}}) {
    // Set before the balance, since setStars is the only prompt to redraw that the counters get
    // here.
    Session::language = s.language;
    AppController::petShopState->setStars(s.stars);
    for (const auto& c : counters) EXPECT_EQ(shownText(*c), s.expected) << s.stars;
  }
}

// Balances players reach (a dog costs up to 30 000, a theme 90 000) and beyond, in both number forms: the label
// shrinks into its room and never reaches its star nor past its picture's ends.
TEST_F(StarsCounters, EachLabelKeepsClearOfItsStarAtAnyBalance) {
  std::vector<std::shared_ptr<StarsCounterBase>> counters{
      shown(StarsCounter::create()), shown(StarsCounterFlat::create()), shown(StarsCounterSimple::create())};
  std::vector<platform::Bounds> empty;
  // Measured while the balance is still 0. Taken later, the bounds could include an overlong label
  // and hide the overflow.
  for (const auto& c : counters) empty.push_back(*c->contentBounds());
  for (const char* language : {"en", "de"}) {
    Session::language = language;
    for (const int stars : {0, 9, 1200, 12345, 123456, 1234567, 9999999}) {
      AppController::petShopState->setStars(stars);
      for (std::size_t i = 0; i < counters.size(); ++i) {
        const auto& c = *counters[i];
        SCOPED_TRACE(shownText(c) + " on counter " + std::to_string(i));
        const auto label = *c.shownLabel().contentBounds();
        EXPECT_FALSE(meet(label, *c.starBounds()));
        // Index 2 is the simple counter, whose label stands left of its icon with no picture
        // behind it.
        if (i < 2) {  // the menu's and the flat counter: the balance written on the picture
          EXPECT_GE(label.xMin, empty[i].xMin);
          EXPECT_LE(label.xMax, empty[i].xMax);
        }
      }
    }
  }
  // Spent again: a short balance is drawn at its full size once more.
  AppController::petShopState->setStars(9);
  for (const auto& c : counters) EXPECT_EQ(c->shownLabel().xScale(), 1.0);
}

TEST_F(StarsCounters, DestroyOrDroppingTheCounterEndsTheSubscription) {
  auto kept = shown(StarsCounterFlat::create());
  kept->destroy();
  EXPECT_FALSE(kept->isListening());
  // The temporary shared_ptr dies at the end of this statement, so the weak one expires only if
  // the subscription holds no owning reference.
  std::weak_ptr<StarsCounterSimple> dropped = StarsCounterSimple::create();
  EXPECT_TRUE(dropped.expired());
  AppController::petShopState->setStars(5);  // reaches neither
  EXPECT_EQ(shownText(*kept), "0");
}

TEST_F(StarsCounters, TheSimpleCounterGrowsLeftwardsFromTheIcon) {
  auto counter = shown(StarsCounterSimple::create());
  // The icon's top right corner sits on the counter's origin.
  const auto icon = *counter->icon()->contentBounds();
  EXPECT_NEAR(icon.xMax, 240, 1e-9);
  EXPECT_NEAR(icon.yMin, 160, 1e-9);
  for (int stars : {7, 123456}) {
    AppController::petShopState->setStars(stars);
    const auto label = *counter->label()->contentBounds();
    // The label's right edge stays put for 7 and for 123456, so extra digits move only its left
    // edge.
    EXPECT_NEAR(label.xMax, icon.xMin - StarsCounterSimple::kGap, 1e-9) << stars;
    // Android profile: the middle 5 units below the icon's.
    EXPECT_NEAR((label.yMin + label.yMax) / 2, (icon.yMin + icon.yMax) / 2 + 5, 1e-9) << stars;
  }
}

TEST_F(StarsCounters, TheMenuCounterPlaysTapThenRunsItsCallbackOrOpensTheShop) {
  int called = 0;
  auto withCallback = shown(StarsCounter::create([&] { ++called; }));
  driver.tap(*withCallback->button());
  EXPECT_EQ(called, 1);
  EXPECT_EQ(taps(), 1);
  // Both counters are placed at the same point, so the first leaves before the second is tapped.
  withCallback->removeSelf();

  auto plain = shown(StarsCounter::create());
  driver.tap(*plain->button());
  driver.runFrames(2);
  EXPECT_NE(std::dynamic_pointer_cast<PetShopScreen>(AppController::screenController->currentScreen()), nullptr);
  // One sound from each counter's tap, as the count runs on.
  EXPECT_EQ(taps(), 2);
}

TEST_F(StarsCounters, APressThatSlidesOffBeforeReleaseDoesNothing) {
  int called = 0;
  auto counter = shown(StarsCounter::create([&] { ++called; }));
  const auto centre = testsupport::HeadlessDriver::centreOf(*counter->button());
  driver.touch("began", centre.x, centre.y);
  driver.touch("moved", centre.x + 200, centre.y);
  // Released where the move ended, 200 units right of the centre, so the press does not end on the
  // button.
  driver.touch("ended", centre.x + 200, centre.y);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(taps(), 0);
}

}  // namespace
}  // namespace game
