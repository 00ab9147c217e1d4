// Scroll motion on the virtual clock: flings to stop points, free glide, overscroll, the bounce, and the
// input side's velocity.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/transitions.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/ContentPositionController.hpp"
#include "vandrel/ui/UserInputController.hpp"

namespace vandrel::ui {
namespace {

// One frame at 60 a second, about 16.67 ms. Ends of motion are seen on frames, so the duration
// checks allow about this much lateness.
constexpr double kFrame = 1000.0 / 60;
// Content positions, highest first: scrolling on moves the content left, to 400 − 700 = −300 at
// the end of the strip.
const std::vector<double> kStops = {0, -100, -200, -300};

// Content whose top-left corner is its origin.
std::shared_ptr<platform::Group> content(double w, double h) {
  auto g = platform::Group::create();
  g->insert(platform::Rect::create(0, 0, w, h));
  return g;
}

class MotionTest : public ::testing::Test {
 protected:
  // A horizontal strip 700 long in a view of 400 at (0, 0): it scrolls from 0 to −300.
  std::shared_ptr<ContentPositionController> make(double length = 700, bool horizontal = true,
                                                  bool vertical = false) {
    // The axis that does not scroll gets a length of 100, shorter than the view.
    content_ = content(horizontal ? length : 100, horizontal ? 100 : length);
    // Rect is the plain record of x, y, width and height here, not platform::Rect, which this file
    // names in full.
    auto c = ContentPositionController::create(content_, Rect{0, 0, 400, 400}, horizontal, vertical);
    // Each report is stored with its virtual time. stopPoints_ and stopTimes_ match by index, so a
    // test that reads both clears both.
    c->registerStopPointSelectedCallback([this](double p) {
      stopPoints_.push_back(p);
      stopTimes_.push_back(driver_.now());
    });
    c->registerContentMoveFinishedCallback([this] { finishTimes_.push_back(driver_.now()); });
    return c;
  }

