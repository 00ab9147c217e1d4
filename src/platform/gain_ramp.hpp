#pragma once
// The gain a mixer applies to one voice, sample by sample. It follows the volume it is given at a bounded rate,
// so that a change of volume (a mute, an unmute, a sound's first sample) becomes a ramp of a few milliseconds
// instead of a step the ear hears as a tick. Everything here runs on the mixing thread; the volume it follows
// is handed over by the caller.
#include <cstdint>

namespace platform {

// Frames a ramp from silence to full volume takes at the mixer's 44.1 kHz: 5 ms.
inline constexpr int kGainRampFrames = 220;

class GainRamp final {
 public:
  GainRamp() : GainRamp(kGainRampFrames) {}
  // `rampFrames` >= 1: frames a change of the full range takes.
  explicit GainRamp(int rampFrames);

  // Restarts from `gain` (0 when a sound starts, so its first samples fade in).
  void reset(double gain) { current_ = gain; }
  [[nodiscard]] double current() const { return current_; }

  // Scales `frames` interleaved frames of `channels` samples in place, moving the gain towards `target` (clamped
  // to 0..1) by at most 1/rampFrames a frame.
  void apply(std::int16_t* samples, int frames, int channels, double target);
  // The same, adding the scaled samples to `sum` (frames × channels values) instead.
  void addInto(const std::int16_t* samples, float* sum, int frames, int channels, double target);

 private:
  double next(double target);

  double step_;
  double current_ = 0;
};

// A mixed sample back to 16 bits, saturating.
std::int16_t toSample(float mixed);

}  // namespace platform
