#include "core/AppController.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/data_modules.hpp"
#include "platform/platform.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game::AppController {

namespace {

using Listener = std::function<void(std::string_view)>;

struct State {
  std::optional<bool> debug;
  std::vector<std::shared_ptr<Listener>> listeners;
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
  const nlohmann::json* setup = platform::current().data().tryLoad("setup");
  if (!setup || !setup->is_object()) return false;
  const auto it = setup->find("debug");
  return it != setup->end() && it->is_boolean() && it->get<bool>();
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
  const std::vector<std::shared_ptr<Listener>> snapshot = state().listeners;
  for (const auto& l : snapshot) {
    const auto& live = state().listeners;
    if (std::find(live.begin(), live.end(), l) != live.end()) (*l)(line);
  }
}

platform::Handle addLogListener(std::function<void(std::string_view line)> listener) {
  auto entry = std::make_shared<Listener>(std::move(listener));
  state().listeners.push_back(entry);
  std::weak_ptr<Listener> weak = entry;
  return platform::Handle([weak] {
    auto& all = state().listeners;
    if (auto e = weak.lock()) std::erase(all, e);
  });
}

}  // namespace game::AppController
