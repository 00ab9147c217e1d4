// The delayed-call, per-frame, audio and animation actions on the headless platform's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../../FrameworkFixture.hpp"
#include "platform/audio.hpp"
#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/sprite.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/action/ActionAnimation.hpp"
#include "vandrel/core/action/ActionAudio.hpp"
#include "vandrel/core/action/ActionConsts.hpp"
#include "vandrel/core/action/ActionEnterFrame.hpp"
#include "vandrel/core/action/ActionManager.hpp"
#include "vandrel/core/action/ActionPerformWithDelay.hpp"
#include "vandrel/core/events/GlobalEventsManager.hpp"
#include "vandrel/graphics/resources/SpriteSheetManager.hpp"

namespace vandrel {
namespace {

// One frame at 60 frames a second, about 16.67 ms. It is both the expected step of per-frame calls
// and the tolerance for calls that wait for the next tick.
constexpr double kFrame = 1000.0 / 60;

class TimedActionsTest : public FrameworkTest {
 protected:
  // Call times relative to `origin`, rounded to whole ms.
  NotificationPtr stamp(std::vector<long>& calls, double origin) {
    // The vector is captured by reference, so it must outlive the action. Rounding is needed
    // because the clock moves in fractional frame steps.
    return Function<>::create([this, &calls, origin] { calls.push_back(std::lround(now() - origin)); });
  }
};

TEST_F(TimedActionsTest, DelayedCallsComeOnTimeThenComplete) {
  std::vector<long> calls;
  // The origin is taken as the action is created, and no time passes before run, so the stamps
  // count from the start of the run.
  auto action = ActionPerformWithDelay::create(1000, stamp(calls, now()), 3);
  action->addOnCompleteListener(logger("complete"));
  ASSERT_TRUE(action->run());
  // Half a second past the third call. The next delay would still be under way here, so the state
  // and count checks below are what show that the action has ended.
  driver().runFor(3500);
  EXPECT_EQ(calls, (std::vector<long>{1000, 2000, 3000}));
  EXPECT_EQ(log_, (std::vector<std::string>{"complete"}));
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Complete);
  EXPECT_EQ(ActionManager::getInstance().getActionsCount(), 0U);
}

TEST_F(TimedActionsTest, PauseAndResumeKeepTheTimeWaited) {
  std::vector<long> calls;
  const double origin = now();
  auto action = ActionPerformWithDelay::create(1000, stamp(calls, origin), 1);
  action->run();
  // 400 of the 1000 ms are used up before the pause, which leaves 600 ms for after the resume.
  driver().runFor(400);
  action->pause();
  driver().runFor(2000);
  EXPECT_TRUE(calls.empty());
  const double resumedAt = now();
  action->resume();
  driver().runFor(1000);
  ASSERT_EQ(calls.size(), 1U);
  // Measured from the resume, so the 2000 ms paused drop out. A delay that started over would give
  // 1000 here instead of 600.
  EXPECT_EQ(calls[0] - std::lround(resumedAt - origin), 600);
}

// A pause made by the callable itself: the call is made, the next wait starts with it, and the completion
// check still holds (a pause in the last call completes the action).
TEST_F(TimedActionsTest, APauseFromTheCallableKeepsTheNextDelayAndTheCount) {
  struct Case {
    int iterations;
    // Counted from 1: the call with this number pauses the action from inside the callable.
    int pausingCall;
    std::vector<long> calls;
    std::string_view state;
  };
  // In the first row the call at 1000 pauses, the resume comes at 1500, and a full delay from
  // there gives 2500, then 3500. In the second row the pausing call is also the last, so the
  // action completes at 2000. The third row is endless and is still running when the case ends.
  const Case cases[] = {
      {3, 1, {1000, 2500, 3500}, ActionConsts::ActionState_Complete},
      {2, 2, {1000, 2000}, ActionConsts::ActionState_Complete},
      {0, 1, {1000, 2500, 3500, 4500}, ActionConsts::ActionState_Running},
  };
  for (const Case& c : cases) {
    std::vector<long> calls;
    const double origin = now();
    std::weak_ptr<ActionPerformWithDelay> self;
    auto action = ActionPerformWithDelay::create(1000, Function<>::create([&] {
                                                   calls.push_back(std::lround(now() - origin));
                                                   // The call has just been added, so the size is this
                                                   // call's number, counted from 1. cmp_equal compares
                                                   // the unsigned size with the int without a sign
                                                   // conversion.
                                                   if (std::cmp_equal(calls.size(), c.pausingCall)) {
                                                     if (const auto s = self.lock()) s->pause();
                                                   }
                                                 }),
                                                 c.iterations);
    self = action;
    action->run();
    // Runs to half a second past the pausing call: 1500 ms for call 1, 2500 ms for call 2. The
    // time already gone is subtracted because runFor takes a length, not a point in time.
    driver().runFor(c.pausingCall * 1000.0 + 500 - (now() - origin));
    // In the row that pauses in its last call the action is already complete, and this resume must
    // neither add a call nor change the state.
    action->resume();
    // Ends at 4600 ms from the origin, just after the endless row's call at 4500 and well before
    // the one due at 5500.
    driver().runFor(4600 - (now() - origin));
    // Calls land on the first tick at or after their due time.
    ASSERT_EQ(calls.size(), c.calls.size()) << c.iterations << " " << c.pausingCall;
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_NEAR(calls[i], c.calls[i], kFrame) << i;
    EXPECT_EQ(action->getState(), c.state) << c.iterations;
    // The endless row would otherwise go on calling a lambda that refers to this iteration's local
    // variables after they are gone.
    action->cancel();
  }
}

// A wait resumed after its due time (the clock moved on while paused past the whole delay) fires on the next
// timer tick rather than with a negative delay.
TEST_F(TimedActionsTest, AResumeWithNoTimeLeftCallsOnTheNextTick) {
  std::vector<long> calls;
  auto action = ActionPerformWithDelay::create(100, stamp(calls, now()), 1);
  action->run();
  driver().runFor(50);
  // The clock is now 550 ms past the start of a 100 ms delay, so a plain subtraction would leave
  // -450 ms to wait.
  driver().clock().advanceFrames(30);  // 500 ms pass without a frame, then pause
  action->pause();
  action->resume();
  // The resume must not make the overdue call itself; it comes from the tick below.
  EXPECT_TRUE(calls.empty());
  driver().tick();
  EXPECT_EQ(calls.size(), 1U);
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Complete);
}

