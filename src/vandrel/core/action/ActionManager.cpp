/*
 * Keeps registered actions in two dictionaries, one from action to group key and one from group
 * key to the group's members, which addAction and removeAction change together. Bulk operations
 * pass a pointer to an Action member function, so the subclass overrides run and each action
 * decides by its state whether to accept. They walk copies, because an operation may cancel,
 * complete or create actions and so change the dictionaries. System events reach the same actions
 * through a hook that the constructor hands to the global events manager.
 */
#include "vandrel/core/action/ActionManager.hpp"

#include "platform/contract_error.hpp"
#include "vandrel/core/FrameworkContext.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/core/RuntimeEvent.hpp"
#include "vandrel/core/action/Action.hpp"
#include "vandrel/core/events/GlobalEventsManager.hpp"

namespace vandrel {

ActionManager& ActionManager::getInstance() { return FrameworkContext::instance().actionManager(); }

ActionManager::ActionManager() {
  systemHook_ = GeneralFunction<void(const Event&)>::create([this](const Event& e) { onSystemEvent(e); });
  GlobalEventsManager::getInstance().setActionManagerSystemListener(systemHook_);
}

ActionManager::~ActionManager() = default;

void ActionManager::addAction(const std::shared_ptr<Action>& action, const GroupPath& groupPath) {
  // Checked before anything is changed, so a duplicate leaves both dictionaries as they were.
  if (actions_.getValue(action)) throw platform::ContractError(messages::kActionAlreadyAdded);
  const std::string key = GroupKeys::keyOf(groupPath);
  std::shared_ptr<Group> group = groups_.getValue(key, nullptr);
  if (!group) {
    group = std::make_shared<Group>();
    groups_.setValue(key, group);
  }
  group->setValue(action, true);
  actions_.setValue(action, key);
}

// Expects the path the action was added with, because the group is looked up from it and not from
// the key in actions_. An emptied group stays and is reused by the next action on that path.
void ActionManager::removeAction(const std::shared_ptr<Action>& action, const GroupPath& groupPath) {
  if (!actions_.getValue(action)) throw platform::ContractError(messages::kActionNotHeld);
  const std::shared_ptr<Group> group = groups_.getValue(GroupKeys::keyOf(groupPath), nullptr);
  if (!group) throw platform::ContractError(messages::actionGroupMissing(groupPath.value_or("")));
  group->removeValue(action);
  actions_.removeValue(action);
}

void ActionManager::applyToGroups(const GroupPath& groupPath, bool recursive, Operation op) {
  if (!groupPath) throw platform::ContractError(messages::kActionGroupPathNil);
  const std::string pathKey = GroupKeys::keyOf(groupPath);
  // Groups are fixed up front but members are read later: an action that a callback adds to a
  // selected group still waiting its turn is included, while one added to a group already handled,
  // or to a new group, is not.
  std::vector<std::shared_ptr<Group>> selected;
  for (const auto& [key, group] : groups_.getValues()) {
    if (GroupKeys::selects(pathKey, key, recursive)) selected.push_back(group);
  }
  for (const auto& group : selected) {
    // The group's members at its turn; callbacks may cancel or add actions meanwhile.
    const std::vector<std::shared_ptr<Action>> snapshot = [&] {
      std::vector<std::shared_ptr<Action>> members;
      for (const auto& [action, held] : group->getValues()) members.push_back(action);
      return members;
    }();
    // The copy keeps the actions alive; one that an earlier callback canceled is still called
    // here, and its final state refuses the operation.
    for (const auto& action : snapshot) ((*action).*op)();
  }
}

void ActionManager::applyToAll(Operation op) {
  // One copy is taken at the start, so actions added during the walk are left out.
  std::vector<std::shared_ptr<Action>> snapshot;
  for (const auto& [action, key] : actions_.getValues()) snapshot.push_back(action);
  for (const auto& action : snapshot) ((*action).*op)();
}

void ActionManager::runActionGroup(const GroupPath& p, bool r) { applyToGroups(p, r, &Action::run); }
void ActionManager::pauseActionGroup(const GroupPath& p, bool r) { applyToGroups(p, r, &Action::pause); }
void ActionManager::resumeActionGroup(const GroupPath& p, bool r) { applyToGroups(p, r, &Action::resume); }
void ActionManager::stopActionGroup(const GroupPath& p, bool r) { applyToGroups(p, r, &Action::stop); }
void ActionManager::cancelActionGroup(const GroupPath& p, bool r) { applyToGroups(p, r, &Action::cancel); }
void ActionManager::completeActionGroup(const GroupPath& p, bool r) { applyToGroups(p, r, &Action::complete); }

void ActionManager::runAllActions() { applyToAll(&Action::run); }
void ActionManager::pauseAllActions() { applyToAll(&Action::pause); }
void ActionManager::resumeAllActions() { applyToAll(&Action::resume); }
void ActionManager::stopAllActions() { applyToAll(&Action::stop); }
void ActionManager::cancelAllActions() { applyToAll(&Action::cancel); }
void ActionManager::completeAllActions() { applyToAll(&Action::complete); }

void ActionManager::onSystemEvent(const Event& event) {
  const auto* runtime = dynamic_cast<const RuntimeEvent*>(&event);
  if (runtime == nullptr) return;
  if (runtime->type == "applicationSuspend") {
    std::vector<std::shared_ptr<Action>> snapshot;
    for (const auto& [action, key] : actions_.getValues()) snapshot.push_back(action);
    for (const auto& action : snapshot) {
      // Only a running action accepts the pause, so one that was paused earlier is not recorded
      // and stays paused after the application resumes.
      if (action->pause()) suspended_.push_back(action);
    }
  } else if (runtime->type == "applicationResume") {
    // Taken out first so that the list is already empty while resume runs other code.
    const auto paused = std::move(suspended_);
    suspended_.clear();
    for (const auto& weak : paused) {
      if (const auto action = weak.lock()) action->resume();
    }
  }
}

}  // namespace vandrel
