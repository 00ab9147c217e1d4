#pragma once
// Small deterministic synthesiser: oscillators, envelopes, noise, filters and a few instruments. Everything is
// mono float PCM at 44.1 kHz in [-1, 1]; the same call always gives the same samples (no global state, seeded
// noise), so the encoded files are byte-identical from run to run.
#include <cstdint>
#include <vector>

namespace assetgen::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

int samplesFor(double seconds);
double midiToHz(double midi);

// xorshift32: a fixed sequence per seed, independent of the standard library.
class Noise final {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
  float white();      // uniform in [-1, 1)
  float uniform01();  // uniform in [0, 1)

 private:
  std::uint32_t state_;
};

// Direct-form biquad (RBJ cookbook); coefficients may be reset per sample for sweeps.
class Biquad final {
 public:
  void lowpass(double hz, double q);
  void highpass(double hz, double q);
  void bandpass(double hz, double q);  // constant 0 dB peak gain
  float process(float x);

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Band-limited oscillators (polyBLEP), phase in cycles.
class Oscillator final {
 public:
  enum class Shape { Sine, Saw, Square, Triangle };
  Oscillator(Shape shape, double pulseWidth = 0.5) : shape_(shape), width_(pulseWidth) {}
  float next(double hz);

 private:
  Shape shape_;
  double width_;
  double phase_ = 0;
  double triangle_ = 0;
};

// Attack/decay/sustain/release envelope value at time t (seconds) of a note held for `gate` seconds.
struct Adsr {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
  double at(double t, double gate) const;
  double length(double gate) const { return gate + release; }
};

// Adds `src` scaled by `gain` into `dst` from `offset`; with `wrap` indices wrap around the end of `dst`
// (loop buffers: a tail that runs past the end sounds at the start), else samples past the end are dropped.
void mixInto(Samples& dst, const Samples& src, long offset, float gain, bool wrap);
// Scales so that the largest magnitude is `peak` (silence stays silence).
void normalize(Samples& s, float peak);
// Linear fades at both ends, in samples; keeps a one-shot effect from starting or stopping with a click.
void fadeEdges(Samples& s, int fadeIn, int fadeOut);
// Soft saturation, for mixes that must not clip.
void softClip(Samples& s, float drive);

// Instruments for the tunes. Each returns the whole note including its release tail.
enum class Instrument {
  Pluck,      // plucked string (Karplus-Strong): lute, guitar
  Lead,       // pulse lead with delayed vibrato
  Flute,      // sine and breath: recorder, whistle
  Bell,       // FM bell
  Vibes,      // soft FM mallet with tremolo
  Pad,        // detuned saws through a low-pass, slow attack
  Bass,       // round synth bass
  Tuba,       // brass-like bass for oom-pah
  Accordion,  // two detuned reeds with a slow tremolo
  Organ,      // drawbar-like additive organ
  SynthArp,   // bright filtered saw pluck
  Kick,
  Snare,
  HiHat,
  Tambourine,
  Shaker,
  WoodBlock,
  Brush,  // soft brushed snare
};

Samples renderNote(Instrument instrument, double hz, double gateSeconds, float velocity, std::uint32_t seed);

}  // namespace assetgen::sound
