// The property transition action with its eases, and the path action.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../FrameworkFixture.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "vandrel/core/action/ActionConsts.hpp"
#include "vandrel/core/action/ActionPath.hpp"
#include "vandrel/core/action/ActionTransitionTo.hpp"
#include "vandrel/core/action/ease/EaseElasticOut.hpp"
#include "vandrel/core/action/ease/EaseLinear.hpp"
#include "vandrel/core/action/ease/EaseQuadOut.hpp"

namespace vandrel {
namespace {

using platform::Property;

TEST(Ease, ValuesAtTheMiddleAndAtTheEnds) {
  const EaseLinear linear;
  const EaseQuadOut quad;
  const EaseElasticOut elastic;
  struct Case {
    const Ease* ease;
    // In call order: time passed, duration, begin value and change. c is the change and not the
    // end value, so b 10 with c 90 ends at 100. Half-way from 0 with a change of 100, linear gives
    // 50 and quadratic ease-out gives 100 * (1 - 0.5 * 0.5) = 75.
    double t, d, b, c, expected;
  };
  const Case cases[] = {
      {&linear, 500, 1000, 0, 100, 50},   {&quad, 500, 1000, 0, 100, 75},      {&linear, 0, 1000, 10, 90, 10},
      {&linear, 1000, 1000, 10, 90, 100}, {&quad, 0, 1000, 10, 90, 10},        {&quad, 1000, 1000, 10, 90, 100},
      {&elastic, 0, 1000, 10, 90, 10},    {&elastic, 1000, 1000, 10, 90, 100}, {&linear, 0, 0, 10, 90, 100},
      {&quad, 0, 0, 10, 90, 100},  // no duration: the end value
      {&elastic, 0, 0, 10, 90, 100},
  };
  // The rows with a duration of 0 also guard against 0 / 0, which would give NaN and fail the
  // comparison.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.ease->ease(c.t, c.d, c.b, c.c), c.expected) << c.t << "/" << c.d;
  }
  // The elastic curve overshoots early, then settles on the target.
  double highest = 0;
  // Looks at the first 30 percent of the duration, where the curve has to pass the target of 100
  // at least once.
  for (int t = 1; t < 300; ++t) highest = std::max(highest, elastic.ease(t, 1000, 0, 100));
  EXPECT_GT(highest, 100);
  EXPECT_NEAR(elastic.ease(990, 1000, 0, 100), 100, 0.1);
}

class TransitionTest : public FrameworkTest {
 protected:
  std::shared_ptr<platform::Rect> box = platform::Rect::create(0, 0, 10, 10);

  // The expected positions are absolute, so x and y are set to 0 outright and do not depend on how
  // create places the rectangle.
  TransitionTest() {
    box->setX(0);
    box->setY(0);
  }
  // Builds the action without running it. One completion adds two log entries, "listener" and then
  // "callback", so the log shows both the order and whether it happened twice.
  std::shared_ptr<ActionTransitionTo> moveX(double to, double time, std::optional<double> delay = std::nullopt) {
    TransitionToParams params;
    params.values = {{Property::X, to}};
    params.time = time;
    params.delay = delay;
    params.onComplete = [this] { log_.push_back("callback"); };
    auto action = ActionTransitionTo::create(box, params);
    action->addOnCompleteListener(logger("listener"));
    return action;
  }
  // Frames until the log fills; the milliseconds that took.
  double msUntilDone() {
    // The log must be empty on entry, or the wait ends at once. The result is a whole number of
    // frames; the tests use multiples of 50 ms, exactly 3 frames, so they can compare it within
    // 1e-6.
    const double start = now();
    driver().runUntil([this] { return !log_.empty(); });
    return now() - start;
  }
};

TEST_F(TransitionTest, PauseAndResumeRunTheTimeLeftFromWhereItStopped) {
  auto action = moveX(100, 1000);
  action->run();
  driver().runFor(400);
  action->pause();
  const double reached = box->x();
  // 400 of 1000 ms on a straight line to 100 give 40.
  EXPECT_NEAR(reached, 40, 1e-6);
  driver().runFor(1000);
  EXPECT_EQ(box->x(), reached);
  action->resume();
  driver().runFor(300);
  // The resumed part goes from 40 to 100 in the 600 ms left, so 300 ms cover half of that distance
  // and reach 70.
  EXPECT_NEAR(box->x(), reached + (100 - reached) * 0.5, 1e-6);
  EXPECT_NEAR(msUntilDone(), 300, 1e-6);  // 600 ms after the resume
  EXPECT_EQ(box->x(), 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"listener", "callback"}));
}

