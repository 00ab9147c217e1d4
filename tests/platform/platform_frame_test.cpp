// The assembled platform: one frame's order across timers, transitions and per-frame listeners, input through
// the driver's real dispatch, and which platform is current.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "platform/timers.hpp"
#include "platform/transitions.hpp"
#include "support/headless_driver.hpp"

namespace {

using testsupport::HeadlessDriver;

TEST(PlatformFrame, TimersThenTransitionsThenPerFrameListeners) {
  HeadlessDriver d;
  auto& p = d.platform();
  std::vector<std::string> order;
  auto box = platform::Rect::create(0, 0, 10, 10);
  p.stage().insert(box);

  auto timer = p.timers().performWithDelay(0, [&](const platform::TimerEvent&) { order.push_back("timer"); });
  platform::TransitionParams params;
  params.time = 1000.0 / 60.0;
  params.onComplete = [&] { order.push_back("transition done"); };
  auto move = p.transitions().to(box, {{platform::Property::X, 100}}, params);
  auto frame = p.runtime().addFrameListener([&](const platform::FrameEvent&) {
    order.push_back("enterFrame x=" + std::to_string(static_cast<int>(box->x())));
  });

  d.runFrames(2);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "timer");
  // The transition started on the first frame and ends on the next one: per-frame listeners see its values.
  EXPECT_EQ(order.back(), "enterFrame x=100");
}

TEST(PlatformFrame, ListenerAddedDuringAFrameStartsOnTheNext) {
  HeadlessDriver d;
  auto& rt = d.platform().runtime();
  int late = 0;
  platform::Handle lateHandle;
  auto first = rt.addFrameListener([&](const platform::FrameEvent&) {
    if (!lateHandle) lateHandle = rt.addFrameListener([&](const platform::FrameEvent&) { ++late; });
  });
  d.tick();
  EXPECT_EQ(late, 0);
  d.tick();
  EXPECT_EQ(late, 1);
}

TEST(PlatformFrame, TapReachesTheObjectUnderTheFinger) {
  HeadlessDriver d;
  auto button = platform::Rect::create(100, 100, 50, 30);
  d.platform().stage().insert(button);
  std::vector<std::string> phases;
  auto h = button->addTouchListener([&](const platform::TouchEvent& e) {
    phases.emplace_back(platform::nameOf(e.phase));
    return true;
  });
  d.tap(*button);
  d.tap(10, 10);  // misses
  EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
}

TEST(PlatformFrame, HeadlessTimeIsFrameIndexTimesFrameLength) {
  HeadlessDriver d;
  d.runFrames(60 * 60);
  EXPECT_EQ(d.now(), 60000.0);
}

TEST(PlatformFrame, NewestPlatformIsCurrentUntilItGoes) {
  HeadlessDriver outer;
  EXPECT_EQ(&platform::current(), &outer.platform());
  {
    HeadlessDriver inner;
    EXPECT_EQ(&platform::current(), &inner.platform());
  }
  EXPECT_EQ(&platform::current(), &outer.platform());
}

}  // namespace
