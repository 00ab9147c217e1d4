/*
 * Carries the part shared by all actions: each operation checks the current state and either moves
 * it and returns true, or leaves it alone and returns false, which overrides take as the answer to
 * whether their own effects may follow. Canceling and completing both go through leave, which also
 * takes the action out of the manager. Completion listeners are kept here but called only when a
 * subclass calls completed().
 */
#include "vandrel/core/action/Action.hpp"

#include <utility>
#include <vector>

#include "vandrel/core/action/ActionConsts.hpp"
#include "vandrel/core/action/ActionManager.hpp"

namespace vandrel {

Action::Action(GroupPath groupPath) : groupPath_(std::move(groupPath)), state_(ActionConsts::ActionState_Ready) {}

Action::~Action() = default;

void Action::registerWithManager(const std::shared_ptr<Action>& action) {
  ActionManager::getInstance().addAction(action, action->groupPath_);
}

bool Action::run() {
  if (state_ != ActionConsts::ActionState_Ready) return false;
  state_ = ActionConsts::ActionState_Running;
  return true;
}

bool Action::pause() {
  if (state_ != ActionConsts::ActionState_Running) return false;
  state_ = ActionConsts::ActionState_Paused;
  return true;
}

bool Action::resume() {
  if (state_ != ActionConsts::ActionState_Paused) return false;
  state_ = ActionConsts::ActionState_Running;
  return true;
}

bool Action::stop() {
  if (state_ != ActionConsts::ActionState_Running && state_ != ActionConsts::ActionState_Paused) return false;
  state_ = ActionConsts::ActionState_Ready;
  return true;
}

bool Action::cancel() { return leave(ActionConsts::ActionState_Canceled); }

bool Action::complete() { return leave(ActionConsts::ActionState_Complete); }

bool Action::leave(std::string_view finalState) {
  // A second cancel or complete is refused here, so removeAction is not reached again; it would
  // throw for an action that is no longer held.
  if (state_ == ActionConsts::ActionState_Canceled || state_ == ActionConsts::ActionState_Complete) return false;
  state_ = finalState;
  // The manager may hold the last reference; the action stays alive for the rest of this call.
  const auto self = shared_from_this();
  ActionManager::getInstance().removeAction(self, groupPath_);
  return true;
}

void Action::addOnCompleteListener(const NotificationPtr& listener) {
  if (listener) listeners_.setValue(listener, true);
}

void Action::removeOnCompleteListener(const NotificationPtr& listener) {
  if (listener) listeners_.removeValue(listener);
}

void Action::completed() {
  const auto self = shared_from_this();
  std::vector<NotificationPtr> snapshot;
  // Copied first because a listener may add or remove listeners while it runs; one added during
  // the round is not in the copy and is not called.
  for (const auto& [listener, held] : listeners_.getValues()) snapshot.push_back(listener);
  for (const auto& listener : snapshot) {
    if (listeners_.getValue(listener)) listener->call();
  }
}

}  // namespace vandrel
