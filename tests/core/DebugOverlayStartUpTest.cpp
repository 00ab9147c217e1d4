// The debug overlay as start-up builds it: readout placement, the console over the physical screen, the tap
// that toggles it, and the log lines it shows.
#include <gtest/gtest.h>

#include <memory>

#include "core/AppController.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "support/headless_driver.hpp"
#include "utils/Console.hpp"
#include "utils/PerformanceOutput.hpp"

namespace game {
namespace {

class DebugOverlayStartUp : public ::testing::Test {
 protected:
  void boot(bool debug, double pixelWidth = 960, double pixelHeight = 640) {
    AppController::reset();
    testsupport::DriverOptions options;
    options.pixelWidth = pixelWidth;
    options.pixelHeight = pixelHeight;
    driver = std::make_unique<testsupport::HeadlessDriver>(options);
    AppController::setDebug(debug);
    AppController::appInit();
    driver->runFrames(2);
  }
  void TearDown() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
  }
  std::unique_ptr<testsupport::HeadlessDriver> driver;
};

TEST_F(DebugOverlayStartUp, WithoutDebugNothingIsBuilt) {
  boot(false);
  EXPECT_EQ(AppController::debugConsole(), nullptr);
  EXPECT_EQ(AppController::performanceOutput(), nullptr);
}

TEST_F(DebugOverlayStartUp, TheConsoleCoversThePhysicalScreenUnderLetterboxAndShowsLogLines) {
  boot(true, 1136, 640);  // wider than 3:2: the screen reaches 44 units beyond each side
  auto console = AppController::debugConsole();
  ASSERT_NE(console, nullptr);
  EXPECT_FALSE(console->group()->isVisible());
  const auto screen = driver->platform().screenBounds();
  const auto bounds = *console->group()->contentBounds();
  EXPECT_NEAR(bounds.xMin, screen.xMin, 1e-9);
  EXPECT_NEAR(bounds.xMax, screen.xMax, 1e-9);
  EXPECT_NEAR(bounds.yMin, screen.yMin, 1e-9);
  EXPECT_NEAR(bounds.yMax, screen.yMax, 1e-9);

  AppController::log("hello", 42);
  EXPECT_NE(driver->findText("> hello 42"), nullptr);
}

TEST_F(DebugOverlayStartUp, ATapOnTheReadoutTogglesTheConsole) {
  boot(true);
  auto readout = AppController::performanceOutput()->group();
  EXPECT_NEAR(readout->alpha(), 0.3, 1e-6);
  EXPECT_NEAR(testsupport::HeadlessDriver::centreOf(*readout).x, 240, 1e-9);
  EXPECT_NEAR(testsupport::HeadlessDriver::centreOf(*readout).y, 60, 1e-9);
  auto console = AppController::debugConsole();
  const auto at = testsupport::HeadlessDriver::centreOf(*AppController::performanceOutput()->framerate());
  driver->tap(at.x, at.y);
  EXPECT_TRUE(console->group()->isVisible());
  // The console now lies over the readout: a touch on it hides it.
  driver->tap(at.x, at.y);
  driver->tick();
  EXPECT_FALSE(console->group()->isVisible());
  driver->tap(at.x, at.y);
  EXPECT_TRUE(console->group()->isVisible());
}

}  // namespace
}  // namespace game
