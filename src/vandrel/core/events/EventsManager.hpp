#pragma once
// A registry of listeners for user events, which the program dispatches by name, and for the platform's
// runtime events ("enterFrame", "system", "memoryWarning", "key", "touch", "tap"), grouped by dotted paths
// (see GroupPath) so that a component's listeners can be removed together.
//
// A listener object is registered at most once, for one event of one kind, in one group; listeners are held
// by identity. For each platform event name that has listeners the manager subscribes one shared handler to
// the platform, once: it stays subscribed when removeEventListener takes the last listener of the name, and
// a later listener of that name reuses it, so each platform event reaches a listener once. Dispatch walks a
// snapshot: a listener removed during it before its turn is skipped, one added is left for the next dispatch,
// and one removed and added again is both, so it is not called either.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/handle.hpp"
#include "vandrel/core/Callable.hpp"
#include "vandrel/core/GroupPath.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel {

class Event;

class EventsManager {
 public:
  static constexpr std::string_view LISTENERS_GROUPS_SEPARATOR = ".";
  static constexpr std::string_view GROUP_PATH_KEY_PREFIX = "key";
  static constexpr std::string_view EventType_User = "user";
  static constexpr std::string_view EventType_Vandra = "vandra";
  static constexpr std::string_view EVENT_TYPE_PREFIX_USER = "user";
  static constexpr std::string_view EVENT_TYPE_PREFIX_VANDRA = "vandra";

  EventsManager();
  virtual ~EventsManager();
  EventsManager(const EventsManager&) = delete;
  EventsManager& operator=(const EventsManager&) = delete;

  // Raise, in this order: an absent name, an absent listener, the empty path, a listener registered already.
  void addEventListener(const std::optional<std::string>& eventName, const ListenerPtr& listener,
                        const GroupPath& groupPath = std::nullopt);
  void addVandraGlobalEventListener(const std::optional<std::string>& eventName, const ListenerPtr& listener,
                                    const GroupPath& groupPath = std::nullopt);
  // The one callable that hears the platform's system events before the listeners; replaces an earlier one.
  void setActionManagerSystemListener(const ListenerPtr& listener);

  // Unregisters a listener of either kind; an unknown or absent one is left alone. Never unsubscribes.
  void removeEventListener(const ListenerPtr& listener);
  // Unregisters a listener of either kind and unsubscribes the platform event of its name when that was its
  // last listener.
  void removeVandraGlobalEventListener(const ListenerPtr& listener);
  [[nodiscard]] bool isEventListenerAdded(const ListenerPtr& listener) const;
  [[nodiscard]] bool isVandraGlobalEventListenerAdded(const ListenerPtr& listener) const;

  // Removes every listener of the selected groups, each by the removal of its kind. Without recursion the
  // group must exist.
  void removeListenerGroup(const GroupPath& groupPath, bool recursive = true);
  virtual void removeAllListeners();

  // Calls every listener of the user event of the event's name.
  void dispatchEvent(const Event& event);
  [[nodiscard]] std::size_t getListenersCount() const { return eventKeyOf_.getValuesCount(); }

 protected:
  void removeEveryListener();

 private:
  using Registry = Dictionary<ListenerPtr, bool>;

  void add(std::string_view prefix, const std::optional<std::string>& eventName, const ListenerPtr& listener,
           const GroupPath& groupPath);
  // Removes the listener from all four registries; returns its event key.
  std::string unregister(const ListenerPtr& listener);
  void removeByKind(const ListenerPtr& listener);
  void dispatchToKey(const std::string& eventKey, const Event& event);
  void subscribePlatform(const std::string& eventName);
  void removeSelected(const std::string& pathKey, bool recursive);

  Dictionary<ListenerPtr, std::string> eventKeyOf_;
  Dictionary<ListenerPtr, std::string> groupKeyOf_;
  // Each registration's serial number, so a dispatch tells a listener it started with from the same object
  // registered anew.
  Dictionary<ListenerPtr, std::uint64_t> registrationOf_;
  std::uint64_t registrations_ = 0;
  Dictionary<std::string, std::shared_ptr<Registry>> groups_;
  Dictionary<std::string, std::shared_ptr<Registry>> events_;
  ListenerPtr systemListener_;
  std::map<std::string, platform::Handle> subscriptions_;  // platform event name -> the shared handler
  // Lets the platform's handler find the manager, and notice when it is gone.
  std::shared_ptr<EventsManager*> self_;
};

}  // namespace vandrel
