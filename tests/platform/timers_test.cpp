/*
 * Checks a clock that derives time from a frame count and a timer registry that fires callbacks
 * when stepped. Tests mostly advance the clock, pass its time to step() and compare the frames at
 * which callbacks ran; a few pass step() a time directly to jump ahead. Dropping a returned handle
 * cancels its timer, so handles are kept in locals for as long as the timer should live.
 */
#include "platform/timers.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"

namespace platform {
namespace {

TEST(VirtualClock, TimeIsComputedFromTheFrameIndex) {
  struct Case {
    double fps;
    std::int64_t frames;
    double ms;
  };
  for (const Case c : {Case{60, 3, 50}, Case{60, 60, 1000}, Case{60, 216000, 3600000}, Case{30, 1, 1000.0 / 30}}) {
    VirtualClock clock(c.fps);
    // One frame at a time, as a run does: a summed clock drifts off 3600000 over an hour.
    for (std::int64_t i = 0; i < c.frames; ++i) clock.advanceFrames(1);
    EXPECT_EQ(clock.frame(), c.frames);
    // Exact equality is meant: 216000 frames at 60 fps must give 3600000 with no rounding left
    // over, and one frame at 30 fps must equal 1000.0 / 30 to the last bit.
    EXPECT_EQ(clock.now(), c.ms) << c.frames << " frames at " << c.fps;
  }
  VirtualClock clock;
  EXPECT_THROW(clock.advanceFrames(-1), ContractError);
  EXPECT_THROW(VirtualClock{0.0}, ContractError);
}

class TimersTest : public ::testing::Test {
 protected:
  // Advances one frame and fires what is due; returns the frame index.
  std::int64_t frame() {
    // The clock moves first, so timers are judged against the new frame's time; stepping first
    // would shift the firings one frame later.
    clock.advanceFrames(1);
    timers.step(clock.now());
    return clock.frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  VirtualClock clock;  // 60 fps: frame k is at k × 16.67 ms
  Timers timers{clock};
};

// One row of the firing table: `delay` is in milliseconds, `iterations` of 0 repeats without end,
// and `firingFrames` lists the frames expected within `runFrames`.
struct Schedule {
  double delay;
  int iterations;
  int runFrames;
  std::vector<std::int64_t> firingFrames;
};

class TimerSchedule : public TimersTest, public ::testing::WithParamInterface<Schedule> {};

TEST_P(TimerSchedule, FiresAtTheDueFramesWithCounts) {
  const Schedule& s = GetParam();
  std::vector<std::int64_t> firedAt;
  std::vector<int> counts;
  Handle h = timers.performWithDelay(
      s.delay,
      [&](const TimerEvent& e) {
        EXPECT_EQ(e.time, clock.now());
        firedAt.push_back(clock.frame());
        counts.push_back(e.count);
      },
      s.iterations);
  frames(s.runFrames);
  EXPECT_EQ(firedAt, s.firingFrames);
  for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i], static_cast<int>(i) + 1);
  const bool finished = s.iterations != 0 && static_cast<int>(firedAt.size()) == s.iterations;
  EXPECT_EQ(h.active(), !finished);
  EXPECT_EQ(timers.size(), finished ? 0u : 1u);
}

// In the 25 ms row, the due time 25 is first reached at frame 2 (33.3 ms), 50 at frame 3, 75 at
// frame 5 (83.3 ms) and 100 at frame 6. Counting the next period from the actual firing would give
// 33.3 + 25 = 58.3 and wrongly fire at frame 4.
INSTANTIATE_TEST_SUITE_P(Timers, TimerSchedule,
                         ::testing::Values(Schedule{0, 1, 3, {1}},             // delay 0: the next frame
                                           Schedule{0, 0, 4, {1, 2, 3, 4}},    // every frame, forever
                                           Schedule{1000, 1, 70, {60}},        // 1000 ms is frame 60 exactly
                                           Schedule{100, 3, 30, {6, 12, 18}},  // stops after 3
                                           Schedule{25, 4, 10, {2, 3, 5, 6}},  // due 25, 50, 75, 100: no drift
                                           Schedule{30, 0, 8, {2, 4, 6, 8}}));

TEST_F(TimersTest, DueTimeThenCreationOrder) {
  std::vector<std::string> order;
  Handle a = timers.performWithDelay(50, [&](const TimerEvent&) { order.push_back("a"); });
  Handle b = timers.performWithDelay(30, [&](const TimerEvent&) { order.push_back("b"); });
  Handle c = timers.performWithDelay(30, [&](const TimerEvent&) { order.push_back("c"); });
  timers.step(100);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(TimersTest, LateStepFiresOnceAndDoesNotBurst) {
  int fired = 0;
  Handle h = timers.performWithDelay(
      100, [&](const TimerEvent&) { ++fired; }, 0);
  timers.step(1000);  // ten periods late
  EXPECT_EQ(fired, 1);
  // The missed periods are dropped and the next firing is due at 1100, so 1050 is still too early.
  timers.step(1050);
  EXPECT_EQ(fired, 1);
  timers.step(1100);
  EXPECT_EQ(fired, 2);
}

TEST_F(TimersTest, CancellingInsideCallbacks) {
  std::vector<std::string> order;
  Handle later;
  Handle self;
  Handle first = timers.performWithDelay(10, [&](const TimerEvent&) {
    order.push_back("first");
    later.cancel();  // due in this same step, after this one
  });
  later = timers.performWithDelay(10, [&](const TimerEvent&) { order.push_back("later"); });
  self = timers.performWithDelay(
      10,
      [&](const TimerEvent& e) {
        order.push_back("self" + std::to_string(e.count));
        if (e.count == 2) self.cancel();
      },
      0);
  frames(10);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "self1", "self2"}));
  EXPECT_FALSE(later.active());
  EXPECT_FALSE(self.active());
  EXPECT_EQ(timers.size(), 0u);
}