TEST_F(TransitionTest, PausesDuringAndAfterTheDelay) {
  struct Case {
    double pauseAfter;
    double remaining;  // delay + duration - running time
  };
  // The whole run takes 300 + 1000 = 1300 ms. A pause at 200, still inside the delay, leaves 1100;
  // a pause at 500, 200 ms into the movement, leaves 800. The 500 ms spent paused count in
  // neither.
  for (const Case c : {Case{200, 1100}, Case{500, 800}}) {
    log_.clear();
    box->setX(0);
    auto action = moveX(100, 1000, 300);
    action->run();
    driver().runFor(c.pauseAfter);
    action->pause();
    driver().runFor(500);
    action->resume();
    EXPECT_NEAR(msUntilDone(), c.remaining, 1e-6) << c.pauseAfter;
  }
  // Two pauses add up.
  log_.clear();
  box->setX(0);
  auto action = moveX(100, 1000, 300);
  action->run();
  driver().runFor(200);
  action->pause();
  action->resume();
  driver().runFor(400);
  // The action has now run 200 + 400 = 600 ms of its 1300, in two parts and across the end of the
  // delay, so 700 ms are left.
  action->pause();
  driver().runFor(100);
  action->resume();
  EXPECT_NEAR(msUntilDone(), 700, 1e-6);
}

TEST_F(TransitionTest, StopRestoresTheBeginStateAndRunPlaysAgain) {
  // Begin values that are not the usual defaults, so that stop has to bring back the saved state
  // and not just reset the properties.
  box->setAlpha(0.5);
  box->setRotation(10);
  TransitionToParams params;
  params.values = {{Property::X, 100}, {Property::Alpha, 1}, {Property::Rotation, 90}};
  params.time = 1000;
  int callbacks = 0;
  params.onComplete = [&callbacks] { ++callbacks; };
  auto action = ActionTransitionTo::create(box, params);
  action->setEase(EaseQuadOut::create());
  action->run();
  driver().runFor(500);
  // With a quarter of the distance left at half time, x is 100 * (1 - 0.25) = 75.
  EXPECT_NEAR(box->x(), 75, 1e-6);  // quadratic ease-out half-way
  action->stop();
  EXPECT_EQ(box->x(), 0);
  EXPECT_EQ(box->alpha(), 0.5);
  EXPECT_EQ(box->rotation(), 10);
  action->run();
  driver().runFor(500);
  // The same 75 as in the first run: the second one starts from 0 with its full duration and keeps
  // the ease.
  EXPECT_NEAR(box->x(), 75, 1e-6);
  driver().runFor(600);
  // Stop does not count as an end, so the callback comes once, from the run that was left to
  // finish.
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(box->rotation(), 90);
}

// A group's mask moves, turns and scales with its transitions; stop puts every mask property back.
TEST_F(TransitionTest, StopRestoresTheMaskOfAGroup) {
  struct Case {
    Property property;
    double begin, target;
  };
  const Case cases[] = {
      {Property::MaskX, 5, 40},       {Property::MaskY, -5, 30},      {Property::MaskRotation, 15, 90},
      {Property::MaskXScale, 0.5, 2}, {Property::MaskYScale, 1.5, 3},
  };
  for (const Case& c : cases) {
    auto group = platform::Group::create();
    group->setMask(platform::Size{100, 50});
    group->set(c.property, c.begin);
    TransitionToParams params;
    params.values = {{c.property, c.target}};
    params.time = 1000;
    auto action = ActionTransitionTo::create(group, params);
    action->run();
    driver().runFor(500);
    // Shows that the property has moved, without which the check after stop would pass even if the
    // mask were left untouched.
    EXPECT_NE(group->get(c.property), c.begin) << static_cast<int>(c.property);
    action->stop();
    EXPECT_EQ(group->get(c.property), c.begin) << static_cast<int>(c.property);
    action->cancel();
  }
}

TEST_F(TransitionTest, CompleteAndCancel) {
  // An action that was never run can be completed too: it jumps to the target and notifies as
  // after a normal end. A second complete returns false and notifies nobody.
  auto ready = moveX(100, 1000);
  EXPECT_TRUE(ready->complete());
  EXPECT_EQ(box->x(), 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"listener", "callback"}));
  EXPECT_FALSE(ready->complete());
  EXPECT_EQ(log_.size(), 2U);

  log_.clear();
  box->setX(0);
  auto cancelled = moveX(100, 1000);
  cancelled->run();
  driver().runFor(500);
  EXPECT_TRUE(cancelled->cancel());
  // Twice the time that was left, so a cancelled action that still moved would reach 100 here.
  driver().runFor(1000);
  EXPECT_GT(box->x(), 0);
  EXPECT_LT(box->x(), 100);
  EXPECT_FALSE(cancelled->complete());
  // Neither the cancel nor the refused complete notifies the listener or the callback.
  EXPECT_TRUE(log_.empty());
}

