/*
 * Forwards console calls to the one platform console, whose sink is shared by the whole program; a
 * capture takes the sink over when constructed and hands the previous one back when destroyed.
 */
#include "vandrel/io/ConsoleOutput.hpp"

#include <utility>

#include "platform/console.hpp"

namespace vandrel {

void ConsoleOutput::printLine(std::string_view line) { platform::Console::instance().printLine(line); }

ConsoleOutput::Sink ConsoleOutput::swapSink(Sink sink) {
  return platform::Console::instance().swapSink(std::move(sink));
}

void ConsoleOutput::setUnbuffered(bool unbuffered) { platform::Console::instance().setUnbuffered(unbuffered); }

// The sink holds this object's address, hence no copying. Nested captures must end in reverse
// order, so that each puts back the sink it found.
ScopedConsoleCapture::ScopedConsoleCapture()
    : previous_(ConsoleOutput::swapSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

ScopedConsoleCapture::~ScopedConsoleCapture() { ConsoleOutput::swapSink(std::move(previous_)); }

}  // namespace vandrel