TEST_F(TimersTest, TimerMadeInsideATimerWaitsForTheNextStep) {
  std::vector<std::int64_t> innerAt;
  Handle inner;
  Handle outer = timers.performWithDelay(0, [&](const TimerEvent&) {
    // Stored in the outer variable, since a handle local to this callback would cancel the inner
    // timer on return.
    inner = timers.performWithDelay(0, [&](const TimerEvent&) { innerAt.push_back(clock.frame()); });
  });
  frame();
  EXPECT_TRUE(innerAt.empty());
  frame();
  EXPECT_EQ(innerAt, (std::vector<std::int64_t>{2}));
}

TEST_F(TimersTest, DroppingTheHandleCancelsReleasingItDoesNot) {
  int dropped = 0, released = 0;
  {
    Handle h = timers.performWithDelay(0, [&](const TimerEvent&) { ++dropped; });
  }
  // Without release() the temporary handle would die at the end of this statement and take the
  // timer with it.
  timers.performWithDelay(0, [&](const TimerEvent&) { ++released; }).release();
  frames(2);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(released, 1);
}

TEST_F(TimersTest, PauseKeepsTheTimeLeft) {
  std::vector<std::int64_t> firedAt;
  Handle h = timers.performWithDelay(1000, [&](const TimerEvent&) { firedAt.push_back(clock.frame()); });
  // 400 ms used leaves 600 of the 1000. The resume comes at frame 120 (2000 ms), so the firing
  // falls at 2600 ms, which is frame 156.
  frames(24);  // 400 ms
  EXPECT_TRUE(timers.pause(h));
  EXPECT_FALSE(timers.pause(h));
  frames(96);  // to 2000 ms
  EXPECT_TRUE(firedAt.empty());
  EXPECT_TRUE(timers.resume(h));
  EXPECT_FALSE(timers.resume(h));
  frames(60);
  EXPECT_EQ(firedAt, (std::vector<std::int64_t>{156}));  // 600 ms after the resume
  Handle none;
  EXPECT_FALSE(timers.pause(none));
}

TEST(Timers, RegistryGoneBeforeHandlesOrDuringAStep) {
  VirtualClock clock;
  auto timers = std::make_unique<Timers>(clock);
  Handle survivor = timers->performWithDelay(0, [](const TimerEvent&) {});
  int secondFired = 0;
  // The callback destroys the registry that is running it, so step() must not touch its own
  // members once this returns.
  Handle killer = timers->performWithDelay(0, [&](const TimerEvent&) { timers.reset(); });
  Handle second = timers->performWithDelay(0, [&](const TimerEvent&) { ++secondFired; });
  clock.advanceFrames(1);
  timers->step(clock.now());  // the 2nd callback destroys the registry; the 3rd must not run
  EXPECT_FALSE(timers);
  EXPECT_EQ(secondFired, 0);
  EXPECT_FALSE(second.active());
  second.cancel();
}

TEST(Timers, ContractErrors) {
  VirtualClock clock;
  Timers timers(clock);
  // A count of 0 already means endless, so a negative one is refused when scheduling.
  EXPECT_THROW((void)timers.performWithDelay(
                   10, [](const TimerEvent&) {}, -1),
               ContractError);
  EXPECT_THROW((void)timers.performWithDelay(10, nullptr), ContractError);
}

}  // namespace
}  // namespace platform