// A duration of 0, and a resume with nothing left, complete on the next frame with the targets set.
TEST_F(TransitionTest, NoTimeCompletesOnTheNextFrame) {
  // With a duration of 0 the progress cannot be a plain division of time by duration; the target
  // has to come out exactly.
  auto instant = moveX(100, 0);
  instant->setEase(EaseQuadOut::create());
  instant->run();
  driver().tick();
  EXPECT_EQ(box->x(), 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"listener", "callback"}));

  log_.clear();
  box->setX(0);
  auto late = moveX(50, 100);
  late->setEase(EaseElasticOut::create());
  late->run();
  // The 200 ms go past the whole 100 ms duration before the action has had a single frame, so the
  // pause finds no time left and the resume has to finish the action.
  driver().clock().advanceFrames(12);  // 200 ms pass without a frame
  late->pause();
  late->resume();
  driver().tick();
  EXPECT_EQ(box->x(), 50);
  EXPECT_FALSE(std::isnan(box->x()));
  // Two entries are one completion: one from the listener and one from the callback.
  EXPECT_EQ(log_.size(), 2U);
}

class PathTest : public FrameworkTest {
 protected:
  std::shared_ptr<platform::Rect> dog = platform::Rect::create(0, 0, 10, 10);
  PathTest() {
    dog->setX(0);
    dog->setY(0);
  }
};

TEST_F(PathTest, LinesShareTheTimeByLength) {
  // The 1000 ms are for the whole path. The lines are 100 and 300 long, so the first gets 1000 *
  // 100 / 400 = 250 ms and the second 750 ms.
  auto path = ActionPath::create(dog, {.time = 1000});
  path->addLine({100, 0});
  path->addLine({100, 300});
  path->addOnCompleteListener(logger("complete"));
  ASSERT_TRUE(path->run());
  EXPECT_DOUBLE_EQ(path->segmentTime(0), 250);
  EXPECT_DOUBLE_EQ(path->segmentTime(1), 750);
  const double start = now();
  // Waits for the exact corner. The path has to place the object on the end of the first line
  // before it starts the second, even when a frame falls a little past the change; a path that cut
  // the corner would not meet this condition.
  driver().runUntil([&] { return dog->x() == 100 && dog->y() == 0; });
  EXPECT_GT(now() - start, 250);
  // 17 ms is one frame rounded up, so the corner comes on the first frame after the 250 ms.
  EXPECT_LT(now() - start, 250 + 17);
  driver().runUntil([&] { return !log_.empty(); });
  EXPECT_EQ(dog->x(), 100);
  EXPECT_EQ(dog->y(), 300);
  EXPECT_GE(now() - start, 1000);
  EXPECT_EQ(path->getState(), ActionConsts::ActionState_Complete);
  driver().runFrames(10);  // nothing moves it after the end
  EXPECT_EQ(dog->y(), 300);
  EXPECT_EQ(dog->rotation(), 0);  // lines never turn
}

TEST_F(PathTest, TheCurveLengthAndTheTurnAlongIt) {
  dog->setRotation(30);
  auto path = ActionPath::create(dog, {.time = 600});
  // Takes the control point first and then the end point. The curve rises to the middle and falls
  // again symmetrically, and its length is about 147.9.
  path->addBezier3({50, 100}, {100, 0});
  EXPECT_GT(path->totalLength(), 145);
  EXPECT_LT(path->totalLength(), 148);
  // Near the start the curve climbs 2 units for each unit across, an angle of about 63.4 degrees
  // that heading gives as 63. By symmetry it ends at -63, so the whole turn is -126 and is added
  // to the rotation the object began with.
  EXPECT_EQ(ActionPath::heading({0, 0}, ActionPath::curvePoint({0, 0}, {50, 100}, {100, 0}, 0.001)), 63);
  EXPECT_EQ(path->finalRotation(), 30 - 126);
  path->run();
  driver().runUntil([&] { return path->getState() == ActionConsts::ActionState_Complete; });
  EXPECT_EQ(dog->x(), 100);
  EXPECT_EQ(dog->y(), 0);
  // The turn is built up from sampled positions, so it comes close to the computed final rotation
  // but need not match it.
  EXPECT_NEAR(dog->rotation(), 30 - 126, 8);  // turned along the curve, frame by frame

  // Starts at (100, 0), where the first path ended, and has the same shape, so the turn would be
  // just as large if it were switched on.
  auto flat = ActionPath::create(dog, {.time = 600, .rotationOn = false});
  flat->addBezier3({150, 100}, {200, 0});
  flat->run();
  const double before = dog->rotation();
  driver().runFor(300);
  EXPECT_EQ(dog->rotation(), before);
  // The jump to the end must leave the rotation alone as well, not just the frames on the way.
  flat->complete();
  EXPECT_EQ(dog->rotation(), before);
  EXPECT_EQ(dog->x(), 200);
}

