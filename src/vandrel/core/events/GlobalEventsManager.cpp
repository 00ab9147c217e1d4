/*
 * Hands out the framework context's events manager and overrides removeAllListeners with a console
 * line; removeListenerGroup still removes listeners here.
 */
#include "vandrel/core/events/GlobalEventsManager.hpp"

#include "vandrel/core/FrameworkContext.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace vandrel {

GlobalEventsManager& GlobalEventsManager::getInstance() { return FrameworkContext::instance().eventsManager(); }

void GlobalEventsManager::removeAllListeners() { ConsoleOutput::printLine(messages::kGlobalRemoveAllListeners); }

}  // namespace vandrel