TEST_F(TimedActionsTest, CompleteMakesTheMissingCallOnce) {
  struct Case {
    int iterations;
    int framesBefore;  // frames run before complete (-1: never run)
    int callsAfter;
  };
  // At 60 frames a second, 70 frames are about 1167 ms, enough for one call of the 1000 ms delay,
  // and 130 frames are about 2167 ms, enough for two. The first row therefore ends at 2 calls and
  // not 3: complete adds a single call, not one for each iteration left.
  const Case cases[] = {
      {3, 70, 2},   // one call made, complete adds one
      {0, 70, 1},   // endless: none added
      {1, -1, 1},   // never run: one call
      {2, 130, 2},  // completed itself already
  };
  for (const Case& c : cases) {
    int calls = 0;
    auto action = ActionPerformWithDelay::create(1000, Function<>::create([&calls] { ++calls; }), c.iterations);
    // A count of -1 skips run, so complete meets an action that is still ready.
    if (c.framesBefore >= 0) {
      action->run();
      driver().runFrames(c.framesBefore);
    }
    action->complete();
    EXPECT_EQ(calls, c.callsAfter) << c.iterations << " " << c.framesBefore;
    // 200 frames are about 3333 ms, more than three delays, so a timer still running after
    // complete would show up as extra calls.
    driver().runFrames(200);
    EXPECT_EQ(calls, c.callsAfter) << c.iterations << " " << c.framesBefore;
  }
}

TEST_F(TimedActionsTest, DelayedCallErrorsAndDelayZero) {
  // The inner catch checks the message and throws again, so that EXPECT_THROW can still check the
  // type.
  EXPECT_THROW(
      {
        try {
          ActionPerformWithDelay::create(10, logger("x"), -1);
        } catch (const platform::ContractError& e) {
          EXPECT_STREQ(e.what(), "Parametr \"iterations\" nesmi byt mensi nez 0.");
          throw;
        }
      },
      platform::ContractError);
  // Even a delay of 0 does not call from inside run: the log stays empty until the next tick.
  auto next = ActionPerformWithDelay::create(0, logger("tick"), 1);
  next->run();
  EXPECT_TRUE(log_.empty());
  driver().tick();
  EXPECT_EQ(log_, (std::vector<std::string>{"tick"}));
}

// A stopped action starts afresh: the count from 0 and the full delay.
TEST_F(TimedActionsTest, StopThenRunStartsAfresh) {
  std::vector<long> calls;
  const double origin = now();
  // With a 300 ms delay, the stop at 400 ms falls 100 ms into the second wait. Neither that
  // partial wait nor the call already made may carry over to the next run.
  auto action = ActionPerformWithDelay::create(300, stamp(calls, origin), 2);
  action->run();
  driver().runFor(400);  // one call
  action->stop();
  driver().runFor(1000);
  EXPECT_EQ(calls.size(), 1U);
  const long restart = std::lround(now() - origin);
  action->run();
  driver().runFor(700);
  // One call from the first run and two from the second. Had the count gone on from 1, the second
  // run would have completed after a single call.
  ASSERT_EQ(calls.size(), 3U);
  EXPECT_EQ(calls[1] - restart, 300);
  EXPECT_EQ(calls[2] - restart, 600);
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Complete);
}

