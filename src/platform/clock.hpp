#pragma once
// The platform's one millisecond clock. Timers, transitions and event time stamps read it; nothing in the game
// reads the wall clock.
#include <chrono>
#include <cstdint>

namespace platform {

// The one timing rule of the platform: a time `due` has come at `now` when due <= now + kDueTolerance. Frame
// times of k·1000/60 ms are not exact in binary, so whole-millisecond delays would otherwise end a frame late.
inline constexpr double kDueTolerance = 1e-6;

[[nodiscard]] constexpr bool isDue(double due, double now) { return due <= now + kDueTolerance; }

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the clock's own origin; never decreases.
  [[nodiscard]] virtual double now() const = 0;
};

// Headless time: frame index × 1000 / fps, computed from the index on every read (never summed), so that frame
// 60 at 60 fps is exactly 1000 ms however long the run.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double fps = 60);

  [[nodiscard]] double now() const override;
  // Moves time forward by n frames (n >= 0).
  void advanceFrames(std::int64_t n = 1);
  [[nodiscard]] std::int64_t frame() const { return frame_; }
  [[nodiscard]] double fps() const { return fps_; }

 private:
  double fps_;
  std::int64_t frame_ = 0;
};

// Window builds: std::chrono::steady_clock, in milliseconds since construction.
class SteadyClock final : public Clock {
 public:
  SteadyClock();
  [[nodiscard]] double now() const override;

 private:
  std::chrono::steady_clock::time_point origin_;
};

}  // namespace platform
