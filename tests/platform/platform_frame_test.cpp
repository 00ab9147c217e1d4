// The assembled platform: one frame's order across timers, transitions and per-frame listeners, the one timing
// rule, input through the driver's real dispatch, which platform is current and the order of its teardown.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/alerts.hpp"
#include "platform/audio.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_audio_device.hpp"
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

  // A delay of 0 does not fire inside this call but on the first frame that runs.
  auto timer = p.timers().performWithDelay(0, [&](const platform::TimerEvent&) { order.push_back("timer"); });
  platform::TransitionParams params;
  // Exactly one frame long, so two frames are enough to see it finish.
  params.time = 1000.0 / 60.0;
  params.onComplete = [&] { order.push_back("transition done"); };
  auto move = p.transitions().to(box, {{platform::Property::X, 100}}, params);
  auto frame = p.runtime().addFrameListener([&](const platform::FrameEvent&) {
    order.push_back("enterFrame x=" + std::to_string(static_cast<int>(box->x())));
  });

  d.runFrames(2);
  // Guards the index and the back() below against an empty log.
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
    // The check keeps the outer listener from registering again on later frames. The new one must
    // not join the walk that is under way, or late would already be 1 after the first tick.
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
  // Aims at the centre, (125, 115). The tap at (10, 10) lies outside the button and must add
  // nothing to the log.
  d.tap(*button);
  d.tap(10, 10);  // misses
  EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
}

// Whole-millisecond times meet frame times of k·1000/60 on the frame they name, whatever frame they start on.
class TimingRule : public ::testing::TestWithParam<int> {
 protected:
  // Runs the parameter's number of frames first, so that a test body begins at a different clock
  // reading in each instance.
  TimingRule() { d.runFrames(GetParam()); }
  [[nodiscard]] std::int64_t frame() { return d.clock().frame(); }
  HeadlessDriver d;
};

// At 60 frames a second 50 ms is 3 frames and 2500 ms is 150. Sums such as the start time plus 50
// can differ from the frame's own time in the last bits, and a bare comparison could then fire one
// frame late.
TEST_P(TimingRule, TimersEndOnTheFrameTheirDelayNames) {
  const std::int64_t start = frame();
  std::vector<std::int64_t> fired;
  std::vector<platform::Handle> timers;
  for (const double delay : {50.0, 100.0, 250.0, 500.0, 2500.0})
    timers.push_back(d.platform().timers().performWithDelay(
        delay, [&](const platform::TimerEvent&) { fired.push_back(frame() - start); }));
  // Ten frames more than the longest delay, so a late timer shows as a wrong number and not as a
  // missing one.
  d.runFrames(160);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{3, 6, 15, 30, 150}));
}

// A transition and a volume fade must follow the same rule as the timers, so both run side by side
// here.
TEST_P(TimingRule, TransitionsAndFadesEndOnTheFrameTheirTimeNames) {
  const std::int64_t start = frame();
  auto box = platform::Rect::create(0, 0, 10, 10);
  d.platform().stage().insert(box);
  std::int64_t completed = 0;
  platform::TransitionParams params;
  params.time = 500;
  // The delay and the time add up: 250 ms is 15 frames and 500 ms is 30, so completion is due on
  // frame 45.
  params.delay = 250;
  params.onComplete = [&] { completed = frame() - start; };
  auto move = d.platform().transitions().to(box, {{platform::Property::X, 100}}, params);

  auto& audio = d.platform().audio();
  // A minute is far longer than the loop below, so the sound cannot end before its fade does.
  d.audioDevice().setDuration("long.ogg", 60000);
  const int channel = audio.play(audio.loadSound("long.ogg"));
  // Channel 0 means that nothing is playing, and fading it would prove nothing.
  ASSERT_NE(channel, 0);
  audio.fade(channel, 500, 0);
  std::int64_t faded = 0;
  // Stops once both ends have been seen, or after 60 frames, so a fade that never ends fails the
  // checks instead of hanging the test.
  for (int i = 0; i < 60 && (completed == 0 || faded == 0); ++i) {
    d.tick();
    // Records only the first frame on which the volume is exactly 0.
    if (faded == 0 && audio.getVolume(channel) == 0) faded = frame() - start;
  }
  EXPECT_EQ(completed, 45);
  EXPECT_EQ(faded, 30);
}

