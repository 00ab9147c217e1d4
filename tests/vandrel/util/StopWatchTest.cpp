/*
 * Runs a stop watch through short scripts on a clock moved by hand, so the expected times are
 * exact milliseconds. The clean time grows only while the watch runs; the total time grows through
 * pauses too. A start after a stop carries on the clean time but begins the total anew. Each
 * script is played on a fresh watch and read once at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "vandrel/core/NumberText.hpp"
#include "vandrel/util/StopWatch.hpp"

namespace vandrel {
namespace {

class ManualClock final : public platform::Clock {
 public:
  [[nodiscard]] double now() const override { return now_; }
  void advance(double ms) { now_ += ms; }

 private:
  double now_ = 1000;  // not zero, so that a missing start reading shows
};

// A script of operations ('s'tart, 'p'ause, 'x' stop, 'r'eset with 5000/8000, or a wait in ms) and the times
// read at the end, with the state.
struct Script {
  const char* name;
  std::vector<std::string> steps;
  double clean;
  double total;
  int state;
};

TEST(StopWatch, ScriptsOfTheStateTable) {
  // Two rows by hand: "stop while paused" runs 1000 and pauses 2000, so clean is 1000 and total
  // 3000, and the 700 after the stop count for neither. "reset then start" goes on from the clean
  // 5000 to 5250, while the total starts over and reaches 250.
  const Script scripts[] = {
      {"stop and start again", {"s", "3000", "x", "s", "2000"}, 5000, 2000, StopWatch::RUNNING},
      {"stop and start, stopped", {"s", "3000", "x", "s", "2000", "x"}, 5000, 2000, StopWatch::STOPPED},
      {"pause keeps the total running", {"s", "1000", "p", "4000", "s", "1000"}, 2000, 6000, StopWatch::RUNNING},
      {"pause while stopped", {"p", "1000"}, 0, 0, StopWatch::STOPPED},
      {"second pause", {"s", "500", "p", "p", "300"}, 500, 800, StopWatch::PAUSED},
      {"second start", {"s", "500", "s", "300"}, 800, 800, StopWatch::RUNNING},
      {"stop while paused", {"s", "1000", "p", "2000", "x", "700"}, 1000, 3000, StopWatch::STOPPED},
      {"stop while stopped", {"x", "100"}, 0, 0, StopWatch::STOPPED},
      {"reset while running", {"s", "1000", "r"}, 5000, 8000, StopWatch::STOPPED},
      {"reset then start", {"r", "s", "250"}, 5250, 250, StopWatch::RUNNING},
      {"new", {}, 0, 0, StopWatch::STOPPED},
  };
  for (const auto& script : scripts) {
    // The clock is declared before the watch that reads it, so it is destroyed after it.
    ManualClock clock;
    StopWatch w(clock);
    for (const auto& step : script.steps) {
      if (step == "s") {
        w.start();
      } else if (step == "p") {
        w.pause();
      } else if (step == "x") {
        w.stop();
      } else if (step == "r") {
        w.reset(5000, 8000);
      } else {
        // Any step that is not one of the four letters must be a number, because the parsed result
        // is dereferenced unchecked.
        clock.advance(*parseNumber(step));
      }
    }
    EXPECT_EQ(w.getCleanTime(), script.clean) << script.name;
    EXPECT_EQ(w.getTotalTime(), script.total) << script.name;
    EXPECT_EQ(w.getState(), script.state) << script.name;
  }
}

TEST(StopWatch, ResetTakesOnlyPositiveNumbers) {
  ManualClock clock;
  StopWatch w(clock);
  // Neither a negative number nor zero is taken, and below a missing one leaves its time alone
  // while the other is still set.
  w.reset(-5, 0);
  EXPECT_EQ(w.getCleanTime(), 0);
  EXPECT_EQ(w.getTotalTime(), 0);
  w.reset(std::nullopt, 12.5);
  EXPECT_EQ(w.getCleanTime(), 0);
  EXPECT_EQ(w.getTotalTime(), 12.5);
  EXPECT_TRUE(w.isStopped());
}

}  // namespace
}  // namespace vandrel
