#pragma once
// The operations of an action. Each state change returns true, or false when the action refuses it (and
// then nothing changes).
#include <string_view>

#include "vandrel/core/Callable.hpp"

namespace vandrel {

class IActionManage {
 public:
  virtual ~IActionManage() = default;
  virtual bool run() = 0;
  virtual bool pause() = 0;
  virtual bool resume() = 0;
  virtual bool stop() = 0;
  virtual bool cancel() = 0;
  virtual bool complete() = 0;
  [[nodiscard]] virtual std::string_view getState() const = 0;
  virtual void addOnCompleteListener(const NotificationPtr& listener) = 0;
  virtual void removeOnCompleteListener(const NotificationPtr& listener) = 0;

 protected:
  IActionManage() = default;
};

}  // namespace vandrel