// 30, 150 and 30 frames make 210. Each step is created inside the callback that ends the one
// before, so a single frame lost at a hand-over would show in the sum.
TEST_P(TimingRule, TheBannersChainTakesTwoHundredAndTenFrames) {
  // 500 ms in, 2500 ms shown, 500 ms out: a timer, then a transition made in its callback, then a timer made
  // when that transition completes.
  const std::int64_t start = frame();
  std::int64_t done = 0;
  auto banner = platform::Rect::create(0, 0, 10, 10);
  d.platform().stage().insert(banner);
  // Kept outside the callbacks, so the handles made in them outlive the calls that make them.
  platform::Handle in, shown, out;
  in = d.platform().timers().performWithDelay(500, [&](const platform::TimerEvent&) {
    platform::TransitionParams params;
    params.time = 2500;
    params.onComplete = [&] {
      out = d.platform().timers().performWithDelay(500,
                                                   [&](const platform::TimerEvent&) { done = frame() - start; });
    };
    shown = d.platform().transitions().to(banner, {{platform::Property::Alpha, 0.5}}, params);
  });
  d.runFrames(220);
  EXPECT_EQ(done, 210);
}

// The range leaves out its upper end: start frames 0 to 59, one full second of frame times with
// their different roundings.
INSTANTIATE_TEST_SUITE_P(EveryStartFrameOfASecond, TimingRule, ::testing::Range(0, 60));

// Timers run before transitions within a frame, so a transition made by a timer could start on
// that same frame, while one made by a frame listener could not. The test pins that both wait for
// the next frame.
TEST(PlatformFrame, TransitionsMadeByATimerOrAFrameListenerBothStartOnTheNextFrame) {
  HeadlessDriver d;
  auto& p = d.platform();
  auto box = platform::Rect::create(0, 0, 10, 10);
  p.stage().insert(box);
  std::vector<std::string> log;
  platform::Handle fromTimer, fromFrame, frameListener;
  // Builds parameters whose start callback logs the given name and the frame. The pointer is
  // copied into the callback, which works because the callers pass string literals.
  const auto startLogger = [&](const char* who) {
    platform::TransitionParams params;
    params.time = 1000;
    params.onStart = [&log, &d, who] {
      log.push_back(std::string(who) + " started " + std::to_string(d.clock().frame()));
    };
    return params;
  };
  auto timer = p.timers().performWithDelay(0, [&](const platform::TimerEvent&) {
    log.push_back("timer " + std::to_string(d.clock().frame()));
    fromTimer = p.transitions().to(box, {{platform::Property::X, 100}}, startLogger("timer's"));
  });
  frameListener = p.runtime().addFrameListener([&](const platform::FrameEvent&) {
    // The listener runs on both frames but must make its transition only once.
    if (fromFrame) return;
    log.push_back("frame " + std::to_string(d.clock().frame()));
    fromFrame = p.transitions().to(box, {{platform::Property::Y, 100}}, startLogger("frame's"));
  });
  d.runFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"timer 1", "frame 1", "timer's started 2", "frame's started 2"}));
}

// An object whose destructor uses the platform, as a screen that unregisters itself does.
class AsksThePlatformWhenDestroyed final : public platform::Group {
 public:
  explicit AsksThePlatformWhenDestroyed(std::vector<std::string>& log) : log_(log) {}
  ~AsksThePlatformWhenDestroyed() override {
    // Throwing here would end the program: the platform must still be current.
    auto h = platform::current().timers().performWithDelay(10, [](const platform::TimerEvent&) {});
    // Reached only if the call above did not throw, so an entry in the log also shows that the
    // timer could be made.
    log_.push_back(platform::hasCurrent() ? "current" : "gone");
  }

 private:
  // The log belongs to the test and must outlive the driver, because it is written to during
  // teardown.
  std::vector<std::string>& log_;
};

