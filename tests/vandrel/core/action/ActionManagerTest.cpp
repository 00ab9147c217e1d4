/*
 * Exercises actions and the manager that holds them: which operations each state accepts, which
 * actions a group path selects, and what happens when listeners change a group during a walk. An
 * action is registered with the singleton manager on creation and leaves it when canceled or
 * completed, so the tests read the manager's count to see both. The fixture resets the singletons
 * around each test, so no count carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../FrameworkFixture.hpp"
#include "platform/contract_error.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/action/Action.hpp"
#include "vandrel/core/action/ActionConsts.hpp"
#include "vandrel/core/action/ActionManager.hpp"
#include "vandrel/core/action/ActionPerformWithDelay.hpp"
#include "vandrel/core/events/GlobalEventsManager.hpp"

namespace vandrel {
namespace {

// The base state machine alone.
class PlainAction final : public Action {
  // make_shared needs a public constructor; the private Key steers callers to create, which also
  // registers the action.
  struct Key {};

 public:
  static std::shared_ptr<PlainAction> create(const GroupPath& path = std::nullopt) {
    // Registration takes the finished shared pointer, so it follows construction. Adding the same
    // action to the manager by hand is then refused as a duplicate.
    return registered(std::make_shared<PlainAction>(Key{}, path));
  }
  PlainAction(Key, const GroupPath& path) : Action(path) {}
  bool complete() override {
    // The base class decides whether the current state allows completion. If it refuses,
    // completed() must not run, or a finished action would be completed twice.
    if (!Action::complete()) return false;
    completed();
    return true;
  }
};

class ActionManagerTest : public FrameworkTest {
 protected:
  ActionManager& manager() { return ActionManager::getInstance(); }
};

// Returns the text of a ContractError, or a marker that matches no expected message when fn
// returns normally. Other exceptions pass through and fail the test.
std::string messageOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const platform::ContractError& e) {
    return e.what();
  }
  return "(nothing raised)";
}

TEST_F(ActionManagerTest, StateMachineOperationsByState) {
  using Op = bool (Action::*)();
  // The member pointers are taken from Action, but complete is virtual, so the call reaches
  // PlainAction's version.
  const std::map<std::string, Op> ops = {{"run", &Action::run},       {"pause", &Action::pause},
                                         {"resume", &Action::resume}, {"stop", &Action::stop},
                                         {"cancel", &Action::cancel}, {"complete", &Action::complete}};
  // How each starting state is reached from a new action.
  const std::map<std::string, std::vector<std::string>> reach = {{"ready", {}},
                                                                 {"running", {"run"}},
                                                                 {"paused", {"run", "pause"}},
                                                                 {"canceled", {"cancel"}},
                                                                 {"complete", {"complete"}}};
  struct Case {
    const char* state;
    const char* op;
    bool accepted;
    const char* after;
  };
  // Five states with six operations each, 30 cases in all. Canceled and complete are final and
  // refuse everything; stop leads back to ready, from where an action can run again. A refused
  // operation returns false and leaves the state as it was.
  const Case cases[] = {
      {"ready", "run", true, "running"},         {"ready", "pause", false, "ready"},
      {"ready", "resume", false, "ready"},       {"ready", "stop", false, "ready"},
      {"ready", "cancel", true, "canceled"},     {"ready", "complete", true, "complete"},
      {"running", "run", false, "running"},      {"running", "pause", true, "paused"},
      {"running", "resume", false, "running"},   {"running", "stop", true, "ready"},
      {"running", "cancel", true, "canceled"},   {"running", "complete", true, "complete"},
      {"paused", "run", false, "paused"},        {"paused", "pause", false, "paused"},
      {"paused", "resume", true, "running"},     {"paused", "stop", true, "ready"},
      {"paused", "cancel", true, "canceled"},    {"paused", "complete", true, "complete"},
      {"canceled", "run", false, "canceled"},    {"canceled", "pause", false, "canceled"},
      {"canceled", "resume", false, "canceled"}, {"canceled", "stop", false, "canceled"},
      {"canceled", "cancel", false, "canceled"}, {"canceled", "complete", false, "canceled"},
      {"complete", "run", false, "complete"},    {"complete", "pause", false, "complete"},
      {"complete", "resume", false, "complete"}, {"complete", "stop", false, "complete"},
      {"complete", "cancel", false, "complete"}, {"complete", "complete", false, "complete"},
  };
  for (const Case& c : cases) {
    auto action = PlainAction::create();
    for (const auto& step : reach.at(c.state)) ((*action).*ops.at(step))();
    // The results of the steps are not checked one by one; a wrong starting state ends the test
    // here.
    ASSERT_EQ(action->getState(), c.state);
    // Taken once the starting state is reached, because an action that starts as canceled or
    // complete has already left the manager.
    const std::size_t countBefore = manager().getActionsCount();
    EXPECT_EQ(((*action).*ops.at(c.op))(), c.accepted) << c.state << " " << c.op;
    EXPECT_EQ(action->getState(), c.after) << c.state << " " << c.op;
    // The action leaves only on entering a final state: cancel from ready lowers the count by one,
    // cancel on a canceled action does not. The change is compared, not the total, as actions of
    // earlier cases may still be registered.
    const bool left = std::string(c.after) != c.state &&
                      (std::string(c.after) == "canceled" || std::string(c.after) == "complete");
    EXPECT_EQ(manager().getActionsCount(), countBefore - (left ? 1 : 0)) << c.state << " " << c.op;
  }
}

TEST_F(ActionManagerTest, RecursiveGroupSelection) {
  struct Case {
    GroupPath path;
    bool recursive;
    bool selected;
  };
  // A path selects its own group and, if recursive, the groups below it, by whole parts between
  // dots. For an action in "a.b", "a" matches only recursively, "ab" and the deeper "a.b.c" never
  // do, and "a." fails although "a.b" begins with it.
  const Case cases[] = {
      {"a", true, true},      {"a.b", false, true}, {"a", false, false}, {"ab", true, false},
      {"a.b.c", true, false}, {"", true, false},    {"a.", true, false},
  };
  for (const Case& c : cases) {
    auto action = PlainAction::create("a.b");
    // Pausing works only from the running state, so a paused action afterwards proves that the
    // path selected it.
    action->run();
    manager().pauseActionGroup(c.path, c.recursive);
    EXPECT_EQ(action->getState() == ActionConsts::ActionState_Paused, c.selected)
        << *c.path << (c.recursive ? " recursive" : "");
    // Takes the action out of the manager, so the next case starts with its own action alone.
    action->cancel();
  }
  // The empty path and the absent one name the same root group; the empty path also reaches paths that
  // begin with ".".
  auto absent = PlainAction::create();
  auto empty = PlainAction::create("");
  auto dotted = PlainAction::create(".x");
  for (auto& a : {absent, empty, dotted}) a->run();
  manager().stopActionGroup("", false);
  EXPECT_EQ(absent->getState(), ActionConsts::ActionState_Ready);
  EXPECT_EQ(empty->getState(), ActionConsts::ActionState_Ready);
  EXPECT_EQ(dotted->getState(), ActionConsts::ActionState_Running);
  // Without the second argument the walk is recursive. The two actions that are already ready
  // refuse the stop and stay as they are.
  manager().stopActionGroup("");
  EXPECT_EQ(dotted->getState(), ActionConsts::ActionState_Ready);
}

TEST_F(ActionManagerTest, ErrorsAndEmptyGroups) {
  EXPECT_EQ(messageOf([&] { manager().runActionGroup(std::nullopt); }),
            "Parametr \"actionGroupPath\" nesmi byt nil.");
  manager().runActionGroup("never.used");  // nothing happens

  auto a = PlainAction::create("g");
  EXPECT_EQ(messageOf([&] { manager().addAction(a, "g"); }), "Dana akce jiz byla pridana do spravce akci.");
  // Removing from an unknown group raises, whereas running an unknown group above is silently
  // accepted.
  EXPECT_EQ(messageOf([&] { manager().removeAction(a, "other"); }), "Skupina akci s cestou \"other\" neexistuje.");
  // Completing takes the action out of "g" but leaves the group known, so the removal now fails on
  // the action and not on the path.
  a->complete();
  EXPECT_EQ(messageOf([&] { manager().removeAction(a, "g"); }), "Spravce akci neobsahuje odstranovanou akci.");
  // The group stays, empty; operations on it do nothing.
  manager().runActionGroup("g", false);
  EXPECT_EQ(manager().getActionsCount(), 0U);
}

TEST_F(ActionManagerTest, CountsListenersAndCancelAll) {
  auto a = PlainAction::create("x");
  auto b = PlainAction::create("y.z");
  const auto listener = logger("done");
  a->addOnCompleteListener(listener);
  a->addOnCompleteListener(listener);  // held once
  b->addOnCompleteListener(logger("b done"));
  EXPECT_EQ(manager().getActionsCount(), 2U);
  EXPECT_TRUE(a->complete());
  // The listener was added twice but is called once, and b's listener has not run.
  EXPECT_EQ(log_, (std::vector<std::string>{"done"}));
  // A completed action is final, so cancel is refused and the count below drops only for the
  // completion.
  EXPECT_FALSE(a->cancel());
  EXPECT_EQ(manager().getActionsCount(), 1U);
  manager().cancelAllActions();
  EXPECT_EQ(manager().getActionsCount(), 0U);
  EXPECT_EQ(log_.size(), 1U);  // cancelling calls no completion listener
}

// Completion listeners that cancel, complete or create other actions while a group operation walks.
TEST_F(ActionManagerTest, GroupWalkSurvivesListenersThatChangeTheGroup) {
  auto first = PlainAction::create("ui");
  auto second = PlainAction::create("ui");
  auto third = PlainAction::create("ui.menu");
  // Keeps the actions created by the listener alive, so that their state can be checked after the
  // walk.
  std::vector<std::shared_ptr<PlainAction>> born;
  first->addOnCompleteListener(Function<>::create([&] {
    second->cancel();
    born.push_back(PlainAction::create("ui"));  // left out of this walk
  }));
  third->addOnCompleteListener(Function<>::create([&] { first->cancel(); }));
  // The walk covers the actions present at its start. Completing first cancels second, which then
  // refuses completion, and adds a new action that is not visited. Completing third tries to
  // cancel first, which is already final and refuses.
  manager().completeActionGroup("ui");
  EXPECT_EQ(first->getState(), ActionConsts::ActionState_Complete);
  EXPECT_EQ(second->getState(), ActionConsts::ActionState_Canceled);
  EXPECT_EQ(third->getState(), ActionConsts::ActionState_Complete);
  ASSERT_EQ(born.size(), 1U);
  EXPECT_EQ(born[0]->getState(), ActionConsts::ActionState_Ready);
  // Only the newly created action is left; the other three have reached final states.
  EXPECT_EQ(manager().getActionsCount(), 1U);
}

TEST_F(ActionManagerTest, SuspendHookPausesOnlyWhileSomeoneListensForSystemEvents) {
  // Two actions are needed to show that the hook remembers which ones it paused itself: one is
  // running at the suspend, the other was paused by its caller.
  auto running = PlainAction::create();
  auto paused = PlainAction::create();
  running->run();
  paused->run();
  paused->pause();

  driver().suspend();  // nobody listens: actions stay as they are
  driver().tick();
  EXPECT_EQ(running->getState(), ActionConsts::ActionState_Running);
  driver().resume();

  // The listener does nothing; its registration for "system" is enough to make the hook act on
  // suspend and resume.
  auto systemListener = GeneralFunction<void(const Event&)>::create([](const Event&) {});
  GlobalEventsManager::getInstance().addVandraGlobalEventListener("system", systemListener);
  driver().suspend();
  EXPECT_EQ(running->getState(), ActionConsts::ActionState_Paused);
  EXPECT_EQ(paused->getState(), ActionConsts::ActionState_Paused);
  driver().resume();
  EXPECT_EQ(running->getState(), ActionConsts::ActionState_Running);
  EXPECT_EQ(paused->getState(), ActionConsts::ActionState_Paused);  // it was not the hook's to resume
}

}  // namespace
}  // namespace vandrel
