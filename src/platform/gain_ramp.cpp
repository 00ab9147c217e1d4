/*
 * Moves a gain towards a target by at most one fixed step per frame and scales samples by it. Both
 * mixing methods take each frame's gain from next(), whose state carries over between calls, so a
 * ramp can span several buffers.
 */
#include "platform/gain_ramp.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

GainRamp::GainRamp(int rampFrames) : step_(1.0 / std::max(1, rampFrames)) {}

double GainRamp::next(double target) {
  // Stops exactly at the target: with a step of 0.25, going from 0 to 0.6 gives 0.25, 0.5, 0.6.
  if (current_ < target) {
    current_ = std::min(target, current_ + step_);
  } else if (current_ > target) {
    current_ = std::max(target, current_ - step_);
  }
  return current_;
}

void GainRamp::apply(std::int16_t* samples, int frames, int channels, double target) {
  // NaN counts as silence, since clamp() would let it through.
  const double to = std::clamp(std::isnan(target) ? 0.0 : target, 0.0, 1.0);
  for (int f = 0; f < frames; ++f) {
    const double g = next(to);
    for (int c = 0; c < channels; ++c) {
      std::int16_t& s = samples[f * channels + c];
      s = toSample(static_cast<float>(s * g));
    }
  }
}

void GainRamp::addInto(const std::int16_t* samples, float* sum, int frames, int channels, double target) {
  const double to = std::clamp(std::isnan(target) ? 0.0 : target, 0.0, 1.0);
  for (int f = 0; f < frames; ++f) {
    const double g = next(to);
    for (int c = 0; c < channels; ++c) {
      const int i = f * channels + c;
      sum[i] += static_cast<float>(samples[i] * g);
    }
  }
}

std::int16_t toSample(float mixed) {
  // Clamped before the conversion, so 40000 becomes 32767 instead of wrapping.
  return static_cast<std::int16_t>(std::lround(std::clamp(mixed, -32768.0f, 32767.0f)));
}

}  // namespace platform
