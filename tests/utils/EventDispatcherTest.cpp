/*
 * Checks how listeners are registered, called and removed, and which console lines that leaves.
 * The tests build listeners with one helper, register them under an event name and compare the
 * calls recorded after each dispatch. A console capture lives through each test and is declared
 * before the dispatcher. The last test changes the registry, and finally destroys the dispatcher,
 * from inside a dispatch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "utils/EventDispatcher.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {
namespace {

// Wraps a plain body and ignores the event's value. Each call makes a new shared pointer, so a
// test that registers twice or removes must keep and pass the same one.
EventDispatcher::Listener listener(std::function<void()> body) {
  return std::make_shared<const std::function<void(const std::any&)>>([body](const std::any&) { body(); });
}

TEST(EventDispatcher, ConsoleLinesForEveryRegistrationAndDispatch) {
  vandrel::ScopedConsoleCapture console;
  EventDispatcher d;
  int calls = 0;
  const auto l = listener([&] { ++calls; });
  const platform::Handle first = d.addEventListener("stars_changed", l);
  // The same listener under the same name is not added again: its handle is inactive and the later
  // dispatch calls it once, yet the attempt still writes its console line.
  const platform::Handle second = d.addEventListener("stars_changed", l);
  EXPECT_TRUE(first.active());
  EXPECT_FALSE(second.active());
  d.dispatchEvent("stars_changed");
  d.dispatchEvent("nobody");
  // Removal writes no line, which is why five lines stand for six calls.
  d.removeEventListener("stars_changed", l);
  d.dispatchEvent("stars_changed");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"event dispatcher:add event listener\tstars_changed",
                                                       "event dispatcher:add event listener\tstars_changed",
                                                       "event dispatcher:dispatch event\tstars_changed",
                                                       "event dispatcher:dispatch event\tnobody",
                                                       "event dispatcher:dispatch event\tstars_changed"}));
}

TEST(EventDispatcher, HandleRemovesOnlyItsOwnRegistration) {
  vandrel::ScopedConsoleCapture console;
  EventDispatcher d;
  int calls = 0;
  const auto l = listener([&] { ++calls; });
  platform::Handle old = d.addEventListener("e", l);
  d.removeEventListener("e", l);
  // The same name and listener as before, so a handle that cancelled by these alone would take
  // this registration away and leave calls at 0.
  const platform::Handle current = d.addEventListener("e", l);
  old.cancel();  // the first registration is gone already; the second stays
  d.dispatchEvent("e");
  EXPECT_EQ(calls, 1);
}

// Dispatch walks a snapshot: a listener that removes itself or one not yet called does no harm, the removed
// one is skipped, and one added during the walk waits for the next dispatch.
TEST(EventDispatcher, ListenersThatChangeTheRegistryDuringADispatch) {
  vandrel::ScopedConsoleCapture console;
  auto d = std::make_unique<EventDispatcher>();
  std::vector<std::string> calls;
  // Declared ahead of the listeners' bodies, which capture them by reference and use them only
  // once a dispatch runs.
  platform::Handle selfHandle, otherHandle, lateHandle;
  EventDispatcher::Listener self, other, late, adder;
  self = listener([&] {
    calls.push_back("self");
    selfHandle.cancel();
    otherHandle.cancel();
  });
  other = listener([&] { calls.push_back("other"); });
  late = listener([&] { calls.push_back("late"); });
  adder = listener([&] {
    calls.push_back("adder");
    // The handle is empty only the first time, so late is registered once although adder runs in
    // both dispatches.
    if (!lateHandle) lateHandle = d->addEventListener("e", late);
  });
  selfHandle = d->addEventListener("e", self);
  otherHandle = d->addEventListener("e", other);
  const platform::Handle adderHandle = d->addEventListener("e", adder);
  d->dispatchEvent("e");
  d->dispatchEvent("e");
  // The first dispatch calls self, skips the cancelled other and calls adder; the second calls
  // adder, then late.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "adder", "adder", "late"}));

  // A listener may even destroy the dispatcher it is called from.
  auto killer = listener([&] { d.reset(); });
  // This handle, like adderHandle and lateHandle, outlives the dispatcher, which the listener
  // destroys.
  const platform::Handle killerHandle = d->addEventListener("bye", killer);
  d->dispatchEvent("bye");
  EXPECT_FALSE(d);
}

}  // namespace
}  // namespace game
