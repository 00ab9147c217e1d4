// The dog and theme carousels: cards in catalogue order with the lock overlay and price of locked items, the tap
// detector's threshold, choosing a card, the overlay's fade after an unlock, and the culling of far cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "game/Catalogues.hpp"
#include "gui/DogSelector.hpp"
#include "gui/ThemeSelector.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/contract_error.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "screens/ScreenController.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/BasicScreenSlideManager.hpp"

namespace game {
namespace {

class SelectorTest : public ::testing::Test {
 protected:
  SelectorTest() {
    AppController::reset();
    AppController::setDebug(false);
    AppController::appInit();
    driver.runFrames(2);
  }
  ~SelectorTest() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
    Session::language.reset();
  }
  template <class S>
  std::shared_ptr<S> shown(std::shared_ptr<S> selector) {
    selector->setX(240);
    selector->setY(160);
    driver.platform().stage().insert(selector);
    return selector;
  }
  int taps() {
    int n = 0;
    for (const auto& c : driver.audioDevice().calls("play")) n += c.path.find("snd_tap") != std::string::npos;
    return n;
  }
  testsupport::HeadlessDriver driver;
};

bool meet(const platform::Bounds& a, const platform::Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// On a locked dog's card the price tag stands clear of the name ribbon, so that both
// read whole: for every dog, in both languages and both text placements, at both window shapes.
TEST(DogCards, ALockedDogsPriceTagLeavesItsNameWhole) {
  for (const char* platformName : {"Android", "iPhone OS"}) {
    for (const double width : {960.0, 1136.0}) {
      for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(std::string(platformName) + " " + language + " " + std::to_string(width));
        testsupport::DriverOptions options;
        options.platformName = platformName;
        options.pixelWidth = width;
        options.language = language;
        testsupport::HeadlessDriver driver(options);
        AppController::reset();
        AppController::setDebug(false);
        AppController::appInit();
        driver.runFrames(2);
        Session::language = language;
        auto dogs = DogSelector::create();
        dogs->setX(240);
        dogs->setY(160);
        driver.platform().stage().insert(dogs);
        for (const auto& item : dogs->items()) {
          item->setLocked(true, false);
          const auto name = item->findByName("name");
          const auto price = item->lockOverlay()->findByName("price");
          ASSERT_TRUE(name && price && item->priceTagBounds());
          EXPECT_FALSE(meet(*item->priceTagBounds(), *name->contentBounds()));
          // The tag is where the price is written.
          const auto at = price->localToContent({0, 0});
          EXPECT_TRUE(item->priceTagBounds()->contains(at.x, at.y));
        }
        dogs->destroy();
        dogs->removeSelf();
        AppController::reset();
        AppController::setDebug(std::nullopt);
        Session::language.reset();
      }
    }
  }
}

TEST_F(SelectorTest, CardsFollowTheCataloguesWithOverlayAndPriceOnLockedOnes) {
  auto dogs = shown(DogSelector::create());
  ASSERT_EQ(dogs->items().size(), game::dogs().size());
  // The default inventory: the first dog unlocked, the corgi at 2 500 stars.
  EXPECT_FALSE(dogs->items()[0]->isLocked());
  EXPECT_EQ(dogs->items()[0]->lockOverlay(), nullptr);
  const auto& corgi = *dogs->items()[1];
  EXPECT_TRUE(corgi.isLocked());
  EXPECT_EQ(corgi.getPrice(), 2500);
  ASSERT_NE(corgi.lockOverlay(), nullptr);
  auto price = std::dynamic_pointer_cast<platform::Text>(corgi.lockOverlay()->findByName("price"));
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->text(), "2.500");
  EXPECT_EQ(price->font(), "tolvane");
  // The overlay is centred on the card; the price stands 178 right of its left edge, 220 below its top
  // (Android profile).
  const auto overlay = *corgi.lockOverlay()->contentBounds();
  const auto card = corgi.localToContent({0, 0});
  EXPECT_NEAR((overlay.xMin + overlay.xMax) / 2, card.x, 1e-9);
  EXPECT_NEAR((overlay.yMin + overlay.yMax) / 2, card.y, 1e-9);
  const auto at = price->localToContent({0, 0});
  EXPECT_NEAR(at.x - overlay.xMin, 178, 1e-9);
  EXPECT_NEAR(at.y - overlay.yMin, 220, 1e-9);

  auto themes = shown(ThemeSelector::create());
  ASSERT_EQ(themes->items().size(), game::themes().size());
  EXPECT_EQ(themes->items()[5]->getPrice(), 90000);
  // The first theme's wide picture stands off centre, as its record says.
  EXPECT_DOUBLE_EQ(themes->items()[0]->children().front()->x(), *game::themes()[0].themeSelectorPicturePosOffsetX);
  EXPECT_DOUBLE_EQ(themes->items()[1]->children().front()->x(), 0);
  EXPECT_EQ(themes->items()[0]->getPrice(), 0);  // built unlocked: no price known
}

TEST_F(SelectorTest, StartsAtTheStoredChoiceOrTheFirstCard) {
  struct Case {
    std::string stored;
    int index;
  };
  for (const Case& c : {Case{"border_collie", 3}, Case{"no_such_dog", 1}, Case{"", 1}}) {
    Session::selectedDog = c.stored;
    auto selector = shown(DogSelector::create());
    EXPECT_EQ(selector->getCurrentItemIndex(), c.index) << c.stored;
    EXPECT_DOUBLE_EQ(selector->slideShow()->getPosition(), (c.index - 1) * DogSelector::kStep) << c.stored;
    selector->removeSelf();
  }
  Session::selectedTheme = "train";
  EXPECT_EQ(shown(ThemeSelector::create())->getCurrentItemIndex(), 6);
}

