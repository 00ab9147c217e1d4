/*
 * Sends each line to the installed sink or, without one, to a standard stream, then to the
 * listeners in either case.
 */
#include "platform/console.hpp"

#include <cstdio>
#include <utility>

namespace platform {

// Built on first use, so static initialisers elsewhere can already write lines.
Console& Console::instance() {
  static Console console;
  return console;
}

void Console::printLine(std::string_view line) {
  if (sink_) {
    sink_(line);
  } else {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    if (unbuffered_) std::fflush(stdout);
  }
  listeners_.dispatch(line);
}

void Console::printErrorLine(std::string_view line) {
  if (sink_) {
    sink_(line);
  } else {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }
  listeners_.dispatch(line);
}

Console::Sink Console::swapSink(Sink sink) { return std::exchange(sink_, std::move(sink)); }

void consoleLine(std::string_view line) { Console::instance().printLine(line); }

}  // namespace platform
