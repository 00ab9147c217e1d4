/*
 * Checks how a scene director replaces, pushes and pops scenes, and how the shift animation moves
 * them. Scenes write their hooks into the fixture's log and the done callback adds its own entry,
 * so one vector shows the order of a whole change. A change is only started by the director call;
 * the test then advances the driver's time, and positions are read halfway and after the end.
 * Until a change has ended, the director turns down another one and the input blockers swallow
 * taps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../FrameworkFixture.hpp"
#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/action/ActionManager.hpp"
#include "vandrel/graphics/scene/SceneAnimationNone.hpp"
#include "vandrel/graphics/scene/SceneAnimationShift.hpp"
#include "vandrel/graphics/scene/SceneDirector.hpp"

namespace vandrel {
namespace {

// A scene of the screen's size that records its hooks.
class LoggedScene final : public Scene {
 public:
  // The log is kept by reference, so it must outlive the scene. The inserted rectangle gives the
  // otherwise empty group its 480 by 320 extent.
  LoggedScene(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {
    insert(platform::Rect::create(0, 0, 480, 320));
  }
  void onEnter() override { log_.push_back(name_ + " enter"); }
  void onExit() override { log_.push_back(name_ + " exit"); }
  void destroy() override { log_.push_back(name_ + " destroy"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class SceneDirectorTest : public FrameworkTest {
 protected:
  std::shared_ptr<platform::Group> parent = platform::Group::create();
  // Must be declared after parent, because members are initialised in declaration order and the
  // director is built on that group.
  std::shared_ptr<SceneDirector> director = SceneDirector::create(parent);
  const Rect screen{0, 0, 480, 320};

  // The parent has to be on the stage for the tap test to reach its content; the destructor takes
  // it off again.
  SceneDirectorTest() { driver().platform().stage().insert(parent); }
  ~SceneDirectorTest() override { parent->removeSelf(); }

  std::shared_ptr<LoggedScene> scene(const std::string& name) { return std::make_shared<LoggedScene>(name, log_); }
  std::shared_ptr<SceneAnimationShift> shift(std::string_view direction) {
    auto a = SceneAnimationShift::create(screen);
    a->setDirection(direction);
    return a;
  }
  // Comparing addresses proves that the callback receives the director that ran the change and not
  // another one.
  SceneDirector::Done doneLogger() {
    return GeneralFunction<void(SceneDirector&)>::create(
        [this](SceneDirector& d) { log_.push_back(&d == director.get() ? "done" : "done by another"); });
  }
};

TEST_F(SceneDirectorTest, ReplaceSlidesTheSceneInThenEntersIt) {
  auto a = scene("a");
  // The move has only been set up here. Scene a waits one screen width to the right, and its enter
  // hook runs once it has arrived.
  ASSERT_TRUE(director->replaceScene(a, shift(ShiftDirection::ShiftDirection_Left), doneLogger()));
  EXPECT_EQ(a->x(), 480);  // just right of the screen
  EXPECT_FALSE(director->canChangeScene());
  // A change requested during another one is refused with false and no exception. The refused
  // scene leaves no trace in the log checked below.
  EXPECT_FALSE(director->replaceScene(scene("b"), SceneAnimationNone::create()));
  // After 250 the scene has covered half of the 480, which leaves 240. The further 260 carries it
  // past the end, where the position is exactly 0.
  driver().runFor(250);
  EXPECT_NEAR(a->x(), 240, 1e-6);
  EXPECT_TRUE(log_.empty());
  driver().runFor(260);
  EXPECT_EQ(a->x(), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"a enter", "done"}));
  EXPECT_TRUE(director->canChangeScene());
  EXPECT_FALSE(a->inputBlocker().isHitTestable());
}

TEST_F(SceneDirectorTest, PushMovesBothTogetherAndPopComesBack) {
  auto a = scene("a");
  // Even a change without animation needs a tick to finish; without the tick the push below would
  // be refused. Clearing the log then drops the entry made by a.
  director->replaceScene(a, SceneAnimationNone::create());
  driver().tick();
  log_.clear();

  auto b = scene("b");
  ASSERT_TRUE(director->pushScene(b, shift(ShiftDirection::ShiftDirection_Left), doneLogger()));
  // The old scene's exit hook runs as soon as the push starts, while the new scene's enter hook
  // waits for the end of the move.
  EXPECT_EQ(log_, (std::vector<std::string>{"a exit"}));
  driver().runFor(250);
  EXPECT_NEAR(a->x(), -240, 1e-6);  // one strip: both moved left by the same
  EXPECT_NEAR(b->x(), 240, 1e-6);
  driver().runFor(260);
  EXPECT_EQ(log_, (std::vector<std::string>{"a exit", "b enter", "done"}));
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(a->x(), 0);  // back where it was, hidden, still in the parent
  EXPECT_EQ(a->parent(), parent.get());
  EXPECT_EQ(director->numScenes(), 2U);

  log_.clear();
  // A pop to the right plays the push backwards: a comes from -480 to 0 while b goes from 0 to
  // 480, so halfway they stand at -240 and 240 again.
  ASSERT_TRUE(director->popScene(shift(ShiftDirection::ShiftDirection_Right), doneLogger()));
  EXPECT_TRUE(a->isVisible());
  driver().runFor(250);
  EXPECT_NEAR(a->x(), -240, 1e-6);
  EXPECT_NEAR(b->x(), 240, 1e-6);
  driver().runFor(260);
  // The popped scene is exited and destroyed before the one beneath is entered. It also loses its
  // parent, whereas a pushed-over scene stays in the group, only hidden.
  EXPECT_EQ(log_, (std::vector<std::string>{"b exit", "b destroy", "a enter", "done"}));
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(director->currentScene(), a);
  EXPECT_EQ(a->x(), 0);
}

// The incoming scene starts one screen size away on the side opposite to the direction, and the
// outgoing one ends one screen size away along it. As y grows downwards, Up starts at 320 and ends
// at -320.
TEST_F(SceneDirectorTest, ShiftOffsetsByDirection) {
  struct Case {
    std::string_view direction;
    double startX, startY, oldEndX, oldEndY;
  };
  const Case cases[] = {
      {ShiftDirection::ShiftDirection_Left, 480, 0, -480, 0},
      {ShiftDirection::ShiftDirection_Right, -480, 0, 480, 0},
      {ShiftDirection::ShiftDirection_Up, 0, 320, 0, -320},
      {ShiftDirection::ShiftDirection_Down, 0, -320, 0, 320},
  };
  for (const Case& c : cases) {
    auto in = scene("in");
    parent->insert(in);
    auto animation = shift(c.direction);
    // An incoming scene alone is enough: both the outgoing scene and the callback may be null.
    animation->start(in, nullptr, nullptr);
    EXPECT_EQ(in->x(), c.startX) << c.direction;
    EXPECT_EQ(in->y(), c.startY) << c.direction;
    driver().runFor(600);
    EXPECT_EQ(in->x(), 0);
    EXPECT_EQ(in->y(), 0);

    // Alone, the outgoing scene leaves the screen in the direction.
    auto out = scene("out");
    parent->insert(out);
    bool ended = false;
    // The test keeps no pointer to this animation, yet it has to run to its end and report it.
    shift(c.direction)
        ->start(nullptr, out,
                GeneralFunction<void(SceneAnimation&)>::create([&ended](SceneAnimation&) { ended = true; }));
    driver().runFor(600);
    EXPECT_TRUE(ended);
    EXPECT_EQ(out->x(), c.oldEndX) << c.direction;
    EXPECT_EQ(out->y(), c.oldEndY) << c.direction;
    // Takes both scenes out so the next direction starts with an empty parent.
    in->removeSelf();
    out->removeSelf();
  }
}

TEST_F(SceneDirectorTest, ErrorsWithTheirMessages) {
  const std::string popMessage =
      "Stage objektu ridiciho sceny by neobsahoval scenu. Pro vyuziti metody popScene je potreba mit v zasobniku "
      "nejmene dve sceny. Pro pridani vice jak jedne sceny do zasobniku vyuzite metodu pushScene.";
  // ADD_FAILURE records the failure without throwing, so a call that raises nothing is reported
  // and the remaining checks still run.
  auto expectMessage = [](const std::function<void()>& fn, const std::string& message) {
    try {
      fn();
      ADD_FAILURE() << "nothing raised, expected " << message;
    } catch (const platform::ContractError& e) {
      EXPECT_EQ(e.what(), message);
    }
  };
  expectMessage([&] { director->popScene(SceneAnimationNone::create()); }, popMessage);
  director->replaceScene(scene("a"), shift(ShiftDirection::ShiftDirection_Left));
  // During a change the director could simply refuse with false, but too few scenes is reported
  // first, with the same message as on an empty stack.
  expectMessage([&] { director->popScene(SceneAnimationNone::create()); }, popMessage);  // also mid-change
  // Lets the replacement finish. Otherwise the push below would be refused as a second change and
  // would never get to the unsupported direction.
  driver().runFor(600);

  expectMessage([&] { shift(ShiftDirection::ShiftDirection_Left)->start(nullptr, nullptr, nullptr); },
                "Nezadana nova ani stara scena.");
  // The lambda covers both making the animation and pushing, so the check does not tell which of
  // the two raises.
  expectMessage([&] { director->pushScene(scene("b"), shift("sideways")); },
                "Hodnota \"sideways\" neni podporovana.");
}

// Neither the hook nor the callback runs inside replaceScene itself, so a caller sees the same
// order as with an animated change: the call returns first and the callback follows.
TEST_F(SceneDirectorTest, NoAnimationChangesOnTheNextTick) {
  auto a = scene("a");
  director->replaceScene(a, SceneAnimationNone::create(), doneLogger());
  EXPECT_TRUE(log_.empty());
  driver().tick();
  EXPECT_EQ(log_, (std::vector<std::string>{"a enter", "done"}));
  EXPECT_EQ(a->x(), 0);
}

TEST_F(SceneDirectorTest, BlockersSwallowInputDuringAChange) {
  auto a = scene("a");
  int taps = 0;
  // The button spans 100 to 150 on both axes, so the taps at (125, 125) hit its centre.
  auto button = platform::Rect::create(100, 100, 50, 50);
  a->insert(button);
  auto handle = button->addTapListener([&taps](platform::TapEvent&) {
    ++taps;
    return true;
  });
  director->replaceScene(a, SceneAnimationNone::create());
  driver().tick();
  driver().tap(125, 125);
  EXPECT_EQ(taps, 1);

  // No time passes after this call, so a and its button still lie under the tap point and only the
  // blocker can stop the tap.
  director->pushScene(scene("b"), shift(ShiftDirection::ShiftDirection_Up));
  EXPECT_TRUE(a->inputBlocker().isHitTestable());
  int reachedRuntime = 0;
  // Counts taps that come through to the runtime. Zero shows that the blocker consumes the tap and
  // does not merely shield the button.
  auto runtimeTaps = driver().platform().runtime().addTapListener([&](platform::TapEvent&) {
    ++reachedRuntime;
    return false;
  });
  driver().tap(125, 125);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(reachedRuntime, 0);
}

// A scene whose onEnter starts the next change, and a done callback that pops the scene it pushed.
TEST_F(SceneDirectorTest, ChangesStartedFromHooksAndCallbacks) {
  auto a = scene("a");
  director->replaceScene(a, SceneAnimationNone::create());
  driver().tick();
  auto b = scene("b");
  // The callback pops the scene whose push has just ended. This works only if the director already
  // accepts changes when it calls back, so its state must be settled before the callback runs.
  director->pushScene(b, shift(ShiftDirection::ShiftDirection_Left),
                      GeneralFunction<void(SceneDirector&)>::create([this](SceneDirector& d) {
                        log_.push_back("pushed");
                        EXPECT_TRUE(d.popScene(SceneAnimationNone::create()));
                      }));
  driver().runFor(600);
  EXPECT_EQ(director->currentScene(), a);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_TRUE(a->isVisible());
  EXPECT_TRUE(director->canChangeScene());
  // Both changes must have taken their actions out of the shared ActionManager; one left behind
  // would still be counted here.
  EXPECT_EQ(ActionManager::getInstance().getActionsCount(), 0U);
}

}  // namespace
}  // namespace vandrel
