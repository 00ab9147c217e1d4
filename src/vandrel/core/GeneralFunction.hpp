#pragma once
// A callable that passes the arguments of each call on, preceded by its context when one is bound.
#include <functional>
#include <memory>
#include <utility>

#include "vandrel/core/Callable.hpp"
#include "vandrel/core/Function.hpp"

namespace vandrel {

template <class Signature>
class GeneralFunction;

template <class R, class... Args>
class GeneralFunction<R(Args...)> final : public Callable<R(Args...)> {
  struct Key {};

 public:
  // An absent function raises.
  template <class F>
  static std::shared_ptr<GeneralFunction> create(F fn) {
    detail::requireFunction(fn);
    return std::make_shared<GeneralFunction>(Key{}, std::function<R(Args...)>(std::move(fn)));
  }
  // The function receives the context, then the call's arguments.
  template <class F, class Context>
  static std::shared_ptr<GeneralFunction> withContext(F fn, Context context) {
    detail::requireFunction(fn);
    return std::make_shared<GeneralFunction>(
        Key{}, std::function<R(Args...)>([fn = std::move(fn), context = std::move(context)](Args... args) -> R {
          return fn(context, std::forward<Args>(args)...);
        }));
  }

  GeneralFunction(Key, std::function<R(Args...)> fn) : fn_(std::move(fn)) {}

  R call(Args... args) const override { return fn_(std::forward<Args>(args)...); }

 private:
  std::function<R(Args...)> fn_;
};

}  // namespace vandrel
