#pragma once
// The one global events manager. It does not offer removeAllListeners: that only prints a warning, since
// the framework's own listeners (per-frame actions, the action manager's hook) live in it.
#include "vandrel/core/events/EventsManager.hpp"

namespace vandrel {

class GlobalEventsManager final : public EventsManager {
 public:
  // Created on the first call (see FrameworkContext for tests).
  static GlobalEventsManager& getInstance();

  void removeAllListeners() override;
};

}  // namespace vandrel