  testsupport::HeadlessDriver driver_;
  std::shared_ptr<platform::Group> content_;
  std::vector<double> stopPoints_;
  std::vector<double> stopTimes_;
  std::vector<double> finishTimes_;
};

TEST_F(MotionTest, ConstructionPlacesTheContentAtTheViewsCornerRounded) {
  content_ = content(100, 100);
  auto c = ContentPositionController::create(content_, Rect{10.4, 20.6, 50, 50}, true, true);
  EXPECT_EQ(content_->x(), 10);
  EXPECT_EQ(content_->y(), 21);
}

// The upward search takes the points in ascending order, hence the reversed copy; the other two
// take them as in kStops.
TEST_F(MotionTest, StopPointSearches) {
  const std::vector<double> up(kStops.rbegin(), kStops.rend());
  struct Case {
    double t;
    std::optional<double> down, upward, nearest;
  };
  // At −160 the neighbours are −100 above and −200 below, and the nearer one is −200. At −50 and
  // −150 both neighbours are equally far and the higher point wins. On or below the last point the
  // downward and nearest searches find nothing; at or above the first point the upward one finds
  // nothing.
  const std::vector<Case> cases = {
      {50, 0, std::nullopt, 0},
      {0, 0, std::nullopt, 0},
      {-30, 0, -100, 0},
      {-50, 0, -100, 0},
      {-60, 0, -100, -100},
      {-160, -100, -200, -200},
      {-150, -100, -200, -100},
      {-300, std::nullopt, -300, std::nullopt},
      {-370, std::nullopt, -300, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_EQ(ContentPositionController::downwardSearch(kStops, c.t), c.down);
    EXPECT_EQ(ContentPositionController::upwardSearch(up, c.t), c.upward);
    EXPECT_EQ(ContentPositionController::nearestSearch(kStops, c.t), c.nearest);
  }
}

TEST_F(MotionTest, FlingTargetsAndDurationsFromStopPoints) {
  struct Case {
    double start;
    double velocity;               // units/s along x; positive to the right
    std::optional<double> target;  // the stop point steered to; nullopt: it glides
    double duration;               // ms of the steering transition
  };
  // The fling is projected to start ± velocity² ÷ 4000, where a constant braking of 2000 units/s²
  // would stop it. From −120 at −800 that is −120 − 160 = −280; moving left, the lowest point not
  // below it is −200. Steering takes speed ÷ 2 ms, here 400, but at least 300. A projection beyond
  // the first or last point steers to none, so the content glides.
  const std::vector<Case> cases = {
      {-120, 150, -100, 300},          // slow: nearest
      {-120, -150, -100, 300},         // slow: nearest
      {-120, -400, -100, 300},         // projects to −160: the lowest point not below it
      {-120, 400, -100, 300},          // projects to −80: the highest point not above it
      {-120, -600, -200, 300},         // projects to −210
      {-120, -800, -200, 400},         // projects to −280; speed ÷ 2 ms
      {-120, 1000, std::nullopt, 0},   // projects to 130, above the first point
      {-120, -1000, std::nullopt, 0},  // projects to −370, below the last point
      {0, -500, 0, 300},               // projects to −62.5: 0 is the lowest point not below it
      {-300, -1500, std::nullopt, 0},
      {-200, -1200, std::nullopt, 0},  // −560
      {-200, 1200, std::nullopt, 0},   // 160
      {-200, 900, std::nullopt, 0},    // 2.5
      {-100, 150, -100, 300},          // already on a point: it stays, through the 300 ms steering
      {-100, -400, -100, 300},         // −140
      {-100, 600, -100, 300},          // −10: the highest point not above it
      {-100, -700, -200, 350},         // −222.5; speed ÷ 2 ms
      {-100, 800, std::nullopt, 0},    // 60, above the first point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " at " + std::to_string(c.velocity));
    auto ctl = make();
    // Without stop points, setting the position cannot be answered by a snap.
    ctl->setScrollStopPoints(std::nullopt);
    content_->setX(c.start);
    ctl->setScrollStopPoints(kStops);  // snaps at once to the nearest point: put the content back
    // Ends the snap that was just started; otherwise it would go on moving the content after the
    // next line.
    ctl->stopScrolling();
    content_->setX(c.start);
    driver_.tick();
    // Drops what the preparation may have reported, so index 0 below belongs to this fling.
    stopPoints_.clear();
    stopTimes_.clear();
    const double released = driver_.now();
    ctl->scrollByVelocity(c.velocity, 0);
    EXPECT_EQ(ctl->isSnapping(), c.target.has_value());
    if (c.target) {
      // ASSERT rather than EXPECT: the lines below read element 0, which has to exist.
      ASSERT_TRUE(driver_.runUntil([&] { return !stopPoints_.empty(); }, 120));
      EXPECT_EQ(stopPoints_[0], *c.target);
      EXPECT_EQ(content_->x(), *c.target);
      EXPECT_GE(stopTimes_[0] - released, c.duration - 1e-6);
      EXPECT_LT(stopTimes_[0] - released, c.duration + kFrame);
    } else {
      EXPECT_TRUE(ctl->isGliding());
      driver_.runFrames(3);
      EXPECT_TRUE(stopPoints_.empty());
    }
    // Stops this controller before the next case makes its own; both would report into the same
    // vectors.
    ctl->destroy();
  }
}

TEST_F(MotionTest, AFlingPastTheLastStopPointGlidesAndSpringsBackToIt) {
  auto ctl = make();
  ctl->setScrollStopPoints(kStops);
  driver_.tick();
  content_->setX(-120);
  // Projects to −120 − 250 = −370, past the last point, so no steering takes over and the edge has
  // to stop the content.
  ctl->scrollByVelocity(-1000, 0);
  EXPECT_FALSE(ctl->isSnapping());
  ASSERT_TRUE(driver_.runUntil([&] { return ctl->getXState() == EdgeState::Left; }, 60));
  EXPECT_FALSE(ctl->isGliding()) << "the bounce ends free motion on its axis";
  EXPECT_LT(content_->x(), -300);
  // Timed from the frame on which the edge state is first seen, as the spring back takes 1000 ms
  // from there.
  const double bounced = driver_.now();
  ASSERT_TRUE(driver_.runUntil([&] { return !stopPoints_.empty(); }, 120));
  EXPECT_EQ(content_->x(), -300);
  EXPECT_EQ(stopPoints_[0], -300);
  EXPECT_NEAR(driver_.now() - bounced, 1000, kFrame + 1e-6);
  EXPECT_EQ(finishTimes_.size(), 1u);
  EXPECT_EQ(ctl->getXState(), EdgeState::Inside);
}

TEST_F(MotionTest, GlideWithoutStopPointsRunsOutAfterHalfASecondAtAThousand) {
  // A strip of 5000 scrolls down to −4600, so a glide from −2000 meets neither edge.
  auto ctl = make(5000);
  content_->setX(-2000);
  driver_.tick();
  const double released = driver_.now();
  ctl->scrollByVelocity(-1000, 0);
  ASSERT_TRUE(driver_.runUntil([&] { return !finishTimes_.empty(); }, 120));
  // Motion time is summed frame by frame: the last frame may come one later than the exact half second.
  EXPECT_NEAR(finishTimes_[0] - released, 500, 2 * kFrame + 1e-6);
  // Braking at 2000 units/s² from 1000 takes 0.5 s and covers 1000 × 0.5 ÷ 2 = 250 units. The
  // tolerance allows for motion added up frame by frame.
  EXPECT_NEAR(content_->x(), -2250, 10);
  EXPECT_EQ(content_->x(), std::floor(content_->x())) << "whole units";
  EXPECT_FALSE(ctl->isGliding());
  EXPECT_TRUE(stopPoints_.empty());
}

// On the last point the nearest search finds nothing, as in the search table, so even zero speed
// becomes free motion, which runs out on its first frame.
TEST_F(MotionTest, ZeroVelocityOnTheLastStopPointFinishesOnTheNextFrame) {
  auto ctl = make();
  ctl->setScrollStopPoints(kStops);
  driver_.tick();
  content_->setX(-300);
  finishTimes_.clear();
  ctl->scrollByVelocity(0, 0);
  EXPECT_FALSE(ctl->isSnapping());
  driver_.tick();
  EXPECT_EQ(finishTimes_.size(), 1u);
  EXPECT_EQ(content_->x(), -300);
}

TEST_F(MotionTest, DragBeyondTheStartMovesAtHalfSpeedAndSpringsBack) {
  auto ctl = make();
  ctl->scrollByDelta(10, 0);  // crossing the start: full speed
  EXPECT_EQ(content_->x(), 10);
  driver_.tick();  // the edge check starts a bounce while the finger is down...
  EXPECT_TRUE(ctl->isAnimating());
  // The content is already beyond its start, so the step counts half: 10 + 40 ÷ 2 = 30.
  ctl->scrollByDelta(40, 0);  // ...which the next drag step cancels
  EXPECT_FALSE(ctl->isAnimating());
  EXPECT_EQ(content_->x(), 30);
  driver_.tick();
  ctl->scrollByDelta(40, 0);
  EXPECT_EQ(content_->x(), 50);
  driver_.runFrames(5);
  EXPECT_EQ(content_->x(), 50) << "the content stays where the finger puts it";
  // Half speed applies on the way back too: 50 − 1.5 = 48.5, placed at 49.
  ctl->scrollByDelta(-3, 0);
  EXPECT_EQ(content_->x(), 49) << "−1.5, rounded";

  // Stands for lifting the finger. Until this release no new spring has started, although the
  // content is at 49.
  ctl->scrollByVelocity(0, 0);
  driver_.tick();  // the zero-speed free motion runs out: this frame ends before the edge check
  EXPECT_EQ(finishTimes_.size(), 1u);
  EXPECT_FALSE(ctl->isAnimating());
  driver_.tick();
  EXPECT_TRUE(ctl->isAnimating());
  const double start = driver_.now();
  ASSERT_TRUE(driver_.runUntil([&] { return !stopPoints_.empty(); }, 120));
  EXPECT_NEAR(driver_.now() - start, 1000, kFrame + 1e-6);
  EXPECT_EQ(content_->x(), 0) << "view x without stop points";
}

// A strip of 300 cannot fill the view of 400, so from either side it comes to rest at its start,
// not at its end.
TEST_F(MotionTest, ContentShorterThanTheViewSpringsToItsStartAndRepeats) {
  for (double from : {60.0, -60.0}) {
    SCOPED_TRACE(from);
    stopPoints_.clear();
    finishTimes_.clear();
    auto ctl = make(300);
    content_->setX(from);
    driver_.runFor(1000 + 2 * kFrame);
    EXPECT_EQ(content_->x(), 0);
    ASSERT_EQ(stopPoints_.size(), 1u);
    EXPECT_EQ(stopPoints_[0], 0);
    // At rest at its start its end leaves a gap: the spring repeats every 1000 ms, each time reporting.
    driver_.runFor(2000);
    EXPECT_EQ(stopPoints_.size(), 3u);
    EXPECT_EQ(finishTimes_.size(), 3u);
    EXPECT_EQ(content_->x(), 0);
    ctl->destroy();
  }
}

TEST_F(MotionTest, ScrollToStopPointJumpsOrAnimatesEitherWay) {
  auto ctl = make();
  ctl->setScrollStopPoints(kStops);
  driver_.tick();
  stopPoints_.clear();
  // The jump places the content on a whole unit but reports the value as given, and it does so
  // before the call returns.
  ctl->scrollToStopPoint(-200.4, false);
  EXPECT_EQ(content_->x(), -200);
  EXPECT_EQ(stopPoints_, (std::vector<double>{-200.4}));

  struct Case {
    double from, to;
  };
  // From 0 to −300 takes √(600 ÷ 2000) s, about 548 ms. The 20 units of the last case would take
  // about 141 ms and are raised to 300. Its target −120 is not in kStops: the point need not be a
  // registered one.
  for (const Case& c : std::vector<Case>{{0, -300}, {-300, 0}, {-100, -120}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    content_->setX(c.from);
    stopPoints_.clear();
    stopTimes_.clear();
    const double start = driver_.now();
    ctl->scrollToStopPoint(c.to, true);
    EXPECT_TRUE(ctl->isSnapping());
    ASSERT_TRUE(driver_.runUntil([&] { return !stopPoints_.empty(); }, 120));
    // √(2 × |distance| ÷ 2000) s, at least 300 ms: a point above the position takes the same time.
    const double expected = std::max(300.0, std::sqrt(2 * std::abs(c.from - c.to) / 2000) * 1000);
    EXPECT_GE(stopTimes_[0] - start, expected - 1e-6);
    EXPECT_LT(stopTimes_[0] - start, expected + kFrame);
    EXPECT_EQ(content_->x(), c.to);
    // Guards the upward case: the square root of a signed, negative distance would be NaN and
    // would end up in the position.
    EXPECT_FALSE(std::isnan(content_->x()));
  }
}

TEST_F(MotionTest, BothAxesIgnoreStopPoints) {
  content_ = content(700, 700);
  auto ctl = ContentPositionController::create(content_, Rect{0, 0, 400, 400}, true, true);
  std::vector<double> reported;
  // This controller does not come from make(), so it needs a callback of its own.
  ctl->registerStopPointSelectedCallback([&](double p) { reported.push_back(p); });
  ctl->setScrollStopPoints(kStops);
  content_->setX(-120);
  // On a single axis this slow fling would snap to −100, the nearest point. With both axes it
  // glides.
  ctl->scrollByVelocity(-150, 0);
  EXPECT_FALSE(ctl->isSnapping());
  EXPECT_TRUE(ctl->isGliding());
  ctl->scrollToStopPoint(-200, true);
  EXPECT_FALSE(ctl->isGliding()) << "it only stops the motion";
  EXPECT_EQ(content_->x(), -120);
  driver_.runFrames(30);
  EXPECT_TRUE(reported.empty());
}

TEST_F(MotionTest, VerticalAxisUsesYAndHeight) {
  auto ctl = make(700, false, true);
  ctl->scrollByDelta(30, -50);
  EXPECT_EQ(content_->x(), 0) << "horizontal disabled";
  EXPECT_EQ(content_->y(), -50);
  // The step starts inside the range, so it counts in full, from −50 to −350. That is 50 past the
  // end at 400 − 700 = −300, where the spring brings it back.
  ctl->scrollByDelta(0, -300);
  EXPECT_EQ(content_->y(), -350);
  driver_.tick();
  EXPECT_EQ(ctl->getYState(), EdgeState::Top);
  ASSERT_TRUE(driver_.runUntil([&] { return !stopPoints_.empty(); }, 120));
  EXPECT_EQ(content_->y(), -300);
}

TEST_F(MotionTest, ScrollableLengthReplacesTheContentsOwn) {
  auto ctl = make(700);
  // The end moves to 400 − 1000 = −600. With the content's own 700 it would be −300, and −500
  // would spring back.
  ctl->setScrollableWidth(1000);
  content_->setX(-500);
  driver_.runFrames(3);
  EXPECT_EQ(ctl->getXState(), EdgeState::Inside);
  EXPECT_EQ(content_->x(), -500);
}

TEST_F(MotionTest, DestroyStopsTheFrameStepAndCancelsRunningTransitions) {
  auto ctl = make();
  content_->setX(80);
  // Stops part way through the 1000 ms spring, so that destroy() meets a running transition.
  driver_.runFor(200);
  ASSERT_TRUE(ctl->isAnimating());
  const double where = content_->x();
  ctl->destroy();
  EXPECT_EQ(driver_.platform().transitions().size(), 0u);
  driver_.runFor(1500);
  EXPECT_EQ(content_->x(), where);
  EXPECT_TRUE(stopPoints_.empty());
  EXPECT_TRUE(finishTimes_.empty());
}

TEST_F(MotionTest, AControllerDroppedInItsOwnCallbackIsSafe) {
  auto ctl = make();
  // Shows whether the controller is really gone without keeping it alive.
  std::weak_ptr<ContentPositionController> weak = ctl;
  int calls = 0;
  ctl->registerStopPointSelectedCallback([&](double) {
    ++calls;
    // Runs while the controller is still calling back. ctl is the test's reference, so after the
    // reset nothing keeps the controller once that call has returned.
    ctl->destroy();
    ctl.reset();
  });
  content_->setX(50);
  driver_.runFor(1200);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(finishTimes_.empty()) << "nothing after destroy";
}

// Records what the input side asks of its scrollable.
struct RecordingScrollable final : IScrollable {
  // One list for all calls, so that their order can be checked; the fixture adds "started" to it
  // as well.
  std::vector<std::string> calls;
  // Kept as numbers, since release velocities are compared with a tolerance.
  std::vector<std::pair<double, double>> velocities;
  void scrollByDelta(double dx, double dy, bool) override {
    // The cast drops fractions, so steps are logged as whole units, such as "delta 1 0".
    calls.push_back("delta " + std::to_string(int(dx)) + " " + std::to_string(int(dy)));
  }
  void scrollByVelocity(double vx, double vy, bool) override {
    calls.emplace_back("velocity");
    velocities.emplace_back(vx, vy);
  }
  void stopScrolling() override { calls.emplace_back("stop"); }
  // The input tests do not look at stop points or callbacks; these empty bodies just complete the
  // interface.
  void setScrollStopPoints(std::optional<std::vector<double>>) override {}
  void scrollToStopPoint(double, bool) override {}
  void registerStopPointSelectedCallback(std::function<void(double)>) override {}
  void registerContentMoveFinishedCallback(std::function<void()>) override {}
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rect_ = platform::Rect::create(0, 0, 480, 320);
    // Invisible but hit-testable: the rectangle receives touches without being drawn.
    rect_->setVisible(false);
    rect_->setHitTestable(true);
    driver_.platform().stage().insert(rect_);
    scrollable_ = std::make_shared<RecordingScrollable>();
    input_ = UserInputController::create(scrollable_, rect_);
    // Logged into the scrollable's own list, so a test can see that the start is announced before
    // the running motion is stopped.
    input_->registerContentMoveStartedCallback([this] { scrollable_->calls.emplace_back("started"); });
    input_->registerTouchEventCallback([this](const TouchEvent& e) {
      // Phase and id joined, such as "began1", which shows which finger was passed on.
      seen_.push_back(std::string(platform::nameOf(e.phase)) + std::to_string(e.id));
    });
  }
  testsupport::HeadlessDriver driver_;
  std::shared_ptr<platform::Rect> rect_;
  std::shared_ptr<RecordingScrollable> scrollable_;
  std::shared_ptr<UserInputController> input_;
  std::vector<std::string> seen_;
};

TEST_F(InputTest, DragStepsAndReleaseVelocityOverTheLastFiveSamples) {
  driver_.touch("began", 100, 100);
  EXPECT_EQ(scrollable_->calls, (std::vector<std::string>{"started", "stop"}));
  EXPECT_EQ(driver_.platform().runtime().focus(), rect_);
  // Ten moves, one a frame: the first five by 1 unit, the last five by 20.
  double x = 100;
  // x is 105 after the fifth move, 125 after the sixth and 205 after the tenth.
  for (int i = 1; i <= 10; ++i) {
    driver_.tick();
    x += i <= 5 ? 1 : 20;
    driver_.touch("moved", x, 100);
  }
  driver_.tick();
  driver_.touch("ended", x, 100);
  ASSERT_EQ(scrollable_->velocities.size(), 1u);
  // The oldest sample kept is the sixth move's, at x 125, five frames before the release.
  const double expected = (x - 125) / (5 * 1000.0 / 60 / 1000);
  // (205 − 125) units in 5 ÷ 60 s is 960 units/s. The slow moves at the start do not count;
  // averaged over the whole drag the speed would be lower.
  EXPECT_NEAR(scrollable_->velocities[0].first, expected, 1e-6);
  EXPECT_EQ(scrollable_->velocities[0].second, 0);
  // Entries 0 and 1 are "started" and "stop", so the ten drag steps take 2 to 11.
  EXPECT_EQ(scrollable_->calls[2], "delta 1 0");
  EXPECT_EQ(scrollable_->calls[11], "delta 20 0");
  EXPECT_EQ(driver_.platform().runtime().focus(), nullptr);
  // "began", ten moves and "ended".
  EXPECT_EQ(seen_.size(), 12u);
}

TEST_F(InputTest, FewerMovesMeasureFromTheStartAndNoTimeMeansNoVelocity) {
  driver_.touch("began", 100, 100);
  // Three frames are 0.05 s, so the release is expected at 30 ÷ 0.05 = 600 and −10 ÷ 0.05 = −200
  // units/s.
  driver_.runFrames(3);
  driver_.touch("moved", 130, 90);
  driver_.touch("ended", 130, 90);
  EXPECT_NEAR(scrollable_->velocities[0].first, 30 / 0.05, 1e-6);
  EXPECT_NEAR(scrollable_->velocities[0].second, -10 / 0.05, 1e-6);
  // No frame passes during this whole touch. The elapsed time is 0, and the result has to be zero
  // speed instead of a division by it.
  driver_.touch("began", 100, 100);
  driver_.touch("moved", 150, 100);
  driver_.touch("ended", 150, 100);
  EXPECT_EQ(scrollable_->velocities[1], (std::pair<double, double>{0, 0}));
}

TEST_F(InputTest, ASecondTouchReleasesTheFirstAndIsNotReported) {
  driver_.touch("began", 100, 100, 1);
  driver_.tick();
  // The second finger ends the drag with a release, so the scrollable gets its velocity. Nothing
  // after that reaches the callback, from either finger.
  driver_.touch("began", 200, 100, 2);
  EXPECT_FALSE(input_->isTracking());
  EXPECT_EQ(scrollable_->velocities.size(), 1u);
  driver_.touch("moved", 220, 100, 2);
  driver_.touch("ended", 220, 100, 2);
  driver_.touch("ended", 100, 100, 1);
  EXPECT_EQ(seen_, (std::vector<std::string>{"began1"}));
}

TEST_F(InputTest, CancelScrollingReleasesAtTheLastPoint) {
  // With no touch down there is nothing to release, so no velocity is sent.
  input_->cancelScrolling();
  EXPECT_TRUE(scrollable_->velocities.empty());
  driver_.touch("began", 100, 100);
  driver_.tick();
  driver_.touch("moved", 110, 100);
  input_->cancelScrolling();
  ASSERT_EQ(scrollable_->velocities.size(), 1u);
  // 10 units in one frame is 600 units/s. The later "ended" at x 300 must not send a second
  // velocity.
  EXPECT_NEAR(scrollable_->velocities[0].first, 10 / (1.0 / 60), 1e-6);
  driver_.touch("ended", 300, 100);
  EXPECT_EQ(scrollable_->velocities.size(), 1u);
}

TEST_F(InputTest, LosingTheFocusToAnotherObjectReleasesTheDrag) {
  driver_.touch("began", 100, 100);
  auto other = platform::Rect::create(0, 0, 10, 10);
  driver_.platform().stage().insert(other);
  // The driver sends no further touch: the change of focus alone produces the "cancelled1"
  // expected below.
  driver_.platform().runtime().setFocus(other);
  EXPECT_FALSE(input_->isTracking());
  EXPECT_FALSE(input_->isDragging());
  EXPECT_EQ(seen_, (std::vector<std::string>{"began1", "cancelled1"}));
  EXPECT_EQ(driver_.platform().runtime().focus(), other) << "its release leaves the new holder's focus alone";
}

TEST_F(InputTest, DestroyStopsListeningAndGivesUpTheFocus) {
  driver_.touch("began", 100, 100);
  // Destroyed in the middle of a drag: the focus has to be given up here, as the later "ended" no
  // longer reaches the controller.
  input_->destroy();
  EXPECT_EQ(driver_.platform().runtime().focus(), nullptr);
  driver_.touch("moved", 120, 100);
  driver_.touch("ended", 120, 100);
  EXPECT_EQ(seen_, (std::vector<std::string>{"began1"}));
  EXPECT_FALSE(rect_->hasTouchListener());
}

}  // namespace
}  // namespace vandrel::ui
