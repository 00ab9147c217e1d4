/*
 * Runs a status line under a driven clock and compares its text after exact numbers of frames. The
 * line is rebuilt only at its refresh interval, so changed settings and new counts show up at the
 * next refresh and not at once. The frame rate is worked out once per second and reads 0 until the
 * first second is over.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../FrameworkFixture.hpp"
#include "platform/contract_error.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/action/ActionEnterFrame.hpp"
#include "vandrel/core/action/ActionPerformWithDelay.hpp"
#include "vandrel/system/SystemInfoPanel.hpp"

namespace vandrel {
namespace {

class SystemInfoPanelTest : public FrameworkTest {};

TEST_F(SystemInfoPanelTest, DefaultsShowTheFrameRateAndTextureMemory) {
  auto panel = SystemInfoPanel::create();
  EXPECT_EQ(panel->line(), "FPS=0 TM=0MB ");  // shown at once
  driver().runFor(1000);
  EXPECT_EQ(panel->line(), "FPS=60 TM=0MB ");
  // The box's bottom-left corner is at the content area's.
  const auto bounds = panel->contentBounds();
  ASSERT_TRUE(bounds);
  EXPECT_DOUBLE_EQ(bounds->xMin, 0);
  EXPECT_DOUBLE_EQ(bounds->yMax, 320);
  EXPECT_DOUBLE_EQ(bounds->width(), 270);
  EXPECT_DOUBLE_EQ(bounds->height(), 30);
  EXPECT_EQ(panel->textObject().size(), 20);

  // Scaling by 0.5 halves the width from 270 to 135 while the bottom-left corner stays at (0,
  // 320).
  auto half = SystemInfoPanel::create(0.5);
  const auto scaled = half->contentBounds();
  EXPECT_DOUBLE_EQ(scaled->xMin, 0);
  EXPECT_DOUBLE_EQ(scaled->yMax, 320);
  EXPECT_DOUBLE_EQ(scaled->width(), 135);
}

TEST_F(SystemInfoPanelTest, AllItemsInTheirOrder) {
  auto panel = SystemInfoPanel::create();
  panel->setMemoryUnits(SystemInfoPanel::MemoryUnit_Kilobyte);
  panel->setVisibleActionsCount(true);
  panel->setVisibleListenersCount(true);
  panel->setVisibleScriptMemory(true);
  auto frameAction = ActionEnterFrame::create(GeneralFunction<void(double)>::create([](double) {}));
  frameAction->run();
  // AC=2 counts this action and frameAction. The delay of 100000 ms keeps it from finishing within
  // the two seconds the test runs.
  auto waiting = ActionPerformWithDelay::create(100000, Function<>::create([] {}));
  driver().runFor(1000);
  EXPECT_TRUE(std::regex_match(panel->line(), std::regex("FPS=60 AC=2 LC=1 TM=0kB LM=[0-9]+kB ")))
      << panel->line();
  // The new unit changes both memory figures, TM and LM, after the next run.
  panel->setMemoryUnits(SystemInfoPanel::MemoryUnit_Byte);
  driver().runFor(1000);
  EXPECT_TRUE(std::regex_match(panel->line(), std::regex("FPS=60 AC=2 LC=1 TM=0B LM=[0-9]+B "))) << panel->line();
}

TEST_F(SystemInfoPanelTest, RefreshIntervalAndTheOncePerSecondFrameRate) {
  auto panel = SystemInfoPanel::create();
  panel->setUpdateTime(250);  // every 15 frames
  panel->setVisibleTextureMemory(false);
  panel->setVisibleActionsCount(true);
  driver().runFrames(15);
  EXPECT_EQ(panel->line(), "FPS=0 AC=0 ");  // the settings took effect at the refresh
  // One frame past the refresh, so the action is created between two refreshes. With 13 more
  // frames the count is 29 and the line is still old; the tick to frame 30 refreshes it to AC=1.
  driver().runFrames(1);
  auto action = ActionPerformWithDelay::create(100000, Function<>::create([] {}));
  driver().runFrames(13);
  EXPECT_EQ(panel->line(), "FPS=0 AC=0 ");
  driver().tick();
  EXPECT_EQ(panel->line(), "FPS=0 AC=1 ");
  // This reaches frame 59, past the refresh at 45, and the rate is still 0. The tick to frame 60
  // completes the second and gives FPS=60.
  driver().runFrames(29);
  EXPECT_EQ(panel->line(), "FPS=0 AC=1 ");
  driver().tick();
  EXPECT_EQ(panel->line(), "FPS=60 AC=1 ");
}

TEST_F(SystemInfoPanelTest, AnUnknownUnitRaisesAtTheNextRefresh) {
  auto panel = SystemInfoPanel::create();
  // The setter takes any text; the unit is checked only when a memory figure is written.
  panel->setMemoryUnits("gigabyte");
  // The first 500 ms pass without an exception, so the default refresh comes later than that,
  // within the 600 ms that follow.
  driver().runFor(500);
  try {
    driver().runFor(600);
    ADD_FAILURE() << "nothing raised";
  } catch (const platform::ContractError& e) {
    EXPECT_STREQ(e.what(), "Hodnota \"gigabyte\" neni podporovana.");
  }
  // Without a memory figure the unit is never read.
  auto quiet = SystemInfoPanel::create();
  quiet->setVisibleTextureMemory(false);
  quiet->setMemoryUnits("gigabyte");
  // The first panel still has the unknown unit and has to go before time runs on, or its next
  // refresh would raise again.
  panel.reset();
  driver().runFor(1100);
  EXPECT_EQ(quiet->line(), "FPS=60 ");
}

}  // namespace
}  // namespace vandrel
