#include "utils/EventDispatcher.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "vandrel/io/ConsoleOutput.hpp"

namespace game {

struct EventDispatcher::Registry {
  struct Entry {
    Listener listener;
    bool removed = false;
  };
  std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>> byName;

  void erase(const std::string& name, const std::shared_ptr<Entry>& entry) {
    const auto it = byName.find(name);
    if (it == byName.end()) return;
    entry->removed = true;
    std::erase(it->second, entry);
    if (it->second.empty()) byName.erase(it);
  }
};

EventDispatcher::EventDispatcher() : registry_(std::make_shared<Registry>()) {}

EventDispatcher::~EventDispatcher() = default;

platform::Handle EventDispatcher::addEventListener(const std::string& name, Listener listener) {
  vandrel::ConsoleOutput::printLine("event dispatcher:add event listener\t" + name);
  if (!listener) return {};
  auto& entries = registry_->byName[name];
  for (const auto& e : entries) {
    if (e->listener == listener) return {};
  }
  auto entry = std::make_shared<Registry::Entry>(Registry::Entry{std::move(listener)});
  entries.push_back(entry);
  std::weak_ptr<Registry> registry = registry_;
  std::weak_ptr<Registry::Entry> weakEntry = entry;
  return platform::Handle([registry, weakEntry, name] {
    const auto r = registry.lock();
    const auto e = weakEntry.lock();
    if (r && e && !e->removed) r->erase(name, e);
  });
}

void EventDispatcher::removeEventListener(const std::string& name, const Listener& listener) {
  const auto it = registry_->byName.find(name);
  if (it == registry_->byName.end()) return;
  for (const auto& e : it->second) {
    if (e->listener == listener) {
      registry_->erase(name, std::shared_ptr<Registry::Entry>(e));
      return;
    }
  }
}

void EventDispatcher::dispatchEvent(const std::string& name, const std::any& event) {
  vandrel::ConsoleOutput::printLine("event dispatcher:dispatch event\t" + name);
  const auto it = registry_->byName.find(name);
  if (it == registry_->byName.end()) return;
  // The registry stays alive for the walk even when a listener destroys the dispatcher.
  const std::shared_ptr<Registry> keep = registry_;
  const std::vector<std::shared_ptr<Registry::Entry>> snapshot = it->second;
  for (const auto& entry : snapshot) {
    if (entry->removed) continue;
    const Listener listener = entry->listener;
    (*listener)(event);
  }
}

std::size_t EventDispatcher::listenerCount(const std::string& name) const {
  const auto it = registry_->byName.find(name);
  return it == registry_->byName.end() ? 0 : it->second.size();
}

}  // namespace game
