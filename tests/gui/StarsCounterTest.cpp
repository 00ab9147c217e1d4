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
    Session::language.reset();
  }
  template <class C>
  std::shared_ptr<C> shown(std::shared_ptr<C> counter) {
    counter->setX(240);
    counter->setY(160);
    driver.platform().stage().insert(counter);
    return counter;
  }
  int taps() {
    int n = 0;
    for (const auto& c : driver.audioDevice().calls("play")) n += c.path.find("snd_tap") != std::string::npos;
    return n;
  }
  testsupport::HeadlessDriver driver;
};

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
    Session::language = s.language;
    AppController::petShopState->setStars(s.stars);
    for (const auto& c : counters) EXPECT_EQ(shownText(*c), s.expected) << s.stars;
  }
}

TEST_F(StarsCounters, DestroyOrDroppingTheCounterEndsTheSubscription) {
  auto kept = shown(StarsCounterFlat::create());
  kept->destroy();
  EXPECT_FALSE(kept->isListening());
  std::weak_ptr<StarsCounterSimple> dropped = StarsCounterSimple::create();
  EXPECT_TRUE(dropped.expired());
  AppController::petShopState->setStars(5);  // reaches neither
  EXPECT_EQ(shownText(*kept), "0");
}

TEST_F(StarsCounters, TheSimpleCounterGrowsLeftwardsFromTheIcon) {
  auto counter = shown(StarsCounterSimple::create());
  const auto icon = *counter->icon()->contentBounds();
  EXPECT_NEAR(icon.xMax, 240, 1e-9);
  EXPECT_NEAR(icon.yMin, 160, 1e-9);
  for (int stars : {7, 123456}) {
    AppController::petShopState->setStars(stars);
    const auto label = *counter->label()->contentBounds();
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
  withCallback->removeSelf();

  auto plain = shown(StarsCounter::create());
  driver.tap(*plain->button());
  driver.runFrames(2);
  EXPECT_NE(std::dynamic_pointer_cast<PetShopScreen>(AppController::screenController->currentScreen()), nullptr);
  EXPECT_EQ(taps(), 2);
}

TEST_F(StarsCounters, APressThatSlidesOffBeforeReleaseDoesNothing) {
  int called = 0;
  auto counter = shown(StarsCounter::create([&] { ++called; }));
  const auto centre = testsupport::HeadlessDriver::centreOf(*counter->button());
  driver.touch("began", centre.x, centre.y);
  driver.touch("moved", centre.x + 200, centre.y);
  driver.touch("ended", centre.x + 200, centre.y);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(taps(), 0);
}

}  // namespace
}  // namespace game
