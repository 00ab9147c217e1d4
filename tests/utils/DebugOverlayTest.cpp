// The debug readout and the on-screen console.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/clock.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "support/headless_driver.hpp"
#include "utils/Console.hpp"
#include "utils/PerformanceOutput.hpp"
#include "vandrel/ui/Button.hpp"

namespace {

using testsupport::HeadlessDriver;

// At 60 frames a second the rate is 1000 / 16.67 rounded down: 60, or 59 where the frame time's last bit is up.
bool steadyRate(const std::string& text) {
  // The whole text has to match, so the minimum is held to 59 or 60 too, and both spaces after the
  // colon count.
  return std::regex_match(text, std::regex(R"(FPS:  (59|60)\(min: (59|60)\))"));
}

TEST(PerformanceOutput, RefreshesOnTheFirstFrameThenAtMostOnceASecond) {
  HeadlessDriver driver;
  auto readout = game::PerformanceOutput::create();
  EXPECT_EQ(readout, game::PerformanceOutput::create()) << "one instance while it lives";
  driver.platform().stage().insert(readout->group());
  // Placeholder texts that stand until the first frame event.
  EXPECT_EQ(readout->framerate()->text(), "0");
  EXPECT_EQ(readout->memory()->text(), "0/10");
  driver.tick();
  const std::string first = readout->framerate()->text();
  EXPECT_EQ(first.rfind("FPS:  ", 0), 0u) << first;
  EXPECT_EQ(readout->memory()->text(), "TMem: 0 mb");  // headless: no textures
  EXPECT_EQ(readout->scriptMemory()->text().rfind("LMem: ", 0), 0u);
  EXPECT_EQ(readout->scriptMemory()->text().substr(readout->scriptMemory()->text().size() - 3), " mb");

  // A refresh would overwrite the marker, so the marker's survival shows that none took place.
  readout->framerate()->setText("marker");
  driver.runFrames(60);  // 1000 ms gathered: not yet more than a second
  EXPECT_EQ(readout->framerate()->text(), "marker");
  // The 61st frame brings the gathered time to about 1017 ms, past the one-second limit.
  driver.tick();
  EXPECT_TRUE(steadyRate(readout->framerate()->text())) << readout->framerate()->text();
}

TEST(PerformanceOutput, TheLowestRateCoversOnlyTheLastThirtyFrames) {
  HeadlessDriver driver;
  auto readout = game::PerformanceOutput::create();
  driver.tick();
  // Frames after the first refresh are counted towards the next one: 50 here, 7 frame times in the
  // slow frame and 4 more make 61, about 1017 ms. The refresh therefore falls on the last of the
  // four, with the slow frame still among the newest 30.
  driver.runFrames(50);
  // A slow frame: seven frame times (117 ms, rate 8) pass before the next frame event.
  driver.clock().advanceFrames(6);
  // The tick adds the seventh frame time to the six the clock has already moved without a frame
  // event: 1000 / 116.7 is 8.57, rounded down to 8.
  driver.tick();
  driver.runFrames(4);
  EXPECT_TRUE(std::regex_match(readout->framerate()->text(), std::regex(R"(FPS:  (59|60)\(min: 8\))")))
      << readout->framerate()->text();
  // Another 61 frames reach the next refresh, by when the slow frame lies 65 frames back.
  driver.runFrames(61);
  EXPECT_TRUE(steadyRate(readout->framerate()->text())) << "the slow frame is more than 30 frames old";
}

TEST(PerformanceOutput, AFrameWithoutElapsedTimeIsNotSampled) {
  HeadlessDriver driver;
  auto readout = game::PerformanceOutput::create();
  driver.tick();
  // Sent straight to the runtime, so the clock does not move and the time since the last event is
  // 0, which gives no rate to divide out.
  driver.platform().runtime().dispatchEnterFrame(driver.now());  // a second event at the same time
  driver.runFrames(61);
  EXPECT_TRUE(steadyRate(readout->framerate()->text())) << readout->framerate()->text();
}

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() : console_(game::Console::create(480, 320)) {
    driver_.platform().stage().insert(console_->group());
  }
  // Built before console_ and destroyed after it, as members follow their declaration order, so
  // the platform is there for the console's whole life in the fixture.
  HeadlessDriver driver_;
  std::shared_ptr<game::Console> console_;
};

