#pragma once
// A callable that binds its arguments when it is built and ignores those of the call. With a context, the
// context is passed first (it is the object a method runs on), then the bound arguments.
//
// `Function<R, Ignored...>` is a Callable<R(Ignored...)>: the plain Function<> is a completion listener, and
// Function<void, const Event&> serves where an event listener is expected.
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/contract_error.hpp"
#include "vandrel/core/Callable.hpp"
#include "vandrel/core/Messages.hpp"

namespace vandrel {

namespace detail {
template <class F>
void requireFunction(const F& fn) {
  if constexpr (std::is_constructible_v<bool, const F&>) {
    if (!static_cast<bool>(fn)) throw platform::ContractError(messages::kFuncNil);
  }
}
}  // namespace detail

template <class R = void, class... Ignored>
class Function final : public Callable<R(Ignored...)> {
  struct Key {};

 public:
  // Neither context nor bound arguments: the function receives nothing.
  template <class F>
  static std::shared_ptr<Function> create(F fn) {
    detail::requireFunction(fn);
    return std::make_shared<Function>(Key{}, std::function<R()>(std::move(fn)));
  }
  // The function receives the bound arguments, in order. An absent function raises.
  template <class F, class... Bound>
  static std::shared_ptr<Function> withArguments(F fn, Bound... bound) {
    detail::requireFunction(fn);
    return std::make_shared<Function>(
        Key{}, std::function<R()>([fn = std::move(fn), args = std::make_tuple(std::move(bound)...)]() -> R {
          return std::apply(fn, args);
        }));
  }
  // The function receives the context, then the bound arguments.
  template <class F, class Context, class... Bound>
  static std::shared_ptr<Function> withContext(F fn, Context context, Bound... bound) {
    detail::requireFunction(fn);
    return std::make_shared<Function>(
        Key{}, std::function<R()>(
                   [fn = std::move(fn), args = std::make_tuple(std::move(context), std::move(bound)...)]() -> R {
                     return std::apply(fn, args);
                   }));
  }

  Function(Key, std::function<R()> bound) : bound_(std::move(bound)) {}

  R call(Ignored... /*ignored*/) const override { return bound_(); }

 private:
  std::function<R()> bound_;
};

}  // namespace vandrel
