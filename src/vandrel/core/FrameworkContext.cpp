/*
 * Makes a singleton when its accessor is first called and returns a reference to it, so an unused
 * manager is never built. One static context holds all four, and both reset() and the destructor
 * end in clear(), which takes them down in a fixed order. References fetched before a clear()
 * dangle afterwards, so callers must go through the accessors again.
 */
#include "vandrel/core/FrameworkContext.hpp"

#include <utility>

#include "vandrel/core/action/ActionManager.hpp"
#include "vandrel/core/destroy/GlobalDestroyManager.hpp"
#include "vandrel/core/events/GlobalEventsManager.hpp"
#include "vandrel/graphics/resources/SpriteSheetManager.hpp"

namespace vandrel {

FrameworkContext::FrameworkContext() = default;

// Defined here because destroying the unique_ptr members needs the complete manager types, which
// the header only declares.
FrameworkContext::~FrameworkContext() { clear(); }

FrameworkContext& FrameworkContext::instance() {
  static FrameworkContext context;
  return context;
}

void FrameworkContext::reset() { instance().clear(); }

void FrameworkContext::clear() {
  // Moved out first, so that code run by the destructors finds no half-destroyed singleton (it would get a
  // fresh one, dropped again below).
  auto actions = std::move(actions_);
  actions.reset();
  auto sheets = std::move(sheets_);
  sheets.reset();
  auto destroy = std::move(destroy_);
  destroy.reset();
  auto events = std::move(events_);
  events.reset();
  actions_.reset();
  sheets_.reset();
  destroy_.reset();
  events_.reset();
}

ActionManager& FrameworkContext::actionManager() {
  if (!actions_) actions_ = std::make_unique<ActionManager>();
  return *actions_;
}

GlobalEventsManager& FrameworkContext::eventsManager() {
  if (!events_) events_ = std::make_unique<GlobalEventsManager>();
  return *events_;
}

GlobalDestroyManager& FrameworkContext::destroyManager() {
  if (!destroy_) destroy_ = std::make_unique<GlobalDestroyManager>();
  return *destroy_;
}

SpriteSheetManager& FrameworkContext::spriteSheetManager() {
  if (!sheets_) sheets_ = std::make_unique<SpriteSheetManager>();
  return *sheets_;
}

}  // namespace vandrel
