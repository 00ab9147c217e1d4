/*
 * Checks how an event manager registers, groups, dispatches and removes listeners, both for events
 * dispatched by name through the manager and for platform events such as "enterFrame" and
 * "system". Listeners append text to the fixture's shared log, and a test compares that log with
 * the exact sequence it expects, so the order of calls matters as much as their number. Platform
 * events are produced by stepping, suspending or resuming the test driver, whose count of frame
 * subscriptions shows whether the manager is still attached to the runtime. The last test uses the
 * process-wide manager instead of the fixture's own one.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "../../FrameworkFixture.hpp"
#include "platform/contract_error.hpp"
#include "platform/runtime.hpp"
#include "vandrel/core/DataEvent.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/RuntimeEvent.hpp"
#include "vandrel/core/action/ActionEnterFrame.hpp"
#include "vandrel/core/events/EventsManager.hpp"
#include "vandrel/core/events/GlobalEventsManager.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace vandrel {
namespace {

class EventsManagerTest : public FrameworkTest {
 protected:
  // A manager of the fixture's own, so counts start from zero in each test, unlike those of the
  // GlobalEventsManager singleton.
  EventsManager manager;

  // Each call makes a new listener object, so two recorders with the same name are still different
  // listeners to the manager. An entry reads "name:event", for example "late:e". The lambda holds
  // the fixture's pointer and must not be called after the fixture is gone.
  ListenerPtr recorder(const std::string& name) {
    return GeneralFunction<void(const Event&)>::create(
        [this, name](const Event& e) { log_.push_back(name + ":" + e.name); });
  }
  ListenerPtr doing(std::function<void(const Event&)> fn) {
    return GeneralFunction<void(const Event&)>::create(std::move(fn));
  }
  // Only the framework subscribes to frames in these tests.
  bool subscribed() { return driver().platform().runtime().frameListenerCount() > 0; }
};

// Only ContractError is turned into text; another exception type passes through and fails the
// test. The fallback text makes a call that raises nothing show up as an ordinary mismatch in
// EXPECT_EQ.
std::string messageOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const platform::ContractError& e) {
    return e.what();
  }
  return "(nothing raised)";
}

// The first cases break several rules at once, which pins the order of the checks. With no name, a
// null listener and an empty group, the message is about the name; with a valid name, the listener
// is reported before the group path.
TEST_F(EventsManagerTest, RegistrationRulesInTheirOrder) {
  const auto l = recorder("l");
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  // This entry is what makes the two "already registered" cases raise. A listener may be
  // registered once per manager, whatever the event name and whether the event is a user or a
  // platform one.
  manager.addEventListener("done", l, "ui");
  const Case cases[] = {
      {[&] { manager.addEventListener(std::nullopt, nullptr, ""); }, "Parametr \"eventNameKey\" nesmi byt nil."},
      {[&] { manager.addEventListener("x", nullptr, ""); }, "Parametr \"listener\" nesmi byt nil."},
      {[&] { manager.addEventListener("x", l, ""); }, "Parametr \"listenerGroupPath\" nesmi byt prazdny retezec."},
      {[&] { manager.addEventListener("other", l); }, "Dany listener je jiz zaregistrovan."},
      {[&] { manager.addVandraGlobalEventListener("enterFrame", l); }, "Dany listener je jiz zaregistrovan."},
      {[&] { manager.removeListenerGroup(std::nullopt); }, "Parametr \"listenerGroupPath\" nesmi byt nil."},
      {[&] { manager.removeListenerGroup(""); }, "Parametr \"listenerGroupPath\" nesmi byt prazdny retezec."},
      {[&] { manager.removeListenerGroup("nope", false); }, "Skupina listeneru s cestou \"nope\" neexistuje."},
  };
  for (const Case& c : cases) EXPECT_EQ(messageOf(c.call), c.message);
  manager.removeListenerGroup("nope");  // recursive: selects nothing
  // Removing an unknown or null listener is silently accepted. The count of 1 below also proves
  // that none of the rejected registrations above left an entry behind.
  manager.removeEventListener(recorder("never added"));
  manager.removeEventListener(nullptr);
  EXPECT_EQ(manager.getListenersCount(), 1U);
}

// The listener gets the event by reference with its dynamic type intact, so the cast to DataEvent
// works; a copy made as plain Event would make it throw. The any_cast needs the exact stored type,
// here the int 42. An event without listeners is simply dropped.
TEST_F(EventsManagerTest, DispatchReachesTheNamesListenersWithTheirValues) {
  manager.addEventListener("score", doing([this](const Event& e) {
                             const auto& data = dynamic_cast<const DataEvent&>(e);
                             log_.push_back("score=" + std::to_string(std::any_cast<int>(data.value)));
                           }));
  manager.addEventListener("other", recorder("other"));
  manager.dispatchEvent(Event("nobody"));
  manager.dispatchEvent(DataEvent("score", 42));
  EXPECT_EQ(log_, (std::vector<std::string>{"score=42"}));
}

// Paths are compared by whole dotted segments, not as plain text: removing "ui" recursively takes
// "ui" and "ui.menu" but leaves "uix". Without recursion only the group itself goes, and its
// subgroup "ui.menu" stays registered.
TEST_F(EventsManagerTest, GroupRemovalSelectsSubgroupsButNotLookAlikes) {
  struct Case {
    GroupPath path;
    bool recursive;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"ui", true, {"root", "uix"}},
      {"ui", false, {"root", "ui.menu", "uix"}},
      {"ui.menu", true, {"root", "ui", "uix"}},
  };
  for (const Case& c : cases) {
    EventsManager m;
    std::vector<std::pair<std::string, ListenerPtr>> all;
    // The empty GroupPath registers a listener outside any named group; it is labelled "root" only
    // for the expected lists.
    for (const GroupPath& g : {GroupPath(), GroupPath("ui"), GroupPath("ui.menu"), GroupPath("uix")}) {
      auto l = recorder(g.value_or("root"));
      all.emplace_back(g.value_or("root"), l);
      m.addEventListener("e", l, g);
    }
    m.removeListenerGroup(c.path, c.recursive);
    std::vector<std::string> left;
    // Survivors are collected in registration order, so the expected vectors have to list them in
    // that order too.
    for (const auto& [name, l] : all) {
      if (m.isEventListenerAdded(l)) left.push_back(name);
    }
    EXPECT_EQ(left, c.left) << *c.path;
  }
}

// Many platform listeners share one runtime subscription, which appears with the first of them and
// goes away when removeVandraGlobalEventListener takes out the last.
TEST_F(EventsManagerTest, PlatformEventsAreSubscribedOnceWhateverComesAndGoes) {
  int frames = 0;
  auto a = doing([&frames](const Event&) { ++frames; });
  auto b = recorder("b");
  manager.addVandraGlobalEventListener("enterFrame", a);
  manager.addVandraGlobalEventListener("enterFrame", b);
  EXPECT_TRUE(manager.isEventListenerAdded(a));  // either kind answers
  EXPECT_TRUE(manager.isVandraGlobalEventListenerAdded(a));
  EXPECT_EQ(driver().platform().runtime().frameListenerCount(), 1U);  // one shared subscription
  driver().tick();
  EXPECT_EQ(frames, 1);
  // One listener is still left after this call, so the subscription has to survive it.
  manager.removeVandraGlobalEventListener(b);
  EXPECT_TRUE(subscribed());
  manager.removeVandraGlobalEventListener(a);
  EXPECT_FALSE(subscribed());

  // removeEventListener leaves the subscription in place; a new listener reuses it, each frame once.
  manager.addVandraGlobalEventListener("enterFrame", a);
  // This leaves no listener but keeps the subscription, in contrast to
  // removeVandraGlobalEventListener above. Adding the listener again must not subscribe a second
  // time: with two subscriptions the three frames below would count 6 instead of 3.
  manager.removeEventListener(a);
  EXPECT_TRUE(subscribed());
  manager.addVandraGlobalEventListener("enterFrame", a);
  EXPECT_EQ(driver().platform().runtime().frameListenerCount(), 1U);
  frames = 0;
  driver().runFrames(3);
  EXPECT_EQ(frames, 3);
  // Unlike removeEventListener, this also gives up the runtime subscription.
  manager.removeAllListeners();
  EXPECT_EQ(manager.getListenersCount(), 0U);
  EXPECT_FALSE(subscribed());
}

// The hook is not enough to receive system events by itself: the suspend below leaves the log
// empty because no "system" listener exists yet. Once one is added, the resume reaches the hook
// first and then the listener.
TEST_F(EventsManagerTest, SystemEventsReachTheHookFirstWhileSomeoneListens) {
  manager.setActionManagerSystemListener(
      doing([this](const Event& e) { log_.push_back("hook:" + dynamic_cast<const RuntimeEvent&>(e).type); }));
  driver().suspend();
  EXPECT_TRUE(log_.empty());
  manager.addVandraGlobalEventListener("system", doing([this](const Event& e) {
                                         log_.push_back("listener:" + dynamic_cast<const RuntimeEvent&>(e).type);
                                       }));
  driver().resume();
  EXPECT_EQ(log_, (std::vector<std::string>{"hook:applicationResume", "listener:applicationResume"}));
  log_.clear();
  manager.dispatchEvent(Event("system"));  // a user event of that name never reaches the hook
  EXPECT_TRUE(log_.empty());
}

// Listeners that remove themselves or others during a dispatch, or destroy the manager's entries wholesale.
TEST_F(EventsManagerTest, ListenersRemovingListenersDuringDispatch) {
  // Declared before the lambda is made, because the lambda refers to the very pointer it is then
  // assigned to.
  ListenerPtr self;
  ListenerPtr victim = recorder("victim");
  int selfCalls = 0;
  self = doing([&](const Event&) {
    ++selfCalls;
    manager.removeEventListener(self);
    manager.removeEventListener(victim);
    // Since this listener removes itself in the same call, it runs once and exactly one "late"
    // recorder is ever added. That is why the second dispatch logs a single "late:e".
    manager.addEventListener("e", recorder("late"));
  });
  manager.addEventListener("e", self);
  manager.addEventListener("e", victim);
  manager.dispatchEvent(Event("e"));
  EXPECT_EQ(selfCalls, 1);
  EXPECT_TRUE(log_.empty());  // the victim was removed before its turn, the late one waits
  manager.dispatchEvent(Event("e"));
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"late:e"}));

  // A platform listener that removes its whole group mid-frame.
  log_.clear();
  // Removal is recursive by default, so "frame.sub" goes together with "frame". The second
  // listener is therefore dropped before its turn in the same frame, and the last removal also
  // ends the subscription, so the second frame logs nothing.
  auto first = doing([&](const Event&) {
    log_.push_back("first");
    manager.removeListenerGroup("frame");
  });
  manager.addVandraGlobalEventListener("enterFrame", first, "frame");
  manager.addVandraGlobalEventListener("enterFrame", recorder("second"), "frame.sub");
  driver().runFrames(2);
  EXPECT_EQ(log_, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(subscribed());
  self.reset();  // breaks the listener's capture of itself
}

// A listener removed and added again during a dispatch counts as both removed and new: it waits for the next
// dispatch, for user and platform events alike.
TEST_F(EventsManagerTest, AListenerRemovedAndAddedAgainWaitsForTheNextDispatch) {
  // The same scenario runs once for each kind of event; the name doubles as the expected log text,
  // "victim:e" or "victim:enterFrame".
  for (const bool platformKind : {false, true}) {
    log_.clear();
    const std::string name = platformKind ? "enterFrame" : "e";
    const auto add = [&](const ListenerPtr& l) {
      if (platformKind) {
        manager.addVandraGlobalEventListener(name, l, "again");
      } else {
        manager.addEventListener(name, l, "again");
      }
    };
    const ListenerPtr victim = recorder("victim");
    // Limits the remove-and-add to the first dispatch. Repeating it would put the victim off again
    // each time, and it would never be logged.
    bool firstCall = true;
    const ListenerPtr reAdder = doing([&](const Event&) {
      if (!firstCall) return;
      firstCall = false;
      manager.removeEventListener(victim);
      add(victim);
    });
    // The order matters: the re-adder has to run before the victim, or the victim would be called
    // in the first dispatch before being removed.
    add(reAdder);
    add(victim);
    const auto dispatch = [&] {
      if (platformKind) {
        driver().runFrames(1);
      } else {
        manager.dispatchEvent(Event(name));
      }
    };
    dispatch();
    EXPECT_TRUE(log_.empty()) << name;
    dispatch();
    EXPECT_EQ(log_, (std::vector<std::string>{"victim:" + name})) << name;
    // Clears both listeners through their common group, so the second round starts without those
    // of the first.
    manager.removeListenerGroup("again");
  }
}

// The singleton outlives a single test and may already hold listeners, so the count is compared
// with its value beforehand. Running the action adds one listener there, which removeAllListeners
// must leave alone: it only prints a message.
TEST_F(EventsManagerTest, TheGlobalManagerKeepsItsListeners) {
  auto& global = GlobalEventsManager::getInstance();
  EXPECT_EQ(&global, &GlobalEventsManager::getInstance());
  const std::size_t before = global.getListenersCount();
  auto action = ActionEnterFrame::create(GeneralFunction<void(double)>::create([](double) {}));
  action->run();
  EXPECT_EQ(global.getListenersCount(), before + 1);
  // Has to exist before the call below, whose only visible effect is the printed line.
  ScopedConsoleCapture console;
  global.removeAllListeners();
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"!!! Metoda removeAllListeners neni ve spravci globalnich "
                                                       "udalosti implementovana. Podrobnosti viz dokumentace."}));
  EXPECT_EQ(global.getListenersCount(), before + 1);
}

}  // namespace
}  // namespace vandrel
