/*
 * Drives a Runtime over a Stage and a virtual clock, and checks who hears each event and in what
 * order. The listeners append to a log that is compared whole, so a missing, extra or reordered
 * call fails the test. A touch goes to the objects under it from front to back and then to the
 * runtime's own listeners, until one consumes it; a focus set with setFocus sends it to one object
 * instead. Taps are derived from the injected touches and walk their own listeners. Time moves
 * just where a test advances the clock, so touches injected in a row share one time.
 */
#include "platform/runtime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "platform/timers.hpp"
#include "platform/transitions.hpp"

namespace platform {
namespace {

using Log = std::vector<std::string>;

class RuntimeTest : public ::testing::Test {
 protected:
  // One frame in the platform's order: snapshot, timers, transitions, per-frame listeners.
  void frame() {
    // The clock moves first, so timers, transitions and listeners all see the same new time.
    clock.advanceFrames(1);
    const double now = clock.now();
    // Must come before the timers run: a listener that a timer registers in this frame is then
    // outside the snapshot and waits for the next one.
    runtime.beginFrame(now);
    transitions.beginFrame();
    timers.step(now);
    transitions.step(now);
    runtime.dispatchEnterFrame(now);
  }

  // A 100 × 100 square with its top-left corner at (left, top), logging "<name>:<phase>:<id>".
  std::shared_ptr<Rect> square(const std::string& name, double left, double top, bool consumes,
                               Group* parent = nullptr) {
    // Without a parent the square goes on the stage. The parent keeps it alive, so callers may
    // ignore the returned pointer.
    auto r = Rect::create(left, top, 100, 100);
    (parent ? *parent : static_cast<Group&>(*stage)).insert(r);
    // The handle is kept by the fixture, so the listener stays registered for the whole test.
    keep.push_back(r->addTouchListener([this, name, consumes](const TouchEvent& e) {
      log.push_back(name + ":" + std::string(nameOf(e.phase)) + ":" + std::to_string(e.id));
      return consumes;
    }));
    return r;
  }

  // Logs in the same form as square, but the caller has to hold the handle.
  Handle runtimeTouchListener(const std::string& name, bool consumes) {
    return runtime.addTouchListener([this, name, consumes](const TouchEvent& e) {
      log.push_back(name + ":" + std::string(nameOf(e.phase)) + ":" + std::to_string(e.id));
      return consumes;
    });
  }
  Handle runtimeTapListener(const std::string& name, bool consumes) {
    return runtime.addTapListener([this, name, consumes](const TapEvent& e) {
      log.push_back(name + ":tap:" + std::to_string(e.id));
      return consumes;
    });
  }