TEST_F(PathTest, DelayPauseStopAndComplete) {
  // The delay comes on top of the path's time, so the movement lasts from 500 to 1500 ms after
  // run.
  auto path = ActionPath::create(dog, {.time = 1000, .delay = 500});
  path->addLine({100, 0});
  path->run();
  driver().runFor(500);
  EXPECT_NEAR(dog->x(), 0, 1e-9);
  driver().runFor(500);
  // Half of the movement. The object covers about 1.67 units in a frame, so a tolerance of 2
  // allows for one frame.
  EXPECT_NEAR(dog->x(), 50, 2);
  path->pause();
  driver().runFor(2000);
  EXPECT_NEAR(dog->x(), 50, 2);
  path->resume();
  driver().runFor(250);
  EXPECT_NEAR(dog->x(), 75, 2);
  path->stop();
  EXPECT_EQ(dog->x(), 0);
  // A second run replays with the delay.
  path->run();
  // Short of the 500 ms delay, so an x of 0 shows that the second run waits again. The complete
  // below then comes while the path is still waiting and has to jump straight to the end.
  driver().runFor(400);
  EXPECT_EQ(dog->x(), 0);
  path->addOnCompleteListener(logger("complete"));
  EXPECT_TRUE(path->complete());
  EXPECT_EQ(dog->x(), 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"complete"}));
}

TEST_F(PathTest, EmptyAndZeroLengthPaths) {
  auto empty = ActionPath::create(dog, {.time = 1000});
  // A path without segments refuses to run and stays ready, yet it can be completed, which leaves
  // the object where it is.
  EXPECT_FALSE(empty->run());
  EXPECT_EQ(empty->getState(), ActionConsts::ActionState_Ready);
  EXPECT_TRUE(empty->complete());
  EXPECT_EQ(dog->x(), 0);

  // Segments of no length take no time and make no NaN.
  auto still = ActionPath::create(dog, {.time = 300});
  // The object stands at (0, 0), so both segments have length 0 and so has the whole path. Sharing
  // the time by length would then be 0 / 0.
  still->addLine({0, 0});
  still->addBezier3({0, 0}, {0, 0});
  still->addOnCompleteListener(logger("still done"));
  ASSERT_TRUE(still->run());
  EXPECT_EQ(still->segmentTime(0), 0);
  driver().runFor(400);
  EXPECT_FALSE(std::isnan(dog->x()));
  EXPECT_FALSE(std::isnan(dog->rotation()));
  EXPECT_EQ(dog->x(), 0);
  // The path still completes, and does so once.
  EXPECT_EQ(log_, (std::vector<std::string>{"still done"}));

  // A zero-length segment inside a path.
  log_.clear();
  auto mixed = ActionPath::create(dog, {.time = 300});
  mixed->addLine({0, 0});
  // The line before it has no length, so this one gets the whole 300 ms and the path must pass the
  // empty segment without stopping there.
  mixed->addLine({60, 0});
  mixed->addOnCompleteListener(logger("mixed done"));
  mixed->run();
  driver().runFor(400);
  EXPECT_EQ(dog->x(), 60);
  EXPECT_EQ(log_, (std::vector<std::string>{"mixed done"}));
}

TEST_F(PathTest, CancelTakesOneLastStep) {
  auto path = ActionPath::create(dog, {.time = 1000});
  path->addLine({100, 0});
  path->addOnCompleteListener(logger("complete"));
  path->run();
  driver().runFor(300);
  // The last frame left the object near 30. The clock then moves on to 400 ms unseen by the path,
  // so the 40 expected below can come only from a step made by cancel itself.
  driver().clock().advanceFrames(6);  // 100 ms later, without a frame
  path->cancel();
  EXPECT_NEAR(dog->x(), 40, 2);
  driver().runFor(1000);
  EXPECT_NEAR(dog->x(), 40, 2);
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace vandrel
