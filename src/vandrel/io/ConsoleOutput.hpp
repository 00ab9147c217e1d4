#pragma once
// The console output: the platform console (standard output unless swapped), one line per call. Tests swap the
// sink to capture what is printed; production code never redirects std::cout.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

class ConsoleOutput final {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Writes the line and a line feed to the current sink (standard output unless swapped).
  static void printLine(std::string_view line);
  // Installs `sink` (an empty one restores standard output) and returns the one it replaces.
  static Sink swapSink(Sink sink);
  // Flushes standard output after every line from now on (the debug switch asks for it).
  static void setUnbuffered(bool unbuffered);
};

// Captures every console line for its lifetime, then puts the previous sink back.
class ScopedConsoleCapture final {
 public:
  ScopedConsoleCapture();
  ~ScopedConsoleCapture();
  ScopedConsoleCapture(const ScopedConsoleCapture&) = delete;
  ScopedConsoleCapture& operator=(const ScopedConsoleCapture&) = delete;

  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  ConsoleOutput::Sink previous_;
};

}  // namespace vandrel
