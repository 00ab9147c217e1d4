/*
 * Pins how registrations behave when callbacks change them in the middle of a dispatch. A list
 * calls its listeners oldest first, while a consumer list goes newest first and stops once one
 * returns true. Both hand out handles that end a registration when cancelled, and the registry
 * adds look-up by key and a hook for cancelling. The tests log the calls and compare the whole
 * log, so a missing, extra or misplaced call shows up.
 */
#include "platform/listener_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/contract_error.hpp"

namespace platform {
namespace {

using Log = std::vector<std::string>;

TEST(ListenerList, CallsAllInRegistrationOrderOverASnapshot) {
  ListenerList<void(int)> list;
  Log log;
  // Declared ahead of the callbacks, which capture them by reference and cancel or fill them while
  // the list is being walked.
  Handle a, b, c, added;
  a = list.add([&](int v) {
    log.push_back("a" + std::to_string(v));
    c.cancel();                                                             // not yet called: skipped
    if (!added) added = list.add([&](int) { log.emplace_back("added"); });  // waits for the next dispatch
  });
  b = list.add([&](int) {
    log.emplace_back("b");
    b.cancel();  // itself: this call finishes
  });
  c = list.add([&](int) { log.emplace_back("c"); });
  list.dispatch(1);
  EXPECT_EQ(log, (Log{"a1", "b"}));
  log.clear();
  list.dispatch(2);
  EXPECT_EQ(log, (Log{"a2", "added"}));
  // Left are the first listener and the one added during dispatch 1. The other two were cancelled.
  EXPECT_EQ(list.size(), 2u);
  a = Handle();  // dropping the handle removes
  EXPECT_EQ(list.size(), 1u);
  EXPECT_THROW((void)list.add(nullptr), ContractError);
}

TEST(ConsumerList, NewestFirstStopsAtTheFirstConsumer) {
  ConsumerList<bool(const std::string&)> list;
  Log log;
  Handle older = list.add([&](const std::string& e) {
    log.push_back("older:" + e);
    return true;
  });
  Handle newer = list.add([&](const std::string&) {
    log.emplace_back("newer");
    // Returning false passes the event on to the next older listener.
    return false;
  });
  EXPECT_TRUE(list.dispatch("x"));
  EXPECT_EQ(log, (Log{"newer", "older:x"}));
  older.cancel();
  log.clear();
  // With the only consumer gone, the walk reaches its end and reports that nobody took the event.
  EXPECT_FALSE(list.dispatch("y"));
  EXPECT_EQ(log, (Log{"newer"}));
}

TEST(ListenerList, DestroyingTheListDuringADispatchIsSafe) {
  auto list = std::make_unique<ListenerList<void()>>();
  Log log;
  Handle first = list->add([&] {
    log.emplace_back("first");
    list.reset();  // the owner goes away mid-walk
  });
  Handle second = list->add([&] { log.emplace_back("second"); });
  // The walk must not touch the list after the first callback returns, and the second listener is
  // never called.
  list->dispatch();
  EXPECT_EQ(log, (Log{"first"}));
  EXPECT_FALSE(first.active());  // the registrations ended with the list
  EXPECT_FALSE(second.active());
  second.cancel();  // and cancelling them now does nothing
}

TEST(Registry, KeysEndingsAndCancelHooks) {
  Registry<int> registry;
  int key = 0;
  int cancelled = 0;
  // The key is just an address to look the entry up by; the value 7 is stored apart from it. The
  // next entry has no key and is found through its handle.
  Handle keyed = registry.add(7, &key);
  Handle hooked = registry.add(8, nullptr, [&](int& v) { cancelled = v; });
  EXPECT_TRUE(registry.contains(&key));
  EXPECT_EQ(registry.find(hooked)->value, 8);
  EXPECT_TRUE(registry.remove(&key));
  EXPECT_FALSE(registry.remove(&key));
  EXPECT_FALSE(keyed.active());  // ended by the registry: its handle is inactive, no hook runs
  registry.end(*registry.find(hooked));
  // Ending an entry from the registry's side skips the hook. Only cancelling through the handle,
  // as below, runs it with the stored value.
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(registry.find(hooked), nullptr);

  Handle again = registry.add(9, nullptr, [&](int& v) { cancelled = v; });
  again.cancel();
  EXPECT_EQ(cancelled, 9);
  EXPECT_TRUE(registry.empty());
}

}  // namespace
}  // namespace platform
