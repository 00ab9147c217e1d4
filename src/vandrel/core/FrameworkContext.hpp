#pragma once
// Owns the framework's singletons: the action manager, the global events and destroy managers and the
// sprite-sheet manager. Each is made on its first use; reset() drops them all, so that every test starts
// from fresh ones (a program never needs to call it).
#include <memory>

namespace vandrel {

class ActionManager;
class GlobalEventsManager;
class GlobalDestroyManager;
class SpriteSheetManager;

class FrameworkContext final {
 public:
  static FrameworkContext& instance();
  // Drops every singleton (the actions first, then the sheets, the managers last), releasing what they hold
  // on the platform.
  static void reset();

  ~FrameworkContext();
  FrameworkContext(const FrameworkContext&) = delete;
  FrameworkContext& operator=(const FrameworkContext&) = delete;

  ActionManager& actionManager();
  GlobalEventsManager& eventsManager();
  GlobalDestroyManager& destroyManager();
  SpriteSheetManager& spriteSheetManager();

 private:
  FrameworkContext();
  void clear();

  std::unique_ptr<GlobalEventsManager> events_;
  std::unique_ptr<GlobalDestroyManager> destroy_;
  std::unique_ptr<ActionManager> actions_;
  std::unique_ptr<SpriteSheetManager> sheets_;
};

}  // namespace vandrel
