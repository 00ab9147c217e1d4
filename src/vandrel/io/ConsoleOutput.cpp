#include "vandrel/io/ConsoleOutput.hpp"

#include <cstdio>
#include <utility>

namespace vandrel {

namespace {

struct State {
  ConsoleOutput::Sink sink;
  bool unbuffered = false;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void ConsoleOutput::printLine(std::string_view line) {
  State& s = state();
  if (s.sink) {
    s.sink(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  if (s.unbuffered) std::fflush(stdout);
}

ConsoleOutput::Sink ConsoleOutput::swapSink(Sink sink) { return std::exchange(state().sink, std::move(sink)); }

void ConsoleOutput::setUnbuffered(bool unbuffered) { state().unbuffered = unbuffered; }

ScopedConsoleCapture::ScopedConsoleCapture()
    : previous_(ConsoleOutput::swapSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

ScopedConsoleCapture::~ScopedConsoleCapture() { ConsoleOutput::swapSink(std::move(previous_)); }

}  // namespace vandrel