// What lets a window loop leave frames out: until when stepping changes nothing by itself.
TEST(PlatformFrame, QuietUntilTheNextTimerUnlessSomethingMovesEveryFrame) {
  // Stands for no known end: nothing will change until something from outside happens.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  using Handles = std::vector<platform::Handle>;
  const auto never = [](const platform::TimerEvent&) {};
  // Starts a ten-second sound and returns its channel, for the cases that need one playing or
  // fading.
  const auto tune = [](HeadlessDriver& d) {
    d.audioDevice().setDuration("/s/tune.mp3", 10000);
    return d.platform().audio().play(d.platform().audio().loadSound("/s/tune.mp3"));
  };
  struct Case {
    const char* what;
    std::function<void(HeadlessDriver&, Handles&)> arrange;
    double aheadMs;  // quietUntil() - now
  };
  // Never put on a stage: a running transition counts as movement all the same. It is shared by
  // reference and so must outlive the cases.
  const auto box = platform::Rect::create(0, 0, 10, 10);
  const std::vector<Case> cases{
      {"nothing pending", [](HeadlessDriver&, Handles&) {}, kInf},
      {"a timer in 700 ms and one in 900 ms",
       [&](HeadlessDriver& d, Handles& h) {
         // The later timer is added first, so the answer of 700 has to come from comparing the
         // times and not from the order of adding.
         h.push_back(d.platform().timers().performWithDelay(900, never));
         h.push_back(d.platform().timers().performWithDelay(700, never));
       },
       700},
      {"a paused timer",
       [&](HeadlessDriver& d, Handles& h) {
         h.push_back(d.platform().timers().performWithDelay(100, never));
         // A paused timer has no due time, so it must not hold the answer at 100.
         d.platform().timers().pause(h.back());
       },
       kInf},
      {"a frame listener",
       [](HeadlessDriver& d, Handles& h) {
         // A frame listener wants each frame, so there is no quiet time at all.
         h.push_back(d.platform().runtime().addFrameListener([](const platform::FrameEvent&) {}));
       },
       0},
      {"a transition",
       [&](HeadlessDriver& d, Handles& h) {
         platform::TransitionParams params;
         params.time = 5000;
         h.push_back(d.platform().transitions().to(box, {{platform::Property::X, 100}}, params));
       },
       0},
      {"a sound playing", [&](HeadlessDriver& d, Handles&) { tune(d); }, 50},
      {"a volume fade", [&](HeadlessDriver& d, Handles&) { d.platform().audio().fade(tune(d), 2000, 0.2); }, 0},
  };
  for (const Case& c : cases) {
    HeadlessDriver d;
    // Moves the clock off zero, so an answer given as a length of time instead of a point in time
    // would fail the subtraction below.
    d.tick();
    Handles handles;
    c.arrange(d, handles);
    EXPECT_EQ(d.platform().quietUntil() - d.platform().clock().now(), c.aheadMs) << c.what;
  }
}

TEST(PlatformTeardown, StageAndOverlayEmptyWhileThePlatformIsStillCurrent) {
  // Lives outside the inner block, because the two objects write to it while the driver is being
  // destroyed.
  std::vector<std::string> log;
  {
    HeadlessDriver d;
    d.platform().stage().insert(std::make_shared<AsksThePlatformWhenDestroyed>(log));
    d.platform().stage().overlay().insert(std::make_shared<AsksThePlatformWhenDestroyed>(log));
    d.platform().alerts().show("Title", "Text", {"OK"}, [](int) {}).release();
  }
  // Two entries show that both containers were emptied, and "current" that this happened before
  // the platform gave up its place.
  EXPECT_EQ(log, (std::vector<std::string>{"current", "current"}));
  EXPECT_FALSE(platform::hasCurrent());
}

TEST(PlatformFrame, HeadlessTimeIsFrameIndexTimesFrameLength) {
  HeadlessDriver d;
  d.runFrames(60 * 60);
  // The comparison is exact on purpose. 3600 times 1000/60 gives 60000, whereas adding the frame
  // length 3600 times would gather rounding errors.
  EXPECT_EQ(d.now(), 60000.0);
}

// Platforms nest: a new one takes over as current, and its end gives the place back to the one
// before.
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
