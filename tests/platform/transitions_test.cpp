/*
 * Checks property transitions and value tweens by moving a 60 fps clock one frame at a time and
 * stepping the registry with the new time. Expected values are read off that grid: 3 frames are 50
 * ms and 30 are 500 ms. A transition waits out its delay, calls onStart, writes eased values, then
 * writes the exact end value and calls onComplete; cancelling cuts this short. Handles are kept in
 * locals because dropping one cancels its transition.
 */
#include "platform/transitions.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/display.hpp"

namespace platform {
namespace {

class TransitionsTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advanceFrames(1);
      transitions.step(clock.now());
    }
  }

  VirtualClock clock;  // 60 fps
  Transitions transitions{clock};
  std::shared_ptr<Rect> rect = Rect::create(0, 0, 20, 20);  // x = 10 (its centre)
};

// Pairs an easing function with the name that labels its test case. The arguments of `fn` are
// elapsed time, duration, begin value and change, so a move from 10 to 110 is passed as 10 and
// 100.
struct Curve {
  const char* name;
  Ease fn;
};

class TransitionCurve : public TransitionsTest, public ::testing::WithParamInterface<Curve> {};

// x from 10 to 110 over 1000 ms: at frame k the value is ease(k × 1000/60, 1000, 10, 100), then exactly 110.
TEST_P(TransitionCurve, FollowsTheCurveAndLandsExactly) {
  int completed = 0;
  TransitionParams params;
  params.time = 1000;
  params.ease = GetParam().fn;
  params.onComplete = [&] {
    ++completed;
    EXPECT_EQ(rect->x(), 110);  // after the last update
  };
  Handle h = transitions.to(rect, {{Property::X, 110}}, params);
  int done = 0;
  // Frame 59 is the last one before the end (983.3 of 1000 ms). The transition was made at time 0,
  // so clock.now() doubles as its elapsed time.
  for (int sample : {15, 30, 45, 59}) {
    frames(sample - done);
    done = sample;
    EXPECT_DOUBLE_EQ(rect->x(), GetParam().fn(clock.now(), 1000, 10, 100))
        << GetParam().name << " frame " << sample;
  }
  EXPECT_EQ(completed, 0);
  frames(1);
  EXPECT_EQ(rect->x(), 110);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.active());
  frames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(transitions.size(), 0u);
}

// The last argument names each case after its curve; GoogleTest needs these names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Eases, TransitionCurve,
                         ::testing::Values(Curve{"linear", ease::linear}, Curve{"inQuad", ease::inQuad},
                                           Curve{"outQuad", ease::outQuad}, Curve{"inOutQuad", ease::inOutQuad},
                                           Curve{"inCubic", ease::inCubic}, Curve{"outCubic", ease::outCubic},
                                           Curve{"inOutCubic", ease::inOutCubic}, Curve{"inQuart", ease::inQuart},
                                           Curve{"outQuart", ease::outQuart},
                                           Curve{"inOutQuart", ease::inOutQuart}, Curve{"inExpo", ease::inExpo},
                                           Curve{"outExpo", ease::outExpo}, Curve{"inOutExpo", ease::inOutExpo}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitionsTest, DelayedStartReadsBeginValuesThenAndCallsOnStartOnce) {
  int started = 0;
  TransitionParams params;
  params.time = 600;
  params.delay = 300;  // starts at frame 18
  params.onStart = [&] { ++started; };
  Handle h = transitions.to(rect, {{Property::X, 100}, {Property::Alpha, 0}}, params);
  frames(10);
  EXPECT_EQ(rect->x(), 10);  // untouched during the delay
  rect->setX(40);            // the begin value is read at the start, not at creation
  // Frame 18 is 300 ms, where elapsed time is 0, so the transition has started but still shows the
  // begin value of 40.
  frames(8);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(rect->x(), 40);
  frames(18);  // 600 ms: half way
  EXPECT_DOUBLE_EQ(rect->x(), 70);
  EXPECT_DOUBLE_EQ(rect->alpha(), 0.5);
  frames(18);  // 900 ms: done
  EXPECT_EQ(rect->x(), 100);
  EXPECT_EQ(rect->alpha(), 0);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(h.active());
}