TEST_F(TimedActionsTest, PerFrameCallsReportRunningTimeOnly) {
  std::vector<double> calls;
  auto action = ActionEnterFrame::create(
      GeneralFunction<void(double)>::create([&calls](double ms) { calls.push_back(ms); }));
  auto& events = GlobalEventsManager::getInstance();
  // Compared with a starting count because the listeners are shared through a global manager and
  // the fixture may have its own.
  const std::size_t listenersBefore = events.getListenersCount();
  action->run();
  EXPECT_EQ(events.getListenersCount(), listenersBefore + 1);
  driver().runFrames(3);
  ASSERT_EQ(calls.size(), 3U);
  for (double ms : calls) EXPECT_NEAR(ms, kFrame, 1e-9);

  calls.clear();
  // No tick follows, so this frame's time has not been reported when the pause comes. The pause
  // reports it itself, which is the first of the two calls checked below.
  driver().clock().advanceFrames(1);  // a frame's time passes, then the pause
  action->pause();
  EXPECT_EQ(events.getListenersCount(), listenersBefore);
  driver().runFor(2000);
  action->stop();
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_NEAR(calls[0], kFrame, 1e-9);
  EXPECT_EQ(calls[1], 0);  // stopped while paused

  calls.clear();
  // The frame makes the first call and the pause the second, though no time has passed between
  // them. The tick after the resume makes the third.
  action->run();
  driver().runFrames(1);
  action->pause();
  driver().runFor(2000);
  action->resume();
  driver().tick();
  ASSERT_EQ(calls.size(), 3U);
  EXPECT_NEAR(calls[2], kFrame, 1e-9);  // the 2 s paused do not count
  // Unlike pause and stop, cancel makes no closing call, so the size stays at 3.
  action->cancel();
  driver().runFrames(2);
  EXPECT_EQ(calls.size(), 3U);
  EXPECT_EQ(events.getListenersCount(), listenersBefore);
}

class AudioActionTest : public TimedActionsTest {
 protected:
  // The device is told the length of the sound by its path, which lets a test choose when the
  // sound ends without waiting for real playback.
  std::shared_ptr<platform::Sound> load(const std::string& path, double ms) {
    driver().audioDevice().setDuration(path, ms);
    return driver().platform().audio().loadSound(path);
  }
};

TEST_F(AudioActionTest, PlaysEndlesslyByDefaultAndResumeOfReadyStarts) {
  auto sound = load("/snd/loop.mp3", 100);
  auto action = ActionAudio::create(sound);
  ASSERT_TRUE(action->resume());  // a ready action starts playing
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Running);
  // An assert, since the next line reads the first entry and must not run on an empty list.
  ASSERT_EQ(driver().audioDevice().calls("play").size(), 1U);
  EXPECT_EQ(driver().audioDevice().calls("play")[0].value, -1);  // endless
  // Five times the length of the sound, so an action that followed a single playing would be
  // complete by now.
  driver().runFor(500);
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Running);

  EXPECT_TRUE(action->pause());
  EXPECT_TRUE(driver().platform().audio().isChannelPaused(action->channel()));
  EXPECT_TRUE(action->resume());
  EXPECT_TRUE(driver().platform().audio().isChannelPlaying(action->channel()));
  EXPECT_TRUE(action->complete());  // the sound plays on
  EXPECT_TRUE(driver().platform().audio().isChannelPlaying(action->channel()));
}

TEST_F(AudioActionTest, TheSoundsEndCompletesThenCallsTheCallersCallback) {
  auto sound = load("/snd/once.mp3", 200);
  std::vector<std::string> order;
  ActionAudio::Options options;
  // 0 loops means that the sound plays once, against the default of -1 seen in the endless test.
  // Without this the end would not come by itself.
  options.loops = 0;
  // The completed flag tells a sound that ran to its end from a channel that was stopped.
  options.onComplete = [&order](const platform::AudioEndEvent& e) {
    order.push_back(e.completed ? "caller: ended" : "caller: stopped");
  };
  auto action = ActionAudio::create(sound, std::nullopt, options);
  action->addOnCompleteListener(Function<>::create([&order] { order.push_back("listener"); }));
  action->run();
  driver().runFor(400);
  // The action's own complete listeners come before the callback in the options, so the caller
  // finds the action already complete.
  EXPECT_EQ(order, (std::vector<std::string>{"listener", "caller: ended"}));
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Complete);
}

