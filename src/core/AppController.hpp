#pragma once
// The application module. For now it offers the game's one logging function and its debug switch; the rest of
// start-up lives here as well once it is built.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/handle.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game {
class Catalogues;
}

namespace game::AppController {

// The settings and the dog and theme catalogues, read once at start-up (Catalogues::load) and held for the
// program's life; reach them through game::catalogues().
inline std::shared_ptr<const Catalogues> catalogues;

// One argument of `log`: a text or a number (numbers as decimal text). Nothing else converts, so a setting
// kept as a Secret cannot reach a log line.
class LogArgument final {
 public:
  LogArgument(const char* text) : text_(text) {}
  LogArgument(std::string_view text) : text_(text) {}
  LogArgument(const std::string& text) : text_(text) {}
  LogArgument(bool value) : text_(value ? "true" : "false") {}
  template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>) LogArgument(N value)
      : text_(vandrel::numberToText(static_cast<double>(value))) {}

  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Whether `log` writes: `Setup::debug` of the held settings, unless a test fixed it with setDebug.
bool debugEnabled();
void setDebug(std::optional<bool> debug);

// With `debug` set: one line, "> " and the arguments joined by single spaces, to the console output and to
// every log listener. Without it: nothing at all, not even the joining.
void logLine(std::initializer_list<LogArgument> arguments);
template <class... Args>
void log(const Args&... args) {
  if (!debugEnabled()) return;
  logLine({LogArgument(args)...});
}

// Receives every line `log` writes (the on-screen debug console appends them); the handle unregisters.
platform::Handle addLogListener(std::function<void(std::string_view line)> listener);

}  // namespace game::AppController