  // The order of these members matters: runtime, timers and transitions are built from the clock,
  // and runtime from the stage too, so those two come first. Destruction runs backwards, so the
  // kept handles go while the runtime still exists.
  VirtualClock clock;
  std::shared_ptr<Stage> stage = Stage::create();
  Runtime runtime{clock, *stage};
  Timers timers{clock};
  Transitions transitions{clock};
  std::vector<Handle> keep;
  Log log;
};

TEST_F(RuntimeTest, FrameOrderAndRegistrationsDuringAFrameStartOnTheNext) {
  Log order;
  // Declared ahead of the callbacks, which capture them by reference and fill them while a frame
  // is running.
  Handle lateFrame, fromFrame, zeroTimer, tween;
  // With delay 0 and a last argument of 0 it fires on each frame, which is why "timer" opens both
  // logs.
  Handle tick = timers.performWithDelay(
      0,
      [&](const TimerEvent&) {
        order.push_back("timer");
        // The guard registers the listener once, in the first frame; later ticks leave it alone.
        if (!lateFrame) lateFrame = runtime.addFrameListener([&](const FrameEvent&) { order.push_back("late"); });
      },
      0);
  TransitionParams params;
  // 1000 ms outlasts both frames, which are about 17 ms each, so the transition steps in both.
  params.time = 1000;
  Handle move = transitions.tween(0, 1, params, [&](double) { order.push_back("transition"); });
  Handle first = runtime.addFrameListener([&](const FrameEvent& e) {
    EXPECT_EQ(e.time, clock.now());
    order.push_back("frame1");
    if (!zeroTimer) zeroTimer = timers.performWithDelay(0, [&](const TimerEvent&) { order.push_back("zero"); });
    return false;
  });
  Handle second = runtime.addFrameListener([&](const FrameEvent&) { order.push_back("frame2"); });

  frame();
  EXPECT_EQ(order, (Log{"timer", "transition", "frame1", "frame2"}));
  order.clear();
  frame();
  // "zero" was made by a frame listener, after the first frame's timers had stepped, so it fires
  // now, behind the older timer. "late" was registered after the first snapshot, so it starts now,
  // and last because it is the newest.
  EXPECT_EQ(order, (Log{"timer", "zero", "transition", "frame1", "frame2", "late"}));
}

TEST_F(RuntimeTest, RemovingPerFrameListenersDuringTheWalk) {
  Log order;
  // All three exist before the first lambda is made, since a's listener refers to c, which is
  // registered later.
  Handle a, b, c;
  a = runtime.addFrameListener([&](const FrameEvent&) {
    order.push_back("a");
    a.cancel();  // itself
    c.cancel();  // one not yet called
    return false;
  });
  b = runtime.addFrameListener([&](const FrameEvent&) {
    order.push_back("b");
    return false;
  });
  c = runtime.addFrameListener([&](const FrameEvent&) {
    order.push_back("c");
    return false;
  });
  frame();
  frame();
  // The first frame gives a and b, with c skipped although it was in the snapshot; the second
  // gives b alone. Cancelling itself must not make the walk skip b.
  EXPECT_EQ(order, (Log{"a", "b", "b"}));
}

// What two overlapping squares return for a touch, and the log that should follow from it.
struct Delivery {
  const char* name;
  bool topConsumes, bottomConsumes;
  Log expected;
};

class TouchDelivery : public RuntimeTest, public ::testing::WithParamInterface<Delivery> {};

TEST_P(TouchDelivery, CandidatesFrontToBackThenRuntime) {
  const Delivery& d = GetParam();
  // A later insert lies in front: "bottom" covers 0 to 100 on both axes and "top" 50 to 150.
  square("bottom", 0, 0, d.bottomConsumes);
  square("top", 50, 50, d.topConsumes);
  Handle fallback = runtimeTouchListener("runtime", false);
  runtime.injectTouch(TouchPhase::Began, 3, 75, 75);  // inside both
  EXPECT_EQ(log, d.expected);
}

// The lambda turns each name into part of a test name, so GoogleTest needs the names to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Runtime, TouchDelivery,
    ::testing::Values(Delivery{"TopConsumes", true, false, {"top:began:3"}},
                      Delivery{"BottomConsumes", false, true, {"top:began:3", "bottom:began:3"}},
                      Delivery{
                          "NoneConsumes", false, false, {"top:began:3", "bottom:began:3", "runtime:began:3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuntimeTest, TouchEventCarriesItsStartAndTheClockTime) {
  std::vector<TouchEvent> seen;
  auto r = Rect::create(0, 0, 480, 320);
  stage->insert(r);
  Handle h = r->addTouchListener([&](const TouchEvent& e) {
    seen.push_back(e);
    return true;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 10, 20);
  // Moves the time on between the two starts, so that an event carrying the time of its touch's
  // start would be noticed.
  clock.advanceFrames(3);
  runtime.injectTouch(TouchPhase::Began, 2, 200, 100);
  runtime.injectTouch(TouchPhase::Moved, 1, 30, 40);
  runtime.injectTouch(TouchPhase::Moved, 2, 210, 110);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[2].phase, TouchPhase::Moved);
  EXPECT_EQ(seen[2].x, 30);
  EXPECT_EQ(seen[2].xStart, 10);
  EXPECT_EQ(seen[2].yStart, 20);
  // Three frames at 60 fps are 50 ms. Touch 1 began at 0, so this is the time of the move itself.
  EXPECT_EQ(seen[2].time, 50);
  // Each id keeps its own start: touch 2 began at x = 200, and the move of touch 1 in between did
  // not disturb that.
  EXPECT_EQ(seen[3].xStart, 200);
  // The event refers to its target weakly, so it has to be locked before comparing.
  EXPECT_EQ(seen[3].target.lock(), r);
}

TEST_F(RuntimeTest, OverlayIsModalForTouchesTapsAndKeys) {
  auto onStage = square("stage", 0, 0, true);
  Handle stageTap = onStage->addTapListener([&](const TapEvent&) {
    log.emplace_back("stage:tap");
    return true;
  });
  // Consumes nothing, yet "runtime" must stay silent for touch 2 below: it is the overlay having
  // an object that blocks the rest, not what a listener returns.
  auto item = square("overlayItem", 300, 0, false, &stage->overlay());
  Handle fallback = runtimeTouchListener("runtime", false);
  Handle fallbackTap = runtimeTapListener("runtime", true);
  Handle key = runtime.addKeyListener([&](const KeyEvent&) {
    log.emplace_back("key");
    return false;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);  // over the stage's square, not the overlay's
  runtime.injectTouch(TouchPhase::Ended, 1, 50, 50);
  // True although no key listener ran: the overlay itself counts as having handled the key.
  EXPECT_TRUE(runtime.injectKey(KeyPhase::Down, "back"));
  EXPECT_TRUE(runtime.injectKey(KeyPhase::Up, "back"));
  EXPECT_EQ(log, Log{});
  runtime.injectTouch(TouchPhase::Began, 2, 350, 50);  // the overlay's own objects still get theirs
  EXPECT_EQ(log, (Log{"overlayItem:began:2"}));

  item->removeSelf();  // overlay empty: everything reaches the stage and the runtime again
  log.clear();
  runtime.injectTouch(TouchPhase::Began, 3, 50, 50);
  runtime.injectTouch(TouchPhase::Ended, 3, 50, 50);
  // With the overlay empty the listener runs, and its false becomes the result.
  EXPECT_FALSE(runtime.injectKey(KeyPhase::Down, "back"));
  // The tap follows the "ended" it is made from. The square's tap listener consumes it, so the
  // runtime's tap listener is not reached.
  EXPECT_EQ(log, (Log{"stage:began:3", "stage:ended:3", "stage:tap", "key"}));
}

TEST_F(RuntimeTest, CandidateDetachedDuringTheWalkIsSkipped) {
  auto bottom = square("bottom", 0, 0, true);
  auto top = Rect::create(0, 0, 100, 100);
  stage->insert(top);
  Handle h = top->addTouchListener([&](const TouchEvent&) {
    log.push_back("top");
    // The test still holds a pointer to bottom, so the object lives on; being off the stage is
    // what makes the walk pass it over. If it were called it would consume the touch, and
    // "runtime" would be missing from the log.
    bottom->removeSelf();
    return false;
  });
  Handle fallback = runtimeTouchListener("runtime", false);
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  EXPECT_EQ(log, (Log{"top", "runtime:began:1"}));
}

TEST_F(RuntimeTest, FocusPerTouchIdAndForAllTouches) {
  auto a = square("a", 0, 0, true);
  square("b", 200, 0, true);

  // A focus may be set before its touch begins; it then applies from the "began" on.
  runtime.setFocus(a, 1);
  runtime.injectTouch(TouchPhase::Began, 1, 250, 50);  // over b, goes to a
  runtime.injectTouch(TouchPhase::Began, 2, 250, 50);  // no focus for id 2: hit test
  runtime.injectTouch(TouchPhase::Ended, 1, 250, 50);  // id 1's focus ends with its touch
  runtime.injectTouch(TouchPhase::Ended, 2, 250, 50);
  runtime.injectTouch(TouchPhase::Began, 1, 250, 50);
  runtime.injectTouch(TouchPhase::Ended, 1, 250, 50);
  // Touch 1 comes back at the same spot and now goes to b, because the focus on a ended with the
  // first touch 1.
  EXPECT_EQ(log, (Log{"a:began:1", "b:began:2", "a:ended:1", "b:ended:2", "b:began:1", "b:ended:1"}));
  EXPECT_EQ(runtime.focus(1), nullptr);

  log.clear();
  runtime.injectTouch(TouchPhase::Began, 5, 50, 50);
  // Without an id the focus covers all touches: 5, which is already down, and 6, which begins
  // later over b.
  runtime.setFocus(a);
  runtime.injectTouch(TouchPhase::Began, 6, 250, 50);
  EXPECT_EQ(runtime.focus(6), a);
  // Lifted over b, but still delivered to a. One touch ending must not drop the shared focus while
  // another is down.
  runtime.injectTouch(TouchPhase::Ended, 5, 250, 50);
  EXPECT_EQ(runtime.focus(), a);  // touch 6 goes on
  runtime.injectTouch(TouchPhase::Ended, 6, 250, 50);
  EXPECT_EQ(runtime.focus(), nullptr);  // no touch left
  EXPECT_EQ(log, (Log{"a:began:5", "a:began:6", "a:ended:5", "a:ended:6"}));
}

TEST_F(RuntimeTest, FocusedObjectGoneFallsBackToTheHitTest) {
  square("b", 0, 0, true);
  auto gone = Rect::create(300, 0, 10, 10);
  runtime.setFocus(gone);
  // It was never inserted, so the test held the last pointer and the object is destroyed here,
  // with the focus still set on it.
  gone.reset();
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  EXPECT_EQ(log, (Log{"b:began:1"}));
}

TEST_F(RuntimeTest, HolderDetachedMidTouchIsCancelledAndTheRestGoesNowhere) {
  square("below", 0, 0, true);
  // Would consume a tap from any touch, so a tap made by mistake would show in the log.
  Handle belowTap = runtimeTapListener("runtime", true);
  auto holder = Rect::create(0, 0, 100, 100);
  stage->insert(holder);
  Handle h = holder->addTouchListener([&](const TouchEvent& e) {
    log.push_back("holder:" + std::string(nameOf(e.phase)));
    if (e.phase == TouchPhase::Began) runtime.setFocus(holder, e.id);
    return true;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  holder->removeSelf();  // a dialog closing while its button is held
  runtime.injectTouch(TouchPhase::Moved, 1, 51, 50);
  runtime.injectTouch(TouchPhase::Moved, 1, 52, 50);
  // The touch moved 2 units in no time, which would pass as a tap. Its absence therefore comes
  // from the cancelled touch, not from distance or duration.
  runtime.injectTouch(TouchPhase::Ended, 1, 52, 50);  // no tap either
  // One "cancelled" stands for all that is left of the touch. "below" hears nothing, though it
  // lies under the finger, because it never had the "began".
  EXPECT_EQ(log, (Log{"holder:began", "holder:cancelled"}));
  EXPECT_EQ(runtime.focus(1), nullptr);

  log.clear();  // the next touch is an ordinary one again
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  EXPECT_EQ(log, (Log{"below:began:1"}));
}

TEST_F(RuntimeTest, HolderDestroyedMidTouchLeavesTheRestOfItNowhere) {
  square("below", 0, 0, true);
  auto holder = Rect::create(0, 0, 100, 100);
  stage->insert(holder);
  Handle h = holder->addTouchListener([&](const TouchEvent& e) {
    log.push_back("holder:" + std::string(nameOf(e.phase)));
    // holder is captured by reference. A copied pointer would be one more owner, and the reset
    // below would not destroy the object.
    runtime.setFocus(holder);
    return true;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  holder->removeSelf();
  holder.reset();
  runtime.injectTouch(TouchPhase::Moved, 1, 51, 50);  // never "moved" or "ended" for a touch "below" never saw
  runtime.injectTouch(TouchPhase::Ended, 1, 51, 50);
  // No "cancelled" here, unlike for a holder that is detached but alive: there is no object left
  // to tell.
  EXPECT_EQ(log, (Log{"holder:began"}));
}

TEST_F(RuntimeTest, LosingFocusMidTouchGivesOneCancelled) {
  auto a = square("a", 0, 0, true);
  auto b = Rect::create(200, 0, 100, 100);
  stage->insert(b);
  Handle h = b->addTouchListener([&](const TouchEvent& e) {
    log.push_back("b:" + std::string(nameOf(e.phase)) + ":" + std::to_string(e.id));
    if (e.phase == TouchPhase::Began) {
      runtime.setFocus(b);
      runtime.setFocus(b);  // again: still one loss for a
      // Logged ahead of "a:cancelled:1", which shows that setFocus does not call the loser while a
      // listener is running; the loser is told after that listener has returned.
      log.push_back("b took focus");
    }
    return true;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  // Touch 1 already went to a by the hit test, so taking the focus for it adds no event.
  runtime.setFocus(a, 1);
  runtime.injectTouch(TouchPhase::Moved, 1, 60, 60);
  runtime.injectTouch(TouchPhase::Began, 2, 250, 50);  // b takes the focus for all touches
  runtime.injectTouch(TouchPhase::Moved, 1, 70, 70);   // now goes to b
  runtime.injectTouch(TouchPhase::Ended, 1, 70, 70);
  // a hears of its loss once, and from then on touch 1 belongs to b, which never got a "began" for
  // it.
  EXPECT_EQ(log, (Log{"a:began:1", "a:moved:1", "b:began:2", "b took focus", "a:cancelled:1", "b:moved:1",
                      "b:ended:1"}));
}

TEST_F(RuntimeTest, ALayerThatPassesTouchesOnLosesTheFocusToTheControlBelowInTheSameBegan) {
  // A scroll strip's touch area on top (takes the focus for all touches, consumes nothing) over a button
  // (takes the focus for its touch and consumes): the strip hears "cancelled" once the "began" is delivered,
  // so it is not left following a touch it will never see end.
  auto button = Rect::create(0, 0, 100, 100);
  // Inserted after the button, so it lies in front and hears the "began" first.
  auto area = Rect::create(0, 0, 300, 300);
  stage->insert(button);
  stage->insert(area);
  Handle b = button->addTouchListener([&](const TouchEvent& e) {
    log.push_back("button:" + std::string(nameOf(e.phase)));
    if (e.phase == TouchPhase::Began) runtime.setFocus(button, e.id);
    return true;
  });
  Handle a = area->addTouchListener([&](const TouchEvent& e) {
    log.push_back("area:" + std::string(nameOf(e.phase)));
    // Returning false lets the walk go on to the button, whose later focus for this one id then
    // beats this one for all touches.
    if (e.phase == TouchPhase::Began) runtime.setFocus(area);
    return false;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  runtime.injectTouch(TouchPhase::Moved, 1, 55, 50);
  runtime.injectTouch(TouchPhase::Ended, 1, 55, 50);
  // The "cancelled" waits until the walk of the "began" is over. The moves that follow reach the
  // button alone, by its focus.
  EXPECT_EQ(log, (Log{"area:began", "button:began", "area:cancelled", "button:moved", "button:ended"}));

  log.clear();  // the next touch beside the button reaches the area as usual
  runtime.injectTouch(TouchPhase::Began, 2, 200, 200);
  runtime.injectTouch(TouchPhase::Ended, 2, 200, 200);
  EXPECT_EQ(log, (Log{"area:began", "area:ended"}));
}

TEST_F(RuntimeTest, ReleasingFocusOnItsOwnEndGivesNoCancelled) {
  auto a = Rect::create(0, 0, 100, 100);
  stage->insert(a);
  Handle h = a->addTouchListener([&](const TouchEvent& e) {
    log.push_back("a:" + std::string(nameOf(e.phase)));
    if (e.phase == TouchPhase::Began) runtime.setFocus(a, e.id);
    // The holder has just had its "ended", so giving up the focus at this point is no loss and
    // must not be reported as one.
    if (e.phase == TouchPhase::Ended) runtime.setFocus(nullptr, e.id);
    return true;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  // Far outside the 100 × 100 square; the focus is what brings the move and the end to a.
  runtime.injectTouch(TouchPhase::Moved, 1, 300, 300);
  runtime.injectTouch(TouchPhase::Ended, 1, 300, 300);
  EXPECT_EQ(log, (Log{"a:began", "a:moved", "a:ended"}));

  // Taken away from outside while the touch goes on (a dialog closing, say): one "cancelled".
  log.clear();
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  // Without an id it also ends the focus that a took for touch 1. The second call finds nothing to
  // release and adds no event.
  runtime.setFocus(nullptr);
  runtime.setFocus(nullptr);
  EXPECT_EQ(log, (Log{"a:began", "a:cancelled"}));
}

TEST_F(RuntimeTest, LoserReleasingOnItsCancelledKeepsTheNewHoldersFocus) {
  auto a = Rect::create(0, 0, 100, 100);
  auto b = Rect::create(200, 0, 100, 100);
  stage->insert(a);
  stage->insert(b);
  // A control that holds the focus for all touches while pressed and releases all of it when cancelled.
  Handle h = a->addTouchListener([&](const TouchEvent& e) {
    log.push_back("a:" + std::string(nameOf(e.phase)));
    if (e.phase == TouchPhase::Began) runtime.setFocus(a);
    // Runs while b is taking over. Carried out plainly, this release would clear the focus b has
    // just been given.
    if (e.phase == TouchPhase::Cancelled) runtime.setFocus(nullptr);
    return true;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  runtime.setFocus(b);
  // Read straight after setFocus: outside a delivery the loser has been told by the time the call
  // returns.
  EXPECT_EQ(log, (Log{"a:began", "a:cancelled"}));
  EXPECT_EQ(runtime.focus(), b);
  // Asking for one id also finds a focus that was set for all touches.
  EXPECT_EQ(runtime.focus(1), b);
}

TEST_F(RuntimeTest, FocusTakenDuringDispatchDoesNotStopIt) {
  square("bottom", 0, 0, true);
  auto top = Rect::create(0, 0, 100, 100);
  stage->insert(top);
  Handle h = top->addTouchListener([&](const TouchEvent& e) {
    log.push_back("top:" + std::string(nameOf(e.phase)));
    if (e.phase == TouchPhase::Began) runtime.setFocus(top);
    return false;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  runtime.injectTouch(TouchPhase::Moved, 1, 55, 55);
  // The focus does not cut short the "began" in which it was taken, so bottom still gets it. The
  // move goes to top alone, and its false does not pass it on.
  EXPECT_EQ(log, (Log{"top:began", "bottom:began:1", "top:moved"}));
}

// How far and how long a touch strays between "began" and "ended", and whether that still makes a
// tap.
struct TapCase {
  double dx, dy;
  int framesHeld;  // 60 fps: 24 frames are 400 ms
  bool tap;
};

class Taps : public RuntimeTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Taps, ShortStillTouchesAreTaps) {
  const TapCase& c = GetParam();
  auto r = square("r", 0, 0, true);
  int taps = 0;
  Handle h = r->addTapListener([&](const TapEvent& e) {
    EXPECT_EQ(e.numTaps, 1);
    // The tap is placed where the touch ended, not where it began.
    EXPECT_EQ(e.x, 50 + c.dx);
    ++taps;
    return true;
  });
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  clock.advanceFrames(c.framesHeld);
  runtime.injectTouch(TouchPhase::Ended, 1, 50 + c.dx, 50 + c.dy);
  EXPECT_EQ(taps, c.tap ? 1 : 0);
}

// The shift counts for each axis alone: (9.9, -9.9) is a tap though it is 14 units long, while 10
// on one axis is too far. The time limit includes its end: 24 frames are 400 ms and pass, 25 are
// about 417 ms and do not.
INSTANTIATE_TEST_SUITE_P(Runtime, Taps,
                         ::testing::Values(TapCase{0, 0, 0, true}, TapCase{9.9, -9.9, 5, true},
                                           TapCase{10, 0, 5, false}, TapCase{0, -10, 5, false},
                                           TapCase{3, 3, 24, true}, TapCase{3, 3, 25, false}));

TEST_F(RuntimeTest, TapGoesToTapListenersThenRuntimeAndNotAfterCancel) {
  auto below = Rect::create(0, 0, 100, 100);
  stage->insert(below);
  // Returns false, so the tap travels on to the runtime's tap listener.
  Handle tapBelow = below->addTapListener([&](const TapEvent&) {
    log.push_back("below:tap");
    return false;
  });
  // Consuming a touch does not consume the tap made from it: the tap passes over this square to
  // the one behind that has a tap listener.
  square("above", 0, 0, true);  // consumes touches, has no tap listener
  Handle fallback = runtimeTapListener("runtime", true);
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  runtime.injectTouch(TouchPhase::Ended, 1, 50, 50);
  runtime.injectTouch(TouchPhase::Began, 1, 50, 50);
  runtime.injectTouch(TouchPhase::Cancelled, 1, 50, 50);
  // The second touch ends in "cancelled", so no tap follows, though it was as short and still as
  // the first.
  EXPECT_EQ(log, (Log{"above:began:1", "above:ended:1", "below:tap", "runtime:tap:1", "above:began:1",
                      "above:cancelled:1"}));
}

TEST_F(RuntimeTest, KeysGoNewestFirstAndStopAtTheConsumer) {
  Log order;
  Handle older, middle, newest, added;
  older = runtime.addKeyListener([&](const KeyEvent& e) {
    order.push_back("older:" + std::string(nameOf(e.phase)) + ":" + e.keyName);
    return true;
  });
  middle = runtime.addKeyListener([&](const KeyEvent&) {
    order.push_back("middle");
    return false;
  });
  newest = runtime.addKeyListener([&](const KeyEvent& e) {
    order.push_back("newest");
    if (e.phase == KeyPhase::Up) older.cancel();  // not yet called: skipped
    // Registered during the first walk but not called in it: that log shows "newest" first and no
    // "added".
    if (!added)
      added = runtime.addKeyListener([&](const KeyEvent&) {
        order.push_back("added");
        return true;
      });
    return false;
  });
  EXPECT_TRUE(runtime.injectKey(KeyPhase::Down, "back"));
  EXPECT_EQ(order, (Log{"newest", "middle", "older:down:back"}));
  order.clear();
  // A cancelled handle tests false, so the next walk registers a fresh listener in its place.
  added.cancel();
  // Nobody consumes it: newest and middle return false, and older, which would have, was cancelled
  // before its turn.
  EXPECT_FALSE(runtime.injectKey(KeyPhase::Up, "back"));
  EXPECT_EQ(order, (Log{"newest", "middle"}));
  order.clear();
  EXPECT_TRUE(runtime.injectKey(KeyPhase::Down, "back"));  // the one added during the last walk is newest now
  EXPECT_EQ(order, (Log{"added"}));
}

TEST_F(RuntimeTest, SystemEventsAndMemoryWarningsReachEveryListenerInOrder) {
  Log order;
  Handle a = runtime.addSystemListener(
      [&](const SystemEvent& e) { order.push_back("a:" + std::string(nameOf(e.type))); });
  Handle b = runtime.addSystemListener(
      [&](const SystemEvent& e) { order.push_back("b:" + std::string(nameOf(e.type))); });
  Handle m = runtime.addMemoryWarningListener([&](const MemoryWarningEvent& e) {
    EXPECT_EQ(e.time, clock.now());
    order.push_back("memoryWarning");
  });
  // Neither listener can stop a system event; a comes before b for each type, in the order of
  // registration.
  for (const auto type :
       {SystemEventType::Start, SystemEventType::Suspend, SystemEventType::Resume, SystemEventType::Exit})
    runtime.injectSystem(type);
  runtime.injectMemoryWarning();
  EXPECT_EQ(order, (Log{"a:applicationStart", "b:applicationStart", "a:applicationSuspend", "b:applicationSuspend",
                        "a:applicationResume", "b:applicationResume", "a:applicationExit", "b:applicationExit",
                        "memoryWarning"}));
  // An empty callback is refused when it is registered, not when the first event arrives.
  EXPECT_THROW((void)runtime.addSystemListener(nullptr), ContractError);
  EXPECT_THROW((void)runtime.addTouchListener(nullptr), ContractError);
}

TEST(Runtime, HandlesOutliveTheRuntime) {
  VirtualClock clock;
  auto stage = Stage::create();
  auto runtime = std::make_unique<Runtime>(clock, *stage);
  Handle h = runtime->addFrameListener([](const FrameEvent&) {});
  // The handle is still in scope here. Asking it, and later destroying it, has to work without the
  // runtime it came from.
  runtime.reset();
  EXPECT_FALSE(h.active());
}

}  // namespace
}  // namespace platform
