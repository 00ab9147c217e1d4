#include "core/AppController.hpp"

#include "game/Catalogues.hpp"
#include "platform/listener_list.hpp"
#include "platform/platform.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game::AppController {

namespace {

struct State {
  std::optional<bool> debug;
  platform::ListenerList<void(std::string_view)> listeners;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

bool debugEnabled() {
  const State& s = state();
  if (s.debug) return *s.debug;
  if (!platform::hasCurrent()) return false;
  return game::catalogues().setup().debug;
}

void setDebug(std::optional<bool> debug) { state().debug = debug; }

void logLine(std::initializer_list<LogArgument> arguments) {
  std::string line = "> ";
  bool first = true;
  for (const auto& a : arguments) {
    if (!first) line += ' ';
    first = false;
    line += a.text();
  }
  vandrel::ConsoleOutput::printLine(line);
  // A listener may unregister itself or another while the line goes out.
  state().listeners.dispatch(line);
}

platform::Handle addLogListener(std::function<void(std::string_view line)> listener) {
  return state().listeners.add(std::move(listener));
}

}  // namespace game::AppController
