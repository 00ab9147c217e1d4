// Letterbox metrics: the content area scaled uniformly to fit and centred.
#include "platform/display_metrics.hpp"

#include <gtest/gtest.h>

#include "platform/contract_error.hpp"

namespace platform {
namespace {

// The smaller of the two pixel-to-content ratios wins, so the whole content fits and the other
// axis shows extra. For 1024x768 the ratios are 1024/480 ≈ 2.13 and 768/320 = 2.4; the first is
// used, the view becomes 480 x 360, and half of the 40 surplus units goes above the content,
// giving originY -20.
TEST(DisplayMetrics, LetterboxOnEachAspect) {
  const struct {
    double pw, ph;
    double scale, originX, originY, viewW, viewH;
    // Turns true once the scale reaches 2: 960/480 is exactly 2, while the 959-pixel row gives
    // about 1.998 and stays false.
    bool doubleRes;
  } cases[] = {
      {960, 640, 2, 0, 0, 480, 320, true},
      {480, 320, 1, 0, 0, 480, 320, false},
      {1024, 768, 1024.0 / 480, 0, -20, 480, 360, true},
      {800, 480, 1.5, -80.0 / 3, 0, 1600.0 / 3, 320, false},
      {2048, 1536, 2048.0 / 480, 0, -20, 480, 360, true},
      {959, 640, 959.0 / 480, 0, (320 - 640 * 480 / 959.0) / 2, 480, 640 * 480 / 959.0, false},
  };
  const DisplayConfig config;  // 480 × 320, "@2" from 2
  for (const auto& c : cases) {
    const DisplayMetrics m = computeDisplayMetrics(config, c.pw, c.ph);
    SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph);
    EXPECT_DOUBLE_EQ(m.scale, c.scale);
    EXPECT_DOUBLE_EQ(m.contentScaleX, 1 / c.scale);
    EXPECT_DOUBLE_EQ(m.contentScaleY, 1 / c.scale);
    // An expected origin of 0 leaves a relative comparison almost no slack, so origins get an
    // absolute tolerance.
    EXPECT_NEAR(m.screenOriginX, c.originX, 1e-12);
    EXPECT_NEAR(m.screenOriginY, c.originY, 1e-12);
    EXPECT_DOUBLE_EQ(m.viewableWidth, c.viewW);
    EXPECT_DOUBLE_EQ(m.viewableHeight, c.viewH);
    EXPECT_EQ(m.pixelWidth, static_cast<int>(c.pw));
    EXPECT_EQ(m.pixelHeight, static_cast<int>(c.ph));
    EXPECT_EQ(useDoubleResolution(m, config), c.doubleRes);
    // The screen's corners are the origin and the origin plus the viewable size, centred on the content area.
    EXPECT_NEAR(m.screenOriginX + m.viewableWidth / 2, 240, 1e-9);
    EXPECT_NEAR(m.screenOriginY + m.viewableHeight / 2, 160, 1e-9);
  }
}

// Limited to the safe zone, the visible screen stops there at any shape; pixels still map to content through
// the whole screen's letterbox.
TEST(DisplayMetrics, TheVisibleScreenStopsAtTheShownArea) {
  // Reaches 45 units past the content area on the left and right, and 30 units above and below.
  const Bounds safeZone{-45, -30, 525, 350};
  const struct {
    double pw, ph;
    Bounds visible;
    // Where pixel (0, 0) falls in content units, whatever the limit. At 1500x640 the scale is 2
    // and the whole screen spans 750 units, so this is (480 - 750) / 2 = -135, while the visible
    // edge stops at -45. At 1136x640 the edge is -44, just inside the zone, so the two agree.
    double pixelOriginX, pixelOriginY;
  } cases[] = {
      {960, 640, {0, 0, 480, 320}, 0, 0},
      {1136, 640, {-44, 0, 524, 320}, -44, 0},
      {1500, 640, {-45, 0, 525, 320}, -135, 0},
      {2400, 640, {-45, 0, 525, 320}, -360, 0},
      {800, 600, {0, -20, 480, 340}, 0, -20},
      {480, 480, {0, -30, 480, 350}, 0, -80},
      {1920,
       1080,
       {-(1920 / 3.375 - 480) / 2, 0, 480 + (1920 / 3.375 - 480) / 2, 320},
       -(1920 / 3.375 - 480) / 2,
       0},
  };
  const DisplayConfig config;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph);
    const DisplayMetrics whole = computeDisplayMetrics(config, c.pw, c.ph);
    const DisplayMetrics m = computeDisplayMetrics(config, c.pw, c.ph, safeZone);
    const Bounds visible = m.screenBounds();
    EXPECT_NEAR(visible.xMin, c.visible.xMin, 1e-9);
    EXPECT_NEAR(visible.yMin, c.visible.yMin, 1e-9);
    EXPECT_NEAR(visible.xMax, c.visible.xMax, 1e-9);
    EXPECT_NEAR(visible.yMax, c.visible.yMax, 1e-9);
    EXPECT_DOUBLE_EQ(m.scale, whole.scale);
    EXPECT_NEAR(m.pixelOriginX, c.pixelOriginX, 1e-9);
    EXPECT_NEAR(m.pixelOriginY, c.pixelOriginY, 1e-9);
    EXPECT_EQ(m.contentToPixels().apply({0, 0}), whole.contentToPixels().apply({0, 0}));
    EXPECT_EQ(m.pixelsToContent({0, 0}), (Point{c.pixelOriginX, c.pixelOriginY}));
  }
  // A zone ending at x = 470 would cut into the 480-wide content area, which breaks the contract.
  EXPECT_THROW(computeDisplayMetrics(config, 960, 640, Bounds{0, 0, 470, 320}), ContractError);
}

// These checks allow no rounding at all, even for 1024/480, which has no exact binary form.
TEST(DisplayMetrics, ExactOriginsAtCommonSizesAndRejectsEmptyScreens) {
  const DisplayConfig config;
  EXPECT_EQ(computeDisplayMetrics(config, 960, 640).screenOriginX, 0);
  EXPECT_EQ(computeDisplayMetrics(config, 960, 640).screenOriginY, 0);
  EXPECT_EQ(computeDisplayMetrics(config, 1024, 768).screenOriginY, -20);
  EXPECT_EQ(computeDisplayMetrics(config, 1024, 768).viewableWidth, 480);
  EXPECT_THROW(computeDisplayMetrics(config, 0, 640), ContractError);
  EXPECT_THROW(computeDisplayMetrics(config, 960, -1), ContractError);
  DisplayConfig none;
  none.contentWidth = 0;
  EXPECT_THROW(computeDisplayMetrics(none, 960, 640), ContractError);
}

}  // namespace
}  // namespace platform
