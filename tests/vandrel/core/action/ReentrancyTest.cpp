// Actions that cancel, complete or create themselves and each other from inside their own callbacks, with no
// reference held but the action manager's. Run under AddressSanitizer, these show use after free.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../FrameworkFixture.hpp"
#include "platform/display.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/action/ActionAnimation.hpp"
#include "vandrel/core/action/ActionEnterFrame.hpp"
#include "vandrel/core/action/ActionManager.hpp"
#include "vandrel/core/action/ActionPath.hpp"
#include "vandrel/core/action/ActionPerformWithDelay.hpp"
#include "vandrel/core/action/ActionTransitionTo.hpp"
#include "vandrel/core/events/GlobalEventsManager.hpp"
#include "vandrel/graphics/resources/SpriteSheetManager.hpp"

namespace vandrel {
namespace {

class ReentrancyTest : public FrameworkTest {
 protected:
  ActionManager& manager() { return ActionManager::getInstance(); }
};

TEST_F(ReentrancyTest, PerFrameActionsCancellingThemselvesAndEachOther) {
  std::weak_ptr<ActionEnterFrame> first, second;
  int firstCalls = 0, secondCalls = 0;
  // a is run first, so in the first frame its function cancels b before b's turn and then cancels
  // itself. A secondCalls of 0 shows that a listener removed in the middle of a frame's round is
  // skipped in that same round.
  auto a = ActionEnterFrame::create(GeneralFunction<void(double)>::create([&](double) {
    ++firstCalls;
    if (auto s = second.lock()) s->cancel();
    // The locked pointer f keeps the action alive just until this statement ends. With the test's
    // own references reset, the action can then go while its function is still on the stack.
    if (auto f = first.lock()) f->cancel();
  }));
  auto b = ActionEnterFrame::create(GeneralFunction<void(double)>::create([&](double) { ++secondCalls; }));
  first = a;
  second = b;
  a->run();
  b->run();
  a.reset();  // only the manager holds them now
  b.reset();
  driver().runFrames(3);
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 0);
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(second.expired());
  EXPECT_EQ(manager().getActionsCount(), 0U);
  EXPECT_EQ(GlobalEventsManager::getInstance().getListenersCount(), 0U);
}

TEST_F(ReentrancyTest, DelayedCallsThatEndTheirOwnAction) {
  int calls = 0;
  std::weak_ptr<ActionPerformWithDelay> self;
  // With 0 iterations the action does not complete by itself, so the cancel inside the first call,
  // at 100 ms, is what ends it.
  auto cancelling = ActionPerformWithDelay::create(100, Function<>::create([&] {
                                                     ++calls;
                                                     if (auto s = self.lock()) s->cancel();
                                                   }),
                                                   0);
  self = cancelling;
  cancelling->run();
  cancelling.reset();

  std::weak_ptr<ActionPerformWithDelay> other;
  auto completing = ActionPerformWithDelay::create(50, Function<>::create([&] {
                                                     ++calls;
                                                     // Completing from inside the first of three calls
                                                     // makes one more call, which enters this lambda
                                                     // again. That nested complete has to add nothing, or
                                                     // calls would pass 3.
                                                     if (auto o = other.lock()) o->complete();
                                                   }),
                                                   3);
  other = completing;
  completing->run();
  completing.reset();
  driver().runFor(400);
  EXPECT_EQ(calls, 3);  // one of the endless one, two of the three-times one (the second from complete)
  EXPECT_EQ(manager().getActionsCount(), 0U);
}

TEST_F(ReentrancyTest, CompletionCallbacksThatCancelEverythingAndStartAgain) {
  auto box = platform::Rect::create(0, 0, 10, 10);
  int started = 0;
  // Declared before it is assigned so that the lambda can call itself by reference. The completion
  // callback outlives the startOne call that made it, so it uses the test's own variables and none
  // of the lambda's locals.
  std::function<void()> startOne;
  startOne = [&] {
    ++started;
    TransitionToParams params;
    params.values = {{platform::Property::X, 10.0 * started}};
    params.time = 50;
    params.onComplete = [&] {
      // Runs inside the transition's own completion while the 1000 ms path is still under way, and
      // new actions are then started from the same callback.
      manager().cancelAllActions();
      if (started < 3) startOne();
    };
    ActionTransitionTo::create(box, params)->run();
    auto path = ActionPath::create(box, {.time = 1000});
    path->addLine({500, 0});
    path->run();
  };
  startOne();
  // Three rounds of 50 ms fit well inside 500 ms, while a path needs 1000 ms. A count of 0 at the
  // end therefore means that the paths were cancelled, not finished.
  driver().runFor(500);
  EXPECT_EQ(started, 3);
  EXPECT_EQ(manager().getActionsCount(), 0U);
  EXPECT_GE(box->x(), 30);  // the cancelled path takes its last step after the transition set 30
  startOne = nullptr;
}

TEST_F(ReentrancyTest, AnimationCancelledFromItsOwnFrameListener) {
  auto& sheets = SpriteSheetManager::getInstance();
  sheets.setImageSuffix(SuffixTable{{"@2", 2}}, SuffixTable{{"@2", 2}});
  ASSERT_TRUE(sheets.loadSpriteSheet("graphics/dogAnimation/ss_jack_russell.png"));
  auto sprite = sheets.getAnimatedSprite("jackrussell", 200, 0);
  std::weak_ptr<ActionAnimation> weak;
  int frames = 0;
  auto action = ActionAnimation::create(sprite);
  weak = action;
  action->addNextFrameListener(Function<>::create([&] {
    ++frames;
    if (auto a = weak.lock()) a->cancel();
  }));
  action->run();
  action.reset();
  // 500 ms outlasts the 200 ms sequence, so a count of 1 shows that no frame was reported after
  // the cancel.
  driver().runFor(500);
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(sprite->playing());
  // Unloading the sheet under a living sprite leaves it safe.
  sheets.unloadSpriteSheet("graphics/dogAnimation/ss_jack_russell.png");
  sprite->play();
  driver().runFor(300);
}

}  // namespace
}  // namespace vandrel