// The report of a channel the action stopped itself does not complete it: a stopped action is ready and
// runs again.
TEST_F(AudioActionTest, AChannelStoppedByTheActionDoesNotCompleteIt) {
  auto sound = load("/snd/loop.mp3", 100);
  int callerCalls = 0;
  ActionAudio::Options options;
  // The loops are left at the endless default, so an end report can come only from a channel being
  // stopped.
  options.onComplete = [&callerCalls](const platform::AudioEndEvent&) { ++callerCalls; };
  auto action = ActionAudio::create(sound, std::nullopt, options);
  action->run();
  driver().tick();
  EXPECT_TRUE(action->stop());
  // Gives the stopped channel's report time to arrive. The caller's callback gets it once, while
  // the action stays ready instead of turning complete.
  driver().runFrames(3);
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Ready);
  EXPECT_EQ(callerCalls, 1);
  EXPECT_TRUE(action->run());
  // A late report from the first channel must not end this second run either.
  driver().runFrames(3);
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Running);
  EXPECT_TRUE(action->cancel());
  // The cancelled channel is given time to report too, and that must not turn the state from
  // cancelled to complete.
  driver().runFrames(3);
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Canceled);
}

TEST_F(AudioActionTest, NoFreeChannelRaises) {
  auto sound = load("/snd/a.mp3", 100);
  auto& audio = driver().platform().audio();
  audio.reserveChannels(audio.channelCount());  // channel 0 finds none free
  auto action = ActionAudio::create(sound);
  EXPECT_THROW(
      {
        try {
          action->run();
        } catch (const platform::ContractError& e) {
          EXPECT_STREQ(e.what(), "Muzika se neprahrava!");
          throw;
        }
      },
      platform::ContractError);
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Running);
}

class AnimationActionTest : public TimedActionsTest {
 protected:
  void SetUp() override {
    auto& sheets = SpriteSheetManager::getInstance();
    sheets.setImageSuffix(SuffixTable{{"@2", 2}}, SuffixTable{{"@2", 2}});
    // A failed assert in SetUp keeps the test body from running, so the tests below can count on
    // the sheet being loaded.
    ASSERT_TRUE(sheets.loadSpriteSheet("graphics/dogAnimation/ss_jack_russell.png"));
  }
};

TEST_F(AnimationActionTest, EndsWithTheSpritesSequence) {
  // Frames 1 to 4 of the first dog, 400 ms, played once.
  auto sprite = SpriteSheetManager::getInstance().getAnimatedSprite("jackrussell", 400, 1);
  auto action = ActionAnimation::create(sprite);
  int nextFrames = 0;
  action->addNextFrameListener(Function<>::create([&nextFrames] { ++nextFrames; }));
  action->addOnCompleteListener(logger("complete"));
  action->run();
  driver().runFor(200);
  // Four frames in 400 ms are 100 ms each, so at 200 ms the sprite has changed twice and stands on
  // frame 3.
  EXPECT_EQ(sprite->getCurrentFrame(), 3);
  driver().runFor(400);
  EXPECT_EQ(log_, (std::vector<std::string>{"complete"}));
  // The listener hears the changes 1 to 2, 2 to 3 and 3 to 4. Neither the first frame at the start
  // nor the end of the sequence counts as a change.
  EXPECT_EQ(nextFrames, 3);
  EXPECT_EQ(sprite->getCurrentFrame(), 4);
  EXPECT_EQ(action->getState(), ActionConsts::ActionState_Complete);
}

TEST_F(AnimationActionTest, StopShowsTheFirstFrameAndCompleteTheLast) {
  auto sprite = SpriteSheetManager::getInstance().getAnimatedSprite("jackrussell", 400, 0);
  auto action = ActionAnimation::create(sprite);
  action->run();
  // 250 ms at 100 ms a frame reach frame 3, so the return to frame 1 on stop is a visible change.
  driver().runFor(250);
  EXPECT_GT(sprite->getCurrentFrame(), 1);
  action->stop();
  EXPECT_EQ(sprite->getCurrentFrame(), 1);
  EXPECT_FALSE(sprite->playing());
  action->run();
  driver().runFor(150);
  EXPECT_TRUE(sprite->playing());
  // Frame 2 after 150 ms shows that the new run began at frame 1 and did not take up the 250 ms
  // played before the stop.
  EXPECT_EQ(sprite->getCurrentFrame(), 2);
  action->complete();
  EXPECT_EQ(sprite->getCurrentFrame(), 4);
  EXPECT_FALSE(sprite->playing());
}

}  // namespace
}  // namespace vandrel
