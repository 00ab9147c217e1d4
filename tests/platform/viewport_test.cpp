// The shared display figures and everything that follows them on a resize.
#include "platform/viewport.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/alerts.hpp"
#include "platform/display.hpp"
#include "platform/game_network.hpp"
#include "platform/platform.hpp"
#include "support/headless_driver.hpp"

namespace platform {
namespace {

TEST(Viewport, ResizeRecomputesOnlyOnAChangeAndIgnoresANullScreen) {
  Viewport v(DisplayConfig{}, 960, 640);
  EXPECT_EQ(v.metrics(), computeDisplayMetrics(DisplayConfig{}, 960, 640));
  EXPECT_TRUE(v.useDoubleResolution());
  EXPECT_FALSE(v.resize(960, 640));
  EXPECT_EQ(v.revision(), 0u);
  EXPECT_FALSE(v.resize(0, 640));  // minimised
  EXPECT_TRUE(v.resize(1200, 640));
  EXPECT_EQ(v.revision(), 1u);
  EXPECT_EQ(v.metrics(), computeDisplayMetrics(DisplayConfig{}, 1200, 640));
  EXPECT_EQ(v.metrics().screenBounds(), (Bounds{-60, 0, 540, 320}));
  // Pixels and content map both ways through the letterbox.
  const Affine toPixels = v.metrics().contentToPixels();
  EXPECT_EQ(toPixels.apply({-60, 0}), (Point{0, 0}));
  EXPECT_EQ(toPixels.apply({480, 320}), (Point{1080, 640}));
  EXPECT_EQ(v.metrics().pixelsToContent({1080, 640}), (Point{480, 320}));
  EXPECT_TRUE(v.resize(480, 320));
  EXPECT_FALSE(v.useDoubleResolution());
}

TEST(Viewport, ThePlatformItsAlertsAndTheGameNetworksDashboardFollowAResize) {
  testsupport::DriverOptions options;
  options.recordingServices = false;  // the local game network draws its dashboard
  testsupport::HeadlessDriver driver(options);
  Platform& platform = driver.platform();
  EXPECT_EQ(platform.screenBounds(), (Bounds{0, 0, 480, 320}));

  platform.setPixelSize(1200, 640);
  EXPECT_EQ(platform.viewport().pixelWidth(), 1200);
  EXPECT_EQ(platform.metrics().screenOriginX, -60);
  EXPECT_EQ(platform.options().pixelWidth, 1200);
  EXPECT_EQ(platform.screenBounds(), (Bounds{-60, 0, 540, 320}));

  // The backdrops cover the whole screen as it is now.
  const Handle alert = platform.alerts().show("Title", "Text", {"OK"}, [](int) {});
  ASSERT_GT(platform.stage().overlay().numChildren(), 0);
  EXPECT_EQ(platform.stage().overlay().child(0)->contentBounds(), (Bounds{-60, 0, 540, 320}));
  platform.gameNetwork().showDashboard();
  const auto dashboard = platform.stage().overlay().child(platform.stage().overlay().numChildren() - 1);
  EXPECT_EQ(dashboard->contentBounds(), (Bounds{-60, 0, 540, 320}));
}

TEST(Viewport, AShownAreaLimitsTheScreenAndListenersHearEveryChange) {
  testsupport::HeadlessDriver driver;
  Platform& platform = driver.platform();
  std::vector<Bounds> heard;
  const Handle listening = platform.addScreenListener([&] { heard.push_back(platform.screenBounds()); });
  platform.setPixelSize(1500, 640);
  platform.limitShownArea({-45, -30, 525, 350});
  platform.limitShownArea({-45, -30, 525, 350});  // no change: no call
  platform.setPixelSize(960, 640);
  platform.setPixelSize(800, 600);
  EXPECT_EQ(heard,
            (std::vector<Bounds>{{-135, 0, 615, 320}, {-45, 0, 525, 320}, {0, 0, 480, 320}, {0, -20, 480, 340}}));
  // The alerts' backdrop covers the visible screen, not the bars beyond it.
  platform.setPixelSize(1500, 640);
  const Handle alert = platform.alerts().show("Title", "Text", {"OK"}, [](int) {});
  ASSERT_GT(platform.stage().overlay().numChildren(), 0);
  EXPECT_EQ(platform.stage().overlay().child(0)->contentBounds(), (Bounds{-45, 0, 525, 320}));
  // A pixel on the bar still maps through the letterbox.
  EXPECT_EQ(platform.metrics().pixelsToContent({0, 0}), (Point{-135, 0}));
}

}  // namespace
}  // namespace platform
