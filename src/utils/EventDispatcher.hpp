#pragma once
// A dispatcher of named events. Every registration and every dispatch prints its console line
// ("event dispatcher:add event listener" or "event dispatcher:dispatch event", a tab, the name) whatever the
// debug switch says.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/handle.hpp"

namespace game {

class EventDispatcher final {
 public:
  using Listener = std::shared_ptr<const std::function<void(const std::any& event)>>;

  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // A listener is held once per name, by identity: registering it again changes nothing and returns an
  // inactive handle. The handle of the registration that took effect removes exactly that registration.
  platform::Handle addEventListener(const std::string& name, Listener listener);
  void removeEventListener(const std::string& name, const Listener& listener);
  // Calls the listeners of the name (in registration order) over a snapshot: one removed before its turn is
  // skipped, one added during the dispatch waits for the next one. `event` is empty when the event carries
  // nothing.
  void dispatchEvent(const std::string& name, const std::any& event = {});
  [[nodiscard]] std::size_t listenerCount(const std::string& name) const;

 private:
  struct Registry;
  std::shared_ptr<Registry> registry_;
};

}  // namespace game
