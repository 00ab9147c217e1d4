#pragma once
// A clock object with two times: the clean time counts only running intervals and survives every stop; the
// total time runs from the latest start out of the stopped state to the next stop, pauses included. Times are
// readings of the platform's millisecond clock, never the wall clock; nothing is rounded.
#include <optional>

namespace platform {
class Clock;
}

namespace vandrel {

class StopWatch final {
 public:
  static constexpr int STOPPED = 1;
  static constexpr int RUNNING = 2;
  static constexpr int PAUSED = 3;

  // Reads the running platform's clock, which must outlive the stop watch.
  StopWatch();
  explicit StopWatch(const platform::Clock& clock);

  // Calls that do not fit the state change nothing.
  void start();
  void pause();
  void stop();
  // Absent, zero or negative times count as 0; the state becomes STOPPED.
  void reset(std::optional<double> cleanTime = std::nullopt, std::optional<double> totalTime = std::nullopt);

  [[nodiscard]] double getCleanTime() const;
  [[nodiscard]] double getTotalTime() const;
  [[nodiscard]] int getState() const { return state_; }
  [[nodiscard]] bool isStopped() const { return state_ == STOPPED; }
  [[nodiscard]] bool isRunning() const { return state_ == RUNNING; }
  [[nodiscard]] bool isPaused() const { return state_ == PAUSED; }

 private:
  [[nodiscard]] double now() const;

  const platform::Clock* clock_;
  int state_ = STOPPED;
  double cleanTime_ = 0;
  double totalTime_ = 0;
  double totalStart_ = 0;
  double intervalStart_ = 0;
};

}  // namespace vandrel
