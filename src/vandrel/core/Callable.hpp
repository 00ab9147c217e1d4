#pragma once
// Callable objects: the one operation `call`. The framework holds every listener and callback as a
// std::shared_ptr to one and compares them by address, so two callables over the same function are two
// listeners and one callable added twice to a registry is one entry.
#include <memory>

namespace vandrel {

template <class Signature>
class Callable;

template <class R, class... Args>
class Callable<R(Args...)> {
 public:
  virtual ~Callable() = default;
  virtual R call(Args... args) const = 0;

 protected:
  Callable() = default;
};

class Event;

// Completion and notification listeners: called with no arguments.
using Notification = Callable<void()>;
using NotificationPtr = std::shared_ptr<const Notification>;
// Event listeners: called with the event record.
using Listener = Callable<void(const Event&)>;
using ListenerPtr = std::shared_ptr<const Listener>;

}  // namespace vandrel
