/*
 * Hands out the framework context's destroy manager and overrides destroyAllObjects with a console
 * line, so that call destroys nothing.
 */
#include "vandrel/core/destroy/GlobalDestroyManager.hpp"

#include "vandrel/core/FrameworkContext.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace vandrel {

GlobalDestroyManager& GlobalDestroyManager::getInstance() { return FrameworkContext::instance().destroyManager(); }

void GlobalDestroyManager::destroyAllObjects() { ConsoleOutput::printLine(messages::kGlobalDestroyAllObjects); }

}  // namespace vandrel