TEST_F(SelectorTest, ATapIsATouchEndingLessThanTenUnitsAwayInBothAxes) {
  auto selector = shown(DogSelector::create());
  struct Row {
    const char* what;
    double dx, dy;
    double wander;  // how far the finger goes in between
    bool cancelled;
    bool tap;
  };
  const Row rows[] = {
      {"still", 0, 0, 0, false, true},          {"9 and 9", 9, 9, 0, false, true},
      {"-9 and -9", -9, -9, 0, false, true},    {"10 in x", 10, 0, 0, false, false},
      {"10 in y", 0, 10, 0, false, false},      {"-10 in x", -10, 0, 0, false, false},
      {"far and back", 5, 0, 150, false, true}, {"cancelled", 0, 0, 0, true, false},
  };
  for (const Row& r : rows) {
    // Alone on the stage: a chosen dog's theme selection would follow the touches too.
    AppController::screenController->menuScreen();
    driver.runFor(400);  // the last row's slide ends
    selector->setCurrentItem(1);
    Session::selectedDog.clear();
    const int before = taps();
    driver.touch("began", 240, 160);
    driver.tick();
    if (r.wander != 0) {
      driver.touch("moved", 240 - r.wander, 160);
      driver.tick();
    }
    driver.touch("moved", 240 + r.dx, 160 + r.dy);
    driver.tick();
    driver.touch(r.cancelled ? "cancelled" : "ended", 240 + r.dx, 160 + r.dy);
    driver.tick();
    EXPECT_EQ(taps() - before, r.tap ? 1 : 0) << r.what;
    // The first dog is unlocked: a tap chooses it.
    EXPECT_EQ(Session::selectedDog, r.tap ? "jack_russell" : "") << r.what;
  }
}

TEST_F(SelectorTest, ChoosingADogStoresItAndOpensTheThemeSelection) {
  const std::string menuTheme = Session::homePageTheme;
  auto selector = shown(DogSelector::create());
  selector->loadSelection();
  driver.runFrames(1);
  EXPECT_EQ(Session::selectedDog, "jack_russell");
  EXPECT_EQ(AppController::screenController->history().entries().size(), 2u);
  EXPECT_EQ(AppController::screenController->history().entries().back().name, ScreenName::SelectThemeScreen);
  EXPECT_EQ(taps(), 0);  // the screen's button has played it
  EXPECT_EQ(Session::homePageTheme, menuTheme);
}

TEST_F(SelectorTest, ChoosingAThemeSetsTheMenuThemeAndWritesTheSession) {
  AppController::petShopState->setNonConsumableLocked({"theme_night", false});
  Session::homePageTheme = "medieval";
  auto selector = shown(ThemeSelector::create());
  selector->setCurrentItem(4);
  selector->loadSelection();
  EXPECT_EQ(Session::selectedTheme, "night");
  EXPECT_EQ(Session::homePageTheme, "night");
  Session::selectedTheme.clear();
  Session::initSession();
  EXPECT_EQ(Session::selectedTheme, "night");
  EXPECT_EQ(AppController::screenController->history().entries().back().name, ScreenName::GameScreen);
}

TEST_F(SelectorTest, UnlockingFadesTheOverlayOutOver800Ms) {
  auto selector = shown(DogSelector::create());
  const auto card = selector->items()[1];
  EXPECT_THROW(card->setLocked(true, true), platform::ContractError);
  const auto overlay = card->lockOverlay();
  card->setLocked(false, true);
  EXPECT_FALSE(card->isLocked());  // from the start of the fade
  driver.runFrames(24);            // 400 ms of a quadratic ease-in: a quarter of the way
  EXPECT_NEAR(overlay->alpha(), 0.75, 0.02);
  EXPECT_TRUE(card->isFading());
  driver.runFrames(24);
  EXPECT_EQ(card->lockOverlay(), nullptr);
  EXPECT_EQ(overlay->parent(), nullptr);

  // Unlocking at once stops a running fade.
  const auto other = selector->items()[2];
  other->setLocked(false, true);
  driver.runFrames(5);
  other->setLocked(false, false);
  EXPECT_EQ(other->lockOverlay(), nullptr);
  EXPECT_FALSE(other->isFading());
}

TEST_F(SelectorTest, CardsTwoStepsOrMoreFromTheCentreAreHidden) {
  auto selector = shown(ThemeSelector::create());
  auto shownCards = [&] {
    std::string s;
    for (const auto& item : selector->items()) s += item->isVisible() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shownCards(), "110000");
  selector->setCurrentItem(4);
  EXPECT_EQ(shownCards(), "001110");
  // Dragged half a step towards the last card: the centre lies between 4 and 5.
  driver.touch("began", 240, 160);
  driver.tick();
  driver.touch("moved", 90, 160);
  driver.tick();
  EXPECT_EQ(shownCards(), "001111");
  driver.touch("ended", 90, 160);
  driver.runFor(400);
  selector->cullItems();
  EXPECT_EQ(selector->getCurrentItemIndex(), 5);
  EXPECT_EQ(shownCards(), "000111");
}

}  // namespace
}  // namespace game
