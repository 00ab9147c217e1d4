/*
 * Plays the achievement banner on the headless driver and checks its place, texts and timing. The
 * fixture puts one panel into a layer on the driver's stage; a test queues announcements with
 * animate() and then lets driver time pass, by a fixed span or until the panel is idle. Calls to
 * animate() with no driver time between them fall into the same frame. Titles follow the current
 * language, English from the fixture and German where a test changes it. AppController's state is
 * static, so the fixture resets it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Setup.hpp"
#include "game/AchievementPanel.hpp"
#include "localization/LanguageManager.hpp"
#include "localization/ResourceManager.hpp"
#include "net/GameNetworkController.hpp"
#include "platform/display.hpp"
#include "platform/sprite.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

testsupport::DriverOptions on(const std::string& platformName) {
  testsupport::DriverOptions o;
  o.platformName = platformName;
  return o;
}

class Banner : public ::testing::Test {
 protected:
  // The driver is built in the initialiser list, so the platform name is settled before the body
  // runs. The language directory is set before the panel is created because the bar's picture path
  // contains it.
  explicit Banner(const std::string& platformName = "Android") : driver(on(platformName)) {
    AppController::reset();
    AppController::resourceManager = std::make_shared<ResourceManager>();
    AppController::resourceManager->setLanguageDirectory("en");
    layer = platform::Group::create();
    driver.platform().stage().insert(layer);
    panel = AchievementPanel::create();
    layer->insert(panel);
    panel->setY(245);
  }
  // Runs before the members are destroyed, so the driver still exists while AppController is
  // reset.
  ~Banner() override { AppController::reset(); }

  // animate() takes the network's id, not the settings key the tests are written with.
  static std::string id(const char* key) { return setup().gameNetworkId(key); }
  // An announcement for an unknown id has no title object; it reads as "" here.
  [[nodiscard]] std::string shownTitle() const { return panel->title() ? panel->title()->text() : ""; }

  // Frames until the banner has been idle for a frame; the title and the time of every slide-in.
  std::vector<std::pair<std::string, double>> watch(double start) {
    std::vector<std::pair<std::string, double>> shows;
    double lastX = panel->x();
    bool wasVisible = panel->isVisible();
    // A show already running on entry is listed at time 0, whatever start is, so the first entry's
    // time is not a measurement.
    if (wasVisible) shows.emplace_back(shownTitle(), 0);
    // At most 1800 frames, 30 seconds at 60 a second, so a panel that never goes idle fails the
    // test instead of hanging it.
    for (int i = 0; i < 60 * 30 && (panel->busy() || panel->isVisible()); ++i) {
      driver.tick();
      // Within a show x only falls. With shows back to back no hidden frame may be seen between
      // them, so a jump to the right marks the next one.
      const bool restarted = panel->isVisible() && panel->x() > lastX + 1;  // back at the right edge
      if ((panel->isVisible() && !wasVisible) || restarted) shows.emplace_back(shownTitle(), driver.now() - start);
      wasVisible = panel->isVisible();
      lastX = panel->x();
    }
    return shows;
  }

  testsupport::HeadlessDriver driver;
  std::shared_ptr<platform::Group> layer;
  std::shared_ptr<AchievementPanel> panel;
};

TEST_F(Banner, BuiltHiddenWithItsBarAtTheOrigin) {
  EXPECT_FALSE(panel->isVisible());
  ASSERT_EQ(panel->numChildren(), 1);
  const auto bar = std::dynamic_pointer_cast<platform::Image>(panel->child(0));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->path(), "graphics_localized/en/graphics/gameScreen/achievement_bar.png");
  const auto bounds = bar->contentBounds();
  EXPECT_EQ(bounds->xMin, 0);
  EXPECT_EQ(bounds->yMin, 245);
}

TEST_F(Banner, SlidesInHoldsAndSlidesOutWithTheIconAndTitle) {
  const double start = driver.now();
  panel->animate(id("achievement_distance_100"));
  EXPECT_TRUE(panel->busy());
  EXPECT_TRUE(panel->isVisible());
  // 480 units of content plus the 45 of the border: the slide begins beyond the right edge.
  EXPECT_EQ(panel->x(), 525);
  EXPECT_EQ(shownTitle(), "100 meters covered");
  EXPECT_EQ(panel->title()->font(), "tolvane");
  EXPECT_EQ(panel->title()->size(), 25);
  EXPECT_EQ(panel->title()->x(), 196);
  EXPECT_EQ(panel->title()->y(), 28);
  const auto icon = panel->icon();
  ASSERT_NE(icon, nullptr);
  const auto sprite = std::dynamic_pointer_cast<platform::Sprite>(icon->asGroup()->child(0));
  EXPECT_EQ(sprite->shownFrame().name, "achievement05.png");
  // Drawn from the "@2" sheet at half scale: 50 units on the content area, top-left at (9, 7) of the bar.
  const auto ib = icon->contentBounds();
  EXPECT_NEAR(ib->xMin - panel->x(), 9, 1e-9);
  EXPECT_NEAR(ib->yMin - 245, 7, 1e-9);
  EXPECT_NEAR(ib->width(), 50, 1e-9);

  const double centred = 480.0 / 2 - panel->width() / 2;
  driver.runFor(500);
  EXPECT_DOUBLE_EQ(panel->x(), centred);
  driver.runFor(2400);
  EXPECT_DOUBLE_EQ(panel->x(), centred);  // holding
  while (panel->busy()) driver.tick();
  // One show lasts 3500 ms from slide-in to slide-out. Time passes in whole frames, hence a
  // tolerance of two, about 33 ms.
  EXPECT_NEAR(driver.now() - start, 3500, 2 * 1000.0 / 60);
  EXPECT_FALSE(panel->isVisible());
  // The mirror of the start: the panel's right edge rests at -45.
  EXPECT_DOUBLE_EQ(panel->x(), -45 - panel->width());
  EXPECT_TRUE(panel->queue().empty());
}

TEST_F(Banner, AnnouncementsInOneFrameFollowOneAnotherWithoutGaps) {
  const double start = driver.now();
  panel->animate(id("achievement_distance_25"));
  panel->animate(id("achievement_long_jump"));
  panel->animate("no such achievement");
  const auto shows = watch(start);
  ASSERT_EQ(shows.size(), 3U);
  EXPECT_EQ(shows[0].first, "25 meters covered");
  EXPECT_EQ(shows[1].first, "I believe I can fly");
  EXPECT_EQ(shows[2].first, "");  // the bare bar for the same times
  const double frame = 1000.0 / 60;
  // The tolerance grows by two frames a show, as each may overrun by part of a frame and pass that
  // on to the next.
  EXPECT_NEAR(shows[1].second, 3500, 2 * frame);
  EXPECT_NEAR(shows[2].second, 7000, 4 * frame);
  EXPECT_NEAR(driver.now() - start, 10500, 6 * frame);
  EXPECT_TRUE(panel->queue().empty());
}

TEST_F(Banner, AnAnnouncementDuringTheHoldFollowsTheSlideOut) {
  const double start = driver.now();
  panel->animate(id("achievement_distance_25"));
  driver.runFor(1500);
  panel->animate(id("achievement_distance_50"));
  EXPECT_EQ(shownTitle(), "25 meters covered");
  const auto shows = watch(start);
  ASSERT_EQ(shows.size(), 2U);
  EXPECT_EQ(shows[1].first, "50 meters covered");
  // Counted from the first announcement, so the second starts 2000 ms after it was queued.
  EXPECT_NEAR(shows[1].second, 3500, 2 * 1000.0 / 60);
}

TEST_F(Banner, ClearHidesAndStopsButKeepsTheQueue) {
  panel->animate(id("achievement_distance_25"));
  panel->animate(id("achievement_distance_50"));
  panel->clear();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(panel->icon(), nullptr);
  // Both are still there: the one being shown leaves the queue after its show, not at its start.
  EXPECT_EQ(panel->queue().size(), 2U);
  EXPECT_TRUE(panel->busy());
  driver.runFor(5000);
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(Banner, ALanguageChangeGivesTheBarOfTheNewLanguageWithoutDroppingTheShow) {
  GameNetworkController::setAchievementPanel(panel);
  panel->animate(id("achievement_distance_25"));
  panel->animate(id("achievement_total_distance"));
  driver.runFor(1000);
  LanguageManager::setLanguage("de");
  const auto bar = std::dynamic_pointer_cast<platform::Image>(panel->child(0));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar, panel->bar()) << "the bar stays the bottom picture";
  EXPECT_EQ(bar->path(), "graphics_localized/de/graphics/gameScreen/achievement_bar.png");
  EXPECT_EQ(bar->contentBounds()->yMin, 245);
  EXPECT_EQ(panel->numChildren(), 3) << "one bar, the icon and the title";
  EXPECT_TRUE(panel->busy());
  EXPECT_EQ(shownTitle(), "25 meters covered") << "the one showing runs to its end";
  // 1000 + 3000 ms is 500 ms into the second show.
  driver.runFor(3000);
  EXPECT_EQ(shownTitle(), "Marathonläufer") << "the next comes in the new language";
}

class BannerElsewhere : public Banner {
 protected:
  BannerElsewhere() : Banner("iPhone OS") {}
};

TEST_F(BannerElsewhere, TheTitleSitsEightUnitsHigherThanOnAndroidAndFollowsTheLanguage) {
  // Set before animate(), which picks the title's text and height: 28 on Android, 20 here.
  AppController::resourceManager->setLanguageDirectory("de");
  panel->animate(id("achievement_total_distance"));
  EXPECT_EQ(panel->title()->y(), 20);
  EXPECT_EQ(shownTitle(), "Marathonläufer");
}

}  // namespace
}  // namespace game
