// Letterbox metrics: the content area scaled uniformly to fit and centred.
#include "platform/display_metrics.hpp"

#include <gtest/gtest.h>

#include "platform/contract_error.hpp"

namespace platform {
namespace {

TEST(DisplayMetrics, LetterboxOnEachAspect) {
  const struct {
    double pw, ph;
    double scale, originX, originY, viewW, viewH;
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
