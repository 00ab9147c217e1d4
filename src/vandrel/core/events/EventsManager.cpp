/*
 * Files listeners under text keys and calls them for user events and platform events. Both kinds
 * register through add, which records each listener by event, by group and with a serial number;
 * these registries must change together. dispatchEvent and the platform's shared handler both end
 * in dispatchToKey, which finds the listeners by key. Removals go through unregister, which drops
 * a registry once it is empty, and other methods read a missing registry as no listeners left.
 */
#include "vandrel/core/events/EventsManager.hpp"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/contract_error.hpp"
#include "vandrel/core/Event.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/core/PlatformEvents.hpp"
#include "vandrel/core/RuntimeEvent.hpp"

namespace vandrel {

namespace {

const std::string kSystemEventName = "system";

// The prefix keeps the two kinds apart for one name: "tap" becomes "usertap" or "vandratap".
// Neither prefix begins the other, so starts_with can tell the kind from a key.
std::string eventKey(std::string_view prefix, const std::string& name) { return std::string(prefix) + name; }

std::vector<ListenerPtr> membersOf(const Dictionary<ListenerPtr, bool>& registry) {
  std::vector<ListenerPtr> members;
  members.reserve(registry.getValuesCount());
  for (const auto& [listener, held] : registry.getValues()) members.push_back(listener);
  return members;
}

}  // namespace

EventsManager::EventsManager() : self_(std::make_shared<EventsManager*>(this)) {}

// The slot is cleared as well as released: a handler still running further up the stack may hold
// it locked, so a nested platform event could lock it too, and only the null shows that the
// manager is gone.
EventsManager::~EventsManager() { *self_ = nullptr; }

void EventsManager::addEventListener(const std::optional<std::string>& eventName, const ListenerPtr& listener,
                                     const GroupPath& groupPath) {
  add(EVENT_TYPE_PREFIX_USER, eventName, listener, groupPath);
}

void EventsManager::addVandraGlobalEventListener(const std::optional<std::string>& eventName,
                                                 const ListenerPtr& listener, const GroupPath& groupPath) {
  add(EVENT_TYPE_PREFIX_VANDRA, eventName, listener, groupPath);
  // The first listener of its key subscribes the platform event (once, see the class comment).
  const auto registry = events_.getValue(eventKey(EVENT_TYPE_PREFIX_VANDRA, *eventName), nullptr);
  if (registry && registry->getValuesCount() == 1) subscribePlatform(*eventName);
}

void EventsManager::add(std::string_view prefix, const std::optional<std::string>& eventName,
                        const ListenerPtr& listener, const GroupPath& groupPath) {
  // All checks come before the first change, so a call that raises here leaves the registries as
  // they were.
  if (prefix != EVENT_TYPE_PREFIX_USER && prefix != EVENT_TYPE_PREFIX_VANDRA) {
    throw platform::ContractError(messages::valueNotSupported(prefix));
  }
  if (!eventName) throw platform::ContractError(messages::kEventNameNil);
  if (!listener) throw platform::ContractError(messages::kListenerNil);
  if (groupPath && groupPath->empty()) throw platform::ContractError(messages::kListenerGroupPathEmpty);
  if (eventKeyOf_.getValue(listener)) throw platform::ContractError(messages::kListenerAlreadyRegistered);

  const std::string key = eventKey(prefix, *eventName);
  const std::string groupKey = GroupKeys::keyOf(groupPath);
  auto byEvent = events_.getValue(key, nullptr);
  if (!byEvent) {
    byEvent = std::make_shared<Registry>();
    events_.setValue(key, byEvent);
  }
  auto group = groups_.getValue(groupKey, nullptr);
  if (!group) {
    group = std::make_shared<Registry>();
    groups_.setValue(groupKey, group);
  }
  eventKeyOf_.setValue(listener, key);
  groupKeyOf_.setValue(listener, groupKey);
  // Serials start at 1, which leaves 0 to mean "not registered" in dispatchToKey.
  registrationOf_.setValue(listener, ++registrations_);
  byEvent->setValue(listener, true);
  group->setValue(listener, true);
}

// Only stores the hook and subscribes nothing: dispatchToKey calls it, so it hears system events
// while the platform's "system" event is subscribed. A null listener clears it.
void EventsManager::setActionManagerSystemListener(const ListenerPtr& listener) { systemListener_ = listener; }

// The caller must have found the listener in eventKeyOf_ first. The checks precede the removals,
// so a contract error changes nothing.
std::string EventsManager::unregister(const ListenerPtr& listener) {
  const std::string key = eventKeyOf_.getValue(listener, std::string());
  const std::string groupKey = groupKeyOf_.getValue(listener, std::string());
  const auto byEvent = events_.getValue(key, nullptr);
  if (!byEvent || !byEvent->getValue(listener)) throw platform::ContractError(messages::listenerNotOnEvent(key));
  const auto group = groups_.getValue(groupKey, nullptr);
  const std::string path = groupKey.substr(GROUP_PATH_KEY_PREFIX.size());
  if (!group) throw platform::ContractError(messages::listenerGroupMissing(path));
  if (!group->getValue(listener)) throw platform::ContractError(messages::groupLacksListener(path));

  byEvent->removeValue(listener);
  // Empty registries go at once: removeVandraGlobalEventListener takes a missing event key as the
  // sign to unsubscribe, and removeListenerGroup takes a missing group key as an unknown group.
  if (byEvent->isEmpty()) events_.removeValue(key);
  group->removeValue(listener);
  if (group->isEmpty()) groups_.removeValue(groupKey);
  eventKeyOf_.removeValue(listener);
  groupKeyOf_.removeValue(listener);
  registrationOf_.removeValue(listener);
  return key;
}

void EventsManager::removeEventListener(const ListenerPtr& listener) {
  if (!listener || !eventKeyOf_.getValue(listener)) return;
  unregister(listener);
}

void EventsManager::removeVandraGlobalEventListener(const ListenerPtr& listener) {
  if (!listener || !eventKeyOf_.getValue(listener)) return;
  const std::string key = unregister(listener);
  std::string name;
  if (key.starts_with(EVENT_TYPE_PREFIX_VANDRA)) {
    name = key.substr(EVENT_TYPE_PREFIX_VANDRA.size());
  } else if (key.starts_with(EVENT_TYPE_PREFIX_USER)) {
    name = key.substr(EVENT_TYPE_PREFIX_USER.size());
  } else {
    throw platform::ContractError(messages::kNoSupportedPrefix);
  }
  // The platform key is tested even for a user listener: removing one from "usertap" also drops a
  // "tap" subscription that removeEventListener left behind, provided "vandratap" has no
  // listeners.
  if (!events_.getValue(eventKey(EVENT_TYPE_PREFIX_VANDRA, name))) subscriptions_.erase(name);
}

bool EventsManager::isEventListenerAdded(const ListenerPtr& listener) const {
  return listener && eventKeyOf_.getValue(listener).has_value();
}

bool EventsManager::isVandraGlobalEventListenerAdded(const ListenerPtr& listener) const {
  return isEventListenerAdded(listener);
}

// The recorded key picks the removal, so clearing a group also ends the platform subscriptions
// whose last listeners go with it.
void EventsManager::removeByKind(const ListenerPtr& listener) {
  const auto key = eventKeyOf_.getValue(listener);
  if (!key) return;  // removed by an earlier removal of this walk
  if (key->starts_with(EVENT_TYPE_PREFIX_VANDRA)) {
    removeVandraGlobalEventListener(listener);
  } else if (key->starts_with(EVENT_TYPE_PREFIX_USER)) {
    removeEventListener(listener);
  } else {
    throw platform::ContractError(messages::kNoSupportedPrefix);
  }
}

void EventsManager::removeSelected(const std::string& pathKey, bool recursive) {
  // Removals erase emptied groups from groups_, so the groups are chosen before the walk; the
  // shared pointers keep each registry alive until its members are done.
  std::vector<std::shared_ptr<Registry>> selected;
  for (const auto& [key, group] : groups_.getValues()) {
    if (GroupKeys::selects(pathKey, key, recursive)) selected.push_back(group);
  }
  for (const auto& group : selected) {
    for (const auto& listener : membersOf(*group)) removeByKind(listener);
  }
}

void EventsManager::removeListenerGroup(const GroupPath& groupPath, bool recursive) {
  if (!groupPath) throw platform::ContractError(messages::kListenerGroupPathNil);
  if (groupPath->empty()) throw platform::ContractError(messages::kListenerGroupPathEmpty);
  const std::string pathKey = GroupKeys::keyOf(groupPath);
  if (!recursive && !groups_.getValue(pathKey))
    throw platform::ContractError(messages::listenerGroupMissing(*groupPath));
  removeSelected(pathKey, recursive);
}

void EventsManager::removeAllListeners() { removeEveryListener(); }

// Not virtual, so a subclass that overrides removeAllListeners still has the real removal. The
// listeners are copied first because each removal erases from eventKeyOf_. The system hook is not
// recorded there and stays.
void EventsManager::removeEveryListener() {
  std::vector<ListenerPtr> all;
  for (const auto& [listener, key] : eventKeyOf_.getValues()) all.push_back(listener);
  for (const auto& listener : all) removeByKind(listener);
}

void EventsManager::dispatchEvent(const Event& event) {
  dispatchToKey(eventKey(EVENT_TYPE_PREFIX_USER, event.name), event);
}

void EventsManager::dispatchToKey(const std::string& key, const Event& event) {
  if (key == eventKey(EVENT_TYPE_PREFIX_VANDRA, kSystemEventName) && systemListener_) {
    // The hook runs even when the event has no registered listeners. The local copy stays in use
    // if the hook replaces itself during the call.
    const ListenerPtr hook = systemListener_;
    hook->call(event);
  }
  const auto registry = events_.getValue(key, nullptr);
  if (!registry) return;
  // With A, B and C under serials 1, 2 and 3: if A removes B, the lookup below gives 0, and if A
  // also adds B again, it gives 4. Neither equals 2, so B is skipped and C is still called.
  std::vector<std::pair<ListenerPtr, std::uint64_t>> snapshot;
  snapshot.reserve(registry->getValuesCount());
  for (const auto& listener : membersOf(*registry)) {
    snapshot.emplace_back(listener, registrationOf_.getValue(listener, 0));
  }
  for (const auto& [listener, registration] : snapshot) {
    // Skipped when an earlier listener removed it during this dispatch, whether or not it was added again.
    if (registrationOf_.getValue(listener, 0) == registration) listener->call(event);
  }
}

void EventsManager::subscribePlatform(const std::string& eventName) {
  if (subscriptions_.contains(eventName)) return;
  subscriptions_.emplace(eventName,
                         PlatformEvents::subscribe(eventName, [self = std::weak_ptr<EventsManager*>(self_),
                                                               eventName](const RuntimeEvent& event) {
                           const auto manager = self.lock();
                           if (!manager || *manager == nullptr) return;
                           (*manager)->dispatchToKey(eventKey(EVENT_TYPE_PREFIX_VANDRA, eventName), event);
                         }));
}

}  // namespace vandrel
