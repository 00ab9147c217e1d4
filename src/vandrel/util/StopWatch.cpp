/*
 * Measures time by adding up differences between clock readings as the state moves between
 * stopped, running and paused. Started at 100, paused at 150, resumed at 180 and stopped at 200,
 * it adds 50 + 20 = 70 clean and sets 100 total.
 */
#include "vandrel/util/StopWatch.hpp"

#include "platform/clock.hpp"
#include "platform/platform.hpp"

namespace vandrel {

StopWatch::StopWatch() : StopWatch(platform::current().clock()) {}

StopWatch::StopWatch(const platform::Clock& clock) : clock_(&clock) { reset(); }

double StopWatch::now() const { return clock_->now(); }

void StopWatch::start() {
  if (state_ == STOPPED) {
    totalStart_ = now();
    intervalStart_ = totalStart_;
    state_ = RUNNING;
  } else if (state_ == PAUSED) {
    // totalStart_ stays as it was, so the pause counts towards the total time.
    intervalStart_ = now();
    state_ = RUNNING;
  }
}

void StopWatch::pause() {
  if (state_ != RUNNING) return;
  cleanTime_ += now() - intervalStart_;
  state_ = PAUSED;
}

void StopWatch::stop() {
  if (state_ == STOPPED) return;
  // One reading serves both times, so they end at the same instant.
  const double t = now();
  totalTime_ = t - totalStart_;
  if (state_ == RUNNING) cleanTime_ += t - intervalStart_;
  state_ = STOPPED;
}

void StopWatch::reset(std::optional<double> cleanTime, std::optional<double> totalTime) {
  // The comparison is false for NaN too, which therefore becomes 0.
  cleanTime_ = cleanTime && *cleanTime > 0 ? *cleanTime : 0;
  totalTime_ = totalTime && *totalTime > 0 ? *totalTime : 0;
  state_ = STOPPED;
}

double StopWatch::getCleanTime() const {
  if (state_ == RUNNING) return cleanTime_ + (now() - intervalStart_);
  return cleanTime_;
}

double StopWatch::getTotalTime() const {
  if (state_ == STOPPED) return totalTime_;
  return now() - totalStart_;
}

}  // namespace vandrel