TEST_F(TransitionsTest, EveryWayOfCancellingSkipsCompletion) {
  enum class Way { Cancel, DropHandle, CancelAll, TargetGone, CancelFromOnStart };
  for (Way way : {Way::Cancel, Way::DropHandle, Way::CancelAll, Way::TargetGone, Way::CancelFromOnStart}) {
    auto target = Rect::create(0, 0, 20, 20);
    int completed = 0;
    Handle h;
    TransitionParams params;
    params.time = 1000;
    params.onComplete = [&] { ++completed; };
    // `h` is captured by reference and assigned on the next line; that works because onStart runs
    // in the first step and not inside to().
    if (way == Way::CancelFromOnStart) params.onStart = [&] { h.cancel(); };
    h = transitions.to(target, {{Property::X, 110}}, params);
    frames(30);
    const double reached = target->x();
    switch (way) {
      case Way::Cancel:
        h.cancel();
        break;
      case Way::DropHandle:
        h = Handle{};
        break;
      case Way::CancelAll:
        transitions.cancelAll(*target);
        break;
      case Way::TargetGone:
        // Drops the test's only reference. Had the registry kept the target alive, the transition
        // would run on and complete within the frames below.
        target.reset();
        break;
      case Way::CancelFromOnStart:
        // onStart runs before the first write, so cancelling there leaves x at its initial 10.
        EXPECT_EQ(reached, 10);
        break;
    }
    // The total of 90 frames (1500 ms) passes the planned end, so a transition that was still
    // alive would have completed.
    frames(60);
    EXPECT_EQ(completed, 0) << static_cast<int>(way);
    EXPECT_EQ(transitions.size(), 0u) << static_cast<int>(way);
    EXPECT_FALSE(h.active()) << static_cast<int>(way);
    if (target) {
      EXPECT_EQ(target->x(), reached) << static_cast<int>(way);  // left where it was
    }
  }
}

TEST_F(TransitionsTest, CancelAllLeavesOtherTargets) {
  auto other = Rect::create(0, 0, 20, 20);
  TransitionParams params;
  params.time = 100;
  Handle a = transitions.to(rect, {{Property::X, 50}}, params);
  Handle b = transitions.to(other, {{Property::X, 50}}, params);
  transitions.cancelAll(*rect);
  frames(6);
  EXPECT_EQ(rect->x(), 10);
  EXPECT_EQ(other->x(), 50);
}

TEST_F(TransitionsTest, TweenUpdatesThenCompletesAndChainedTransitionStartsNextStep) {
  std::vector<std::string> log;
  // Lives outside the callback so that the chained transition is not cancelled when onComplete
  // returns.
  Handle chained;
  TransitionParams params;
  params.time = 100;
  params.ease = ease::outQuad;
  params.onComplete = [&] {
    log.push_back("complete");
    TransitionParams next;
    next.time = 100;
    chained = transitions.to(rect, {{Property::Y, 50}}, next);
  };
  Handle h = transitions.tween(0, 8, params, [&](double v) { log.push_back(std::to_string(v)); });
  frames(3);  // 50 ms
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[2], std::to_string(ease::outQuad(50, 100, 0, 8)));
  frames(3);  // 100 ms: last update is exactly `to`, then completion
  ASSERT_EQ(log.size(), 7u);
  EXPECT_EQ(log[5], std::to_string(8.0));
  EXPECT_EQ(log[6], "complete");
  EXPECT_EQ(rect->y(), 10);  // made during the step: not advanced in it
  frames(3);
  // The chained transition counts from the step that made it, at 100 ms, so frame 9 is its half
  // way point: 10 + 40 × 0.5 = 30.
  EXPECT_DOUBLE_EQ(rect->y(), 30);
}