TEST_F(ConsoleTest, KeepsTheNewestHundredLinesEachBelowThePrevious) {
  for (int i = 1; i <= 150; ++i) console_->log("line " + std::to_string(i));
  const auto& text = console_->textGroup();
  ASSERT_EQ(text->numChildren(), 100);
  EXPECT_EQ(driver_.findText("line 50"), nullptr);
  // Below 0, so that the first kept line may start at the very top of the content area.
  double previousY = -1;
  for (int i = 51; i <= 150; ++i) {
    auto t = driver_.findText("line " + std::to_string(i));
    ASSERT_NE(t, nullptr) << i;
    const double y = t->contentBounds()->yMin;
    EXPECT_GT(y, previousY) << i;
    previousY = y;
  }
}

TEST_F(ConsoleTest, LongLinesWrapToTheTextWidth) {
  console_->log(std::string(200, 'x') + " tail");
  console_->log("next");
  const double width = console_->textWidth();
  double bottom = 0;
  for (const auto& t :
       driver_.findAll([](const platform::DisplayObject& o) { return dynamic_cast<const platform::Text*>(&o); })) {
    EXPECT_LE(t->contentBounds()->width(), width + 1e-9);
    // Takes the lowest edge of all texts but "next", so the check holds whether a wrapped line is
    // one text object or several. The cast is sound because findAll let only Text objects through.
    if (static_cast<platform::Text&>(*t).text() != "next") bottom = std::max(bottom, t->contentBounds()->yMax);
  }
  EXPECT_NEAR(driver_.findText("next")->contentBounds()->yMin, bottom, 1e-9)
      << "the next line follows the wrapped one";
}

TEST_F(ConsoleTest, ATouchEndingOnItHidesItAndNothingBelowReacts) {
  auto below = platform::Rect::create(0, 0, 480, 320);
  int reached = 0;
  // The comma expression counts the call and then returns true; both kinds of listener share one
  // counter.
  auto touchHandle = below->addTouchListener([&](platform::TouchEvent&) { return ++reached, true; });
  auto tapHandle = below->addTapListener([&](platform::TapEvent&) { return ++reached, true; });
  // Index 0 puts the rectangle behind the console, which is already on the stage.
  driver_.platform().stage().insert(0, below);
  // The point lies well to the left of the scroll buttons, so the touch lands on the console's
  // background.
  driver_.tap(100, 100);
  EXPECT_FALSE(console_->group()->isVisible());
  EXPECT_EQ(reached, 0);
}

TEST_F(ConsoleTest, HoldingAScrollButtonMovesTheTextEightUnitsAFrame) {
  struct Case {
    bool up;
    double expected;
  };
  for (const Case c : {Case{true, -480}, Case{false, 480}}) {
    // Each case starts from 0, or the second would begin at the -480 left by the first.
    console_->textGroup()->setY(0);
    const auto& button = c.up ? console_->scrollUpButton() : console_->scrollDownButton();
    const auto centre = HeadlessDriver::centreOf(*button);
    driver_.touch("began", centre.x, centre.y);
    // 60 frames × 8 units = 480; scrolling up makes y smaller.
    driver_.runFrames(60);
    driver_.touch("ended", centre.x, centre.y);
    // Ten frames after the release would add another 80 units if the scrolling went on.
    driver_.runFrames(10);
    EXPECT_DOUBLE_EQ(console_->textGroup()->y(), c.expected) << (c.up ? "up" : "down");
    EXPECT_TRUE(console_->group()->isVisible()) << "the buttons are not the background";
  }
}

TEST_F(ConsoleTest, ACancelledHoldStopsScrolling) {
  const auto centre = HeadlessDriver::centreOf(*console_->scrollUpButton());
  driver_.touch("began", centre.x, centre.y);
  driver_.runFrames(10);
  driver_.touch("cancelled", centre.x, centre.y);
  // Read right after the cancel, so any later movement shows as a difference.
  const double y = console_->textGroup()->y();
  driver_.runFrames(10);
  EXPECT_DOUBLE_EQ(console_->textGroup()->y(), y);
}

TEST_F(ConsoleTest, ScrollButtonsSitOnTheRightEdge) {
  const auto up = *console_->scrollUpButton()->contentBounds();
  const auto down = *console_->scrollDownButton()->contentBounds();
  EXPECT_DOUBLE_EQ(up.xMax, 480);
  EXPECT_DOUBLE_EQ(up.yMax, 320);
  EXPECT_DOUBLE_EQ(up.width(), 20);
  // The down button spans y 0 to 160, the upper half of the screen, while the up button ends at
  // the bottom edge, 320.
  EXPECT_DOUBLE_EQ(down.xMax, 480);
  EXPECT_DOUBLE_EQ(down.yMin, 0);
  EXPECT_DOUBLE_EQ(down.height(), 160);
}

}  // namespace
