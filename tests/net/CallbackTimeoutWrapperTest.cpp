/*
 * Tests a wrapper that lets a callback and a time limit compete. callExecuted() starts the limit,
 * the function from getWrappedCallback() passes calls on, and whichever comes first shuts out the
 * other, while cancel() or destruction shuts out both. Time moves only when the headless driver
 * runs frames, so the limits can be checked to the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/CallbackTimeoutWrapper.hpp"
#include "support/headless_driver.hpp"

namespace {

using Wrapper = game::CallbackTimeoutWrapper<int>;

struct Recorded {
  std::vector<int> calls;
  int timeouts = 0;
};

// Both lambdas hold a reference to the record, so it must outlive the wrapper; the tests declare
// it first for that reason.
std::unique_ptr<Wrapper> makeWrapper(Recorded& r, double limit = 1000) {
  return std::make_unique<Wrapper>([&r](int v) { r.calls.push_back(v); }, [&r] { ++r.timeouts; }, limit);
}

TEST(CallbackTimeoutWrapper, CallsBeforeTheLimitPassEveryTimeAndTheTimeoutNeverRuns) {
  testsupport::HeadlessDriver driver;
  Recorded r;
  auto wrapper = makeWrapper(r);
  auto guarded = wrapper->getWrappedCallback();
  wrapper->callExecuted();
  driver.runFor(500);
  guarded(1);
  guarded(2);
  // Runs well past the 1000 ms limit, which shows that the first guarded call ended the wait for
  // good.
  driver.runFor(2000);
  EXPECT_EQ(r.calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.timeouts, 0);
  EXPECT_FALSE(wrapper->isCancelled());
}

TEST(CallbackTimeoutWrapper, TheLimitPassingFirstRunsTheTimeoutOnceAndBlocksLaterCalls) {
  testsupport::HeadlessDriver driver;
  Recorded r;
  auto wrapper = makeWrapper(r);
  auto guarded = wrapper->getWrappedCallback();
  wrapper->callExecuted();
  // One frame short of the limit, at 60 frames per second, to pin down the exact frame on which
  // the timeout runs.
  driver.runFrames(59);  // 983 ms
  EXPECT_EQ(r.timeouts, 0);
  driver.runFrames(1);  // 1000 ms
  EXPECT_EQ(r.timeouts, 1);
  guarded(3);
  driver.runFor(2000);
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(r.timeouts, 1);
}

TEST(CallbackTimeoutWrapper, CancelBeforeEitherStopsBoth) {
  testsupport::HeadlessDriver driver;
  Recorded r;
  auto wrapper = makeWrapper(r);
  auto guarded = wrapper->getWrappedCallback();
  wrapper->callExecuted();
  wrapper->cancel();
  guarded(4);
  driver.runFor(2000);
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(r.timeouts, 0);
}

TEST(CallbackTimeoutWrapper, ASecondCallExecutedRestartsTheLimitInsteadOfRunningTwoTimers) {
  testsupport::HeadlessDriver driver;
  Recorded r;
  auto wrapper = makeWrapper(r);
  wrapper->callExecuted();
  driver.runFor(600);
  // Restarting at 600 ms moves the limit to 1600 ms. The checks fall at 1200 ms, with no timeout
  // yet, and at 1700 ms, with exactly one.
  wrapper->callExecuted();
  driver.runFor(600);  // the first limit would have passed here
  EXPECT_EQ(r.timeouts, 0);
  driver.runFor(500);
  EXPECT_EQ(r.timeouts, 1);
}

TEST(CallbackTimeoutWrapper, TheDestructorCancelsAndAKeptGuardedFunctionStaysSafe) {
  testsupport::HeadlessDriver driver;
  Recorded r;
  auto wrapper = makeWrapper(r);
  auto guarded = wrapper->getWrappedCallback();
  wrapper->callExecuted();
  wrapper.reset();
  // The guarded function outlives its wrapper here and has to turn into a call without effect.
  guarded(5);
  driver.runFor(2000);
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(r.timeouts, 0);
}

TEST(CallbackTimeoutWrapper, DefaultsAndAbsentCallbacks) {
  testsupport::HeadlessDriver driver;
  // Built without arguments, so the default limit applies: 900 frames at 60 per second are 15
  // seconds.
  game::CallbackTimeoutWrapper<> wrapper;
  wrapper.executeCallback();  // no callback: nothing happens
  wrapper.callExecuted();
  driver.runFrames(899);  // 14 983 ms
  EXPECT_TRUE(wrapper.isWaiting());
  driver.runFrames(1);                 // 15 000 ms
  EXPECT_TRUE(wrapper.isCancelled());  // no timeout callback: only the state changes
}

}  // namespace
