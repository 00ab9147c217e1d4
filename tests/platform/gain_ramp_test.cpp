// The mixer's per-voice gain: a mute, an unmute and a sound's start are short ramps, never steps, whichever
// pieces the mixer hands over.
#include "platform/gain_ramp.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;

// 100 ms of a 1 kHz tone at 90 % of full scale on both channels: its own largest step is about an eighth of
// full scale, far below the jump from silence to its crest.
std::vector<std::int16_t> tone() {
  std::vector<std::int16_t> s(static_cast<std::size_t>(kRate / 10 * kStereo));
  for (std::size_t f = 0; f < s.size() / kStereo; ++f) {
    const double v = 0.9 * 32767 * std::sin(2 * M_PI * 1000.0 * static_cast<double>(f) / kRate + 1.3);
    s[f * kStereo] = s[f * kStereo + 1] = static_cast<std::int16_t>(std::lround(v));
  }
  return s;
}

int largestStep(const std::vector<std::int16_t>& s, int from = 0) {
  int step = std::abs(s[0] - from);
  for (std::size_t i = kStereo; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - kStereo]));
  return step;
}

TEST(GainRamp, MuteUnmuteAndStartRampOverAFewMillisecondsWithoutAStep) {
  struct Case {
    const char* what;
    double from, to;
  };
  const Case cases[] = {{"mute", 1, 0}, {"unmute", 0, 1}, {"a sound's start", 0, 1}, {"half", 1, 0.5}};
  const std::vector<std::int16_t> dry = tone();
  const int ownStep = largestStep(dry, dry[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GainRamp ramp;
    ramp.reset(c.from);
    std::vector<std::int16_t> wet = dry;
    // In the mixer's pieces, the volume given anew for each.
    int settledAt = -1;
    for (int at = 0; at < static_cast<int>(wet.size()) / kStereo; at += 1024) {
      const int frames = std::min(1024, static_cast<int>(wet.size()) / kStereo - at);
      for (int f = 0; f < frames; ++f) {
        ramp.apply(wet.data() + (at + f) * kStereo, 1, kStereo, c.to);
        if (settledAt < 0 && ramp.current() == c.to) settledAt = at + f;
      }
    }
    // Silence before a start or an unmute, the tone at its old level before a mute.
    const int before = static_cast<int>(std::lround(dry[0] * c.from));
    EXPECT_LE(largestStep(wet, before), ownStep + 32768 / kGainRampFrames + 1);
    EXPECT_GE(settledAt, kRate * 2 / 1000) << "a change of volume over less than 2 ms ticks";
    EXPECT_LE(settledAt, kRate * 20 / 1000) << "a mute must be heard at once";
    EXPECT_EQ(wet.back(), static_cast<std::int16_t>(std::lround(dry.back() * c.to)));
  }
}

TEST(GainRamp, VoicesAddIntoOneSumThatSaturatesAtFullScale) {
  const std::vector<std::int16_t> dry = tone();
  const int frames = static_cast<int>(dry.size()) / kStereo;
  std::vector<float> sum(dry.size(), 0.0f);
  GainRamp music, effect;
  music.reset(1);
  effect.reset(1);
  music.addInto(dry.data(), sum.data(), frames, kStereo, 1);
  effect.addInto(dry.data(), sum.data(), frames, kStereo, 1);
  for (std::size_t i = 0; i < dry.size(); i += 97) {
    EXPECT_FLOAT_EQ(sum[i], 2.0f * dry[i]);
    const int expected = std::clamp(2 * dry[i], -32768, 32767);
    EXPECT_EQ(toSample(sum[i]), expected);
  }
}

}  // namespace
}  // namespace platform
