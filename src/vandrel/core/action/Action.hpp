#pragma once
// The base of every action: the state machine and the completion listeners.
//
//   run       ready            -> running
//   pause     running          -> paused
//   resume    paused           -> running
//   stop      running, paused  -> ready
//   cancel    ready, running, paused -> canceled  (leaves the action manager)
//   complete  ready, running, paused -> complete  (leaves the action manager)
//
// Canceled and complete are final. Concrete actions decorate these operations: each override calls the base
// first and returns false at once when the base refuses. The base `complete` does not notify; each concrete
// action calls completed() at the end of its own complete.
//
// An action is built by its class's `create`, which registers it with the action manager under its group
// path; the manager holds it until it is cancelled or completed.
#include <memory>
#include <string_view>

#include "vandrel/core/Callable.hpp"
#include "vandrel/core/GroupPath.hpp"
#include "vandrel/core/action/IActionManage.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel {

class Action : public IActionManage, public std::enable_shared_from_this<Action> {
 public:
  ~Action() override;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  bool run() override;
  bool pause() override;
  bool resume() override;
  bool stop() override;
  bool cancel() override;
  bool complete() override;
  [[nodiscard]] std::string_view getState() const override { return state_; }
  // A listener added twice is held once; removing one that is not held does nothing.
  void addOnCompleteListener(const NotificationPtr& listener) override;
  void removeOnCompleteListener(const NotificationPtr& listener) override;

  [[nodiscard]] const GroupPath& groupPath() const { return groupPath_; }

 protected:
  explicit Action(GroupPath groupPath);
  // Calls every completion listener with no arguments (a listener removed by an earlier one is skipped).
  void completed();
  // Registers a freshly made action with the action manager under its path; `create` of every concrete
  // action ends with it.
  template <class T>
  static std::shared_ptr<T> registered(std::shared_ptr<T> action) {
    registerWithManager(action);
    return action;
  }

 private:
  static void registerWithManager(const std::shared_ptr<Action>& action);
  bool leave(std::string_view finalState);

  GroupPath groupPath_;
  std::string_view state_;
  Dictionary<NotificationPtr, bool> listeners_;
};

}  // namespace vandrel
