#pragma once
// The one registry of every action, grouped by dotted paths (see GroupPath), so that the actions of one
// screen or dialog can be run, paused, resumed, stopped, cancelled or completed together. An action is held
// from its construction until it is cancelled or completed. A group is created with its first action and
// never deleted.
//
// Its creation hands a suspend hook to the global events manager: on the application's suspend it pauses
// every running action, on resume it resumes those it paused. The events manager forwards system events to
// the hook only while someone listens for the platform's "system" event through it.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vandrel/core/Callable.hpp"
#include "vandrel/core/GroupPath.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel {

class Action;

class ActionManager final {
 public:
  static constexpr std::string_view ACTION_GROUPS_SEPARATOR = ".";

  // The one manager, created on the first call (see FrameworkContext for tests).
  static ActionManager& getInstance();

  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(const std::shared_ptr<Action>& action, const GroupPath& groupPath);
  void removeAction(const std::shared_ptr<Action>& action, const GroupPath& groupPath);

  // An absent path raises; `recursive` takes the subgroups at any depth too. A path no action ever used
  // selects nothing.
  void runActionGroup(const GroupPath& groupPath, bool recursive = true);
  void pauseActionGroup(const GroupPath& groupPath, bool recursive = true);
  void resumeActionGroup(const GroupPath& groupPath, bool recursive = true);
  void stopActionGroup(const GroupPath& groupPath, bool recursive = true);
  void cancelActionGroup(const GroupPath& groupPath, bool recursive = true);
  void completeActionGroup(const GroupPath& groupPath, bool recursive = true);

  void runAllActions();
  void pauseAllActions();
  void resumeAllActions();
  void stopAllActions();
  void cancelAllActions();
  void completeAllActions();

  [[nodiscard]] std::size_t getActionsCount() const { return actions_.getValuesCount(); }

 private:
  using Group = Dictionary<std::shared_ptr<Action>, bool>;
  using Operation = bool (Action::*)();

  void applyToGroups(const GroupPath& groupPath, bool recursive, Operation op);
  void applyToAll(Operation op);
  void onSystemEvent(const Event& event);

  Dictionary<std::shared_ptr<Action>, std::string> actions_;  // action -> its group key
  Dictionary<std::string, std::shared_ptr<Group>> groups_;
  std::vector<std::weak_ptr<Action>> suspended_;
  ListenerPtr systemHook_;
};

}  // namespace vandrel
