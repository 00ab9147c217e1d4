#include "utils/EventDispatcher.hpp"

#include <map>

#include "platform/listener_list.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {

struct EventDispatcher::Registry {
  using List = platform::ListenerList<void(const std::any&)>;
  std::map<std::string, List, std::less<>> byName;
};

EventDispatcher::EventDispatcher() : registry_(std::make_shared<Registry>()) {}

EventDispatcher::~EventDispatcher() = default;

platform::Handle EventDispatcher::addEventListener(const std::string& name, Listener listener) {
  vandrel::ConsoleOutput::printLine("event dispatcher:add event listener\t" + name);
  if (!listener) return {};
  auto& list = registry_->byName[name];
  if (list.contains(listener.get())) return {};
  // The entry holds the listener by value, so the function lives for a dispatch already under way.
  return list.add([listener](const std::any& event) { (*listener)(event); }, listener.get());
}

void EventDispatcher::removeEventListener(const std::string& name, const Listener& listener) {
  const auto it = registry_->byName.find(name);
  if (it != registry_->byName.end() && listener) it->second.remove(listener.get());
}

void EventDispatcher::dispatchEvent(const std::string& name, const std::any& event) {
  vandrel::ConsoleOutput::printLine("event dispatcher:dispatch event\t" + name);
  const auto it = registry_->byName.find(name);
  if (it == registry_->byName.end()) return;
  // The list's snapshot stays valid even when a listener destroys the dispatcher.
  it->second.dispatch(event);
}

std::size_t EventDispatcher::listenerCount(const std::string& name) const {
  const auto it = registry_->byName.find(name);
  return it == registry_->byName.end() ? 0 : it->second.size();
}

}  // namespace game
