// The run's top panel on both screen shapes: out of sight during the tutorial start, and at rest after its
// slide with the whole tilted distance sign inside the visible screen.
#include <gtest/gtest.h>

#include "game/RunHarness.hpp"
#include "gui/TopPanel.hpp"
#include "platform/display_metrics.hpp"

namespace game::testing {
namespace {

TEST(TopPanelPlace, HiddenAboveTheScreenThenTheDistanceSignRestsWhollyOnIt) {
  for (const double width : {960.0, 1136.0}) {
    testsupport::DriverOptions options;
    options.pixelWidth = width;
    RunHarness run("medieval", 0, nlohmann::json::object(), std::move(options));
    GameEngine& engine = run.begin();
    run.driver.runFrames(2);
    const double top = run.driver.platform().metrics().screenOriginY;
    const double left = run.driver.platform().metrics().screenOriginX;
    const auto hidden = engine.topPanel().group()->contentBounds();
    ASSERT_TRUE(hidden);
    EXPECT_LE(hidden->yMax, top + 1e-9) << width << ": nothing shows during the tutorial start";

    run.driver.tap(240, 200);  // the run proper begins; the panel slides in
    run.driver.runFor(3000);
    const auto sign = engine.topPanel().getScorePanel().group()->contentBounds();
    ASSERT_TRUE(sign);
    EXPECT_GE(sign->yMin, top) << width << ": the sign's top is on the screen";
    EXPECT_LT(sign->yMin, top + 6) << width << ": and near its edge";
    EXPECT_NEAR(sign->xMin, left - 20, 1e-9) << width << ": poking in from the side";
  }
}

}  // namespace
}  // namespace game::testing
