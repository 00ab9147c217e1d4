#pragma once
// The console: the one way out for the program's text lines (the game's log, the event dispatcher's lines, the
// local services' notices). Each line goes to the sink (standard output unless swapped) and then to every
// console listener, in registration order (the on-screen debug console reads it that way).
//
// It is one per process, not per Platform: lines are written before the first platform starts and after the
// last one ends.
#include <functional>
#include <string_view>

#include "platform/handle.hpp"
#include "platform/listener_list.hpp"

namespace platform {

class Console final {
 public:
  using Sink = std::function<void(std::string_view line)>;
  using Listener = std::function<void(std::string_view line)>;

  static Console& instance();

  Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Writes the line and a line feed to the sink, then tells the listeners.
  void printLine(std::string_view line);
  // The same for a line the user must see whatever `debug` says (a damaged player file): without a sink it
  // goes to standard error, unbuffered.
  void printErrorLine(std::string_view line);
  // Installs `sink` (an empty one restores standard output) and returns the one it replaces.
  Sink swapSink(Sink sink);
  // Flushes standard output after every line from now on.
  void setUnbuffered(bool unbuffered) { unbuffered_ = unbuffered; }
  // Receives every line from now on; the handle unregisters.
  [[nodiscard]] Handle addListener(Listener listener) { return listeners_.add(std::move(listener)); }

 private:
  Sink sink_;
  bool unbuffered_ = false;
  ListenerList<void(std::string_view)> listeners_;
};

// Shorthand for Console::instance().printLine(line).
void consoleLine(std::string_view line);

}  // namespace platform
