/*
 * Checks the two callable wrappers and how the events manager tells them apart. Function fixes its
 * arguments at creation and ignores those passed to call, while GeneralFunction hands the call's
 * arguments on, after a bound context if there is one. The lambdas log each invocation as text, so
 * order and arguments are compared together.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/contract_error.hpp"
#include "vandrel/core/Event.hpp"
#include "vandrel/core/Function.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/events/EventsManager.hpp"

namespace vandrel {
namespace {

struct Recorder {
  std::vector<std::string> calls;
};

TEST(Function, BindsContextAndArgumentsAndIgnoresThoseOfTheCall) {
  Recorder r;
  // The lambda takes no parameters although call takes two ints; the wrapped function need only
  // accept what was bound.
  auto none = Function<int, int, int>::create([&r] {
    r.calls.push_back("f()");
    return 7;
  });
  auto args = Function<int, int, int>::withArguments(
      [&r](int a, int b) {
        r.calls.push_back("f(" + std::to_string(a) + "," + std::to_string(b) + ")");
        return a + b;
      },
      1, 2);
  auto context = Function<int, int, int>::withContext(
      [&r](const std::string& c) {
        r.calls.push_back("f(" + c + ")");
        return 0;
      },
      std::string("c"));
  // The context comes first, followed by the bound arguments in their order.
  auto both = Function<int, int, int>::withContext(
      [&r](const std::string& c, int a, int b) {
        r.calls.push_back("f(" + c + "," + std::to_string(a) + "," + std::to_string(b) + ")");
        return a * b;
      },
      std::string("c"), 1, 2);

  EXPECT_EQ(none->call(5, 6), 7);
  // 1 + 2 from the bound values, not 5 + 6 from the call.
  EXPECT_EQ(args->call(5, 6), 3);
  EXPECT_EQ(context->call(5, 6), 0);
  EXPECT_EQ(both->call(9, 9), 2);
  // Bound values are not used up: a second call with other arguments gives the same result.
  EXPECT_EQ(both->call(0, 0), 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"f()", "f(1,2)", "f(c)", "f(c,1,2)", "f(c,1,2)"}));
}

TEST(GeneralFunction, PassesTheCallsArgumentsAfterTheContext) {
  std::vector<std::string> calls;
  auto plain = GeneralFunction<std::string(const std::string&)>::create([&](const std::string& e) {
    calls.push_back("f(" + e + ")");
    return e + "!";
  });
  auto bound = GeneralFunction<std::string(const std::string&)>::withContext(
      [&](const std::string& c, const std::string& e) {
        calls.push_back("f(" + c + "," + e + ")");
        return c + e;
      },
      std::string("c"));
  auto noArgs =
      GeneralFunction<void()>::withContext([&](int c) { calls.push_back("f(" + std::to_string(c) + ")"); }, 4);
  // Several results come back as one tuple.
  auto pair = GeneralFunction<std::tuple<int, int>(int)>::create([](int x) { return std::make_tuple(x, x * 2); });

  EXPECT_EQ(plain->call("e"), "e!");
  EXPECT_EQ(bound->call("e"), "ce");
  noArgs->call();
  EXPECT_EQ(pair->call(3), std::make_tuple(3, 6));
  EXPECT_EQ(calls, (std::vector<std::string>{"f(e)", "f(c,e)", "f(4)"}));
}

// The error comes at creation, not at the first call, whether the absent function is an empty
// std::function or a null pointer.
TEST(Function, AnAbsentFunctionRaises) {
  std::function<void()> empty;
  void (*nullFn)() = nullptr;
  EXPECT_THROW(
      {
        try {
          Function<>::create(empty);
        } catch (const platform::ContractError& e) {
          EXPECT_STREQ(e.what(), "Paremetr \"func\" nesmi byt nil.");
          // Thrown on so that the enclosing EXPECT_THROW sees the exception after its message has
          // been compared.
          throw;
        }
      },
      platform::ContractError);
  EXPECT_THROW(Function<>::withArguments(nullFn), platform::ContractError);
  EXPECT_THROW(GeneralFunction<void(int)>::create(std::function<void(int)>()), platform::ContractError);
  // The wrapped function has one parameter more than the signature, for the context.
  EXPECT_THROW(GeneralFunction<void(int)>::withContext(std::function<void(int, int)>(), 1),
               platform::ContractError);
}

TEST(Function, TwoCallablesOverOneFunctionAreTwoListeners) {
  EventsManager manager;
  int calls = 0;
  auto fn = [&calls](const Event&) { ++calls; };
  // Both wrappers hold copies of fn, but the copies count in the same variable, so one event
  // raises it to 2.
  auto a = GeneralFunction<void(const Event&)>::create(fn);
  auto b = GeneralFunction<void(const Event&)>::create(fn);
  manager.addEventListener("done", a);
  manager.addEventListener("done", b);
  EXPECT_THROW(manager.addEventListener("done", a), platform::ContractError);  // one registration per object
  manager.dispatchEvent(Event("done"));
  EXPECT_EQ(calls, 2);
  // The refused registration has neither replaced nor dropped the first one.
  EXPECT_EQ(manager.getListenersCount(), 2U);
}

}  // namespace
}  // namespace vandrel