TEST_F(TransitionsTest, FromStartsAtTheGivenValuesAndReturnsToTheCurrentOnes) {
  rect->setX(50);
  TransitionParams params;
  params.time = 100;
  Handle h = transitions.from(rect, {{Property::X, 0}, {Property::XScale, 3}}, params);
  frames(3);
  // The current values are the targets: x goes from 0 to 50 and passes 25, while xScale goes from
  // 3 to 1 and passes 2.
  EXPECT_DOUBLE_EQ(rect->x(), 25);
  EXPECT_DOUBLE_EQ(rect->xScale(), 2);
  frames(3);
  EXPECT_EQ(rect->x(), 50);
  EXPECT_EQ(rect->xScale(), 1);
}

TEST_F(TransitionsTest, DefaultAndZeroDurationsAndStatefulEasing) {
  struct Case {
    std::optional<double> time;
    int framesToEnd;
  };
  // With no time set the end comes at frame 30, so the default is 500 ms. Zero and negative times
  // finish on the first step and not inside to() itself, which the check after 0 frames shows.
  for (const Case c : {Case{std::nullopt, 30}, Case{0, 1}, Case{-5, 1}}) {
    auto target = Rect::create(0, 0, 20, 20);
    int completed = 0;
    TransitionParams params;
    params.time = c.time;
    params.onComplete = [&] { ++completed; };
    Handle h = transitions.to(target, {{Property::Width, 40}}, params);
    frames(c.framesToEnd - 1);
    EXPECT_EQ(completed, 0);
    frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(target->width(), 40);
  }

  int calls = 0;
  TransitionParams params;
  params.time = 100;
  params.ease = ease::inExpo;  // ignored while `easing` is set
  params.easing = [&calls](double t, double d, double b, double c) {
    ++calls;
    // Half way this gives 10 + 100 × 0.5 × 0.5 = 35, a value that shows the custom function was
    // used in place of `ease`.
    return b + c * (t / d) * 0.5;
  };
  Handle h = transitions.to(rect, {{Property::X, 110}}, params);
  frames(3);
  EXPECT_EQ(calls, 3);
  EXPECT_DOUBLE_EQ(rect->x(), 35);
}

TEST_F(TransitionsTest, RegistryGoneBeforeItsHandles) {
  auto registry = std::make_unique<Transitions>(clock);
  TransitionParams params;
  Handle h = registry->to(rect, {{Property::X, 110}}, params);
  registry.reset();
  EXPECT_FALSE(h.active());
  // Uses the fixture's registry, since `registry` is already gone; a null target is refused at
  // creation.
  EXPECT_THROW((void)transitions.to(nullptr, {{Property::X, 1}}, params), ContractError);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(TransitionsTest, MaskOffsetRotationAndScaleAnimateAndReturn) {
  auto view = Group::create();
  // Gives the group a mask of its own; without one the writes to mask properties would be ignored.
  view->setMask(Size{40, 20});
  TransitionParams there;
  there.time = 500;
  const std::vector<std::pair<Property, double>> end{{Property::MaskX, 30},
                                                     {Property::MaskY, -10},
                                                     {Property::MaskRotation, 90},
                                                     {Property::MaskXScale, 2},
                                                     {Property::MaskYScale, 0.5}};
  Handle h = transitions.to(view, end, there);
  frames(15);
  EXPECT_DOUBLE_EQ(view->maskX(), 15);
  EXPECT_DOUBLE_EQ(view->maskRotation(), 45);
  EXPECT_DOUBLE_EQ(view->maskXScale(), 1.5);
  frames(15);
  for (const auto& [property, value] : end) EXPECT_EQ(view->get(property), value);

  // A property transition that restores what it changed: `from` returns to the values now set.
  Handle back = transitions.from(view, {{Property::MaskRotation, 0}, {Property::MaskXScale, 1}}, there);
  frames(1);
  // One frame in, the rotation has jumped from 90 back to near 0, which shows that `from` begins
  // at the given value.
  EXPECT_LT(view->maskRotation(), 10);
  frames(29);
  EXPECT_EQ(view->maskRotation(), 90);
  EXPECT_EQ(view->maskXScale(), 2);

  // Objects without a mask of their own read neutral values and ignore writes.
  rect->set(Property::MaskX, 5);
  EXPECT_EQ(rect->get(Property::MaskX), 0);
  EXPECT_EQ(rect->get(Property::MaskXScale), 1);
}

}  // namespace
}  // namespace platform
