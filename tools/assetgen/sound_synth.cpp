/*
 * Synthesises single notes and drum hits sample by sample, and offers the buffer operations that
 * join them into longer sounds. renderNote maps an instrument to one of five methods (plucked
 * string, FM, drum, subtractive, additive) with fixed settings and returns a new buffer. Pitched
 * notes last for the gate plus a tail, while drums have fixed lengths. Noise, filters and
 * oscillators carry state from sample to sample, so they are created per note and must be stepped
 * in order; the envelope is a pure function of time.
 */
#include "sound_synth.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Equal temperament around note 69 at 440 Hz: 12 semitones double the frequency, so 81 gives 880
// Hz.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

float Noise::white() { return uniform01() * 2.0f - 1.0f; }

// A xorshift generator: a state of zero would stay zero. Dropping the low 8 bits leaves 24, which
// a float holds exactly, so the result stays below 1.
float Noise::uniform01() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

// Dividing by a0 here spares `process` that term. The sample history is left alone, so a filter
// can be retuned in the middle of a note.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

namespace {
// Keeps the angle w between 0 and 0.9 pi, where sin(w) is positive and the filter stays stable,
// even if a high note asks for a cutoff beyond the usable range.
double clampHz(double hz) { return std::clamp(hz, 10.0, kSampleRate * 0.45); }
}  // namespace

// Gain at 0 Hz is 1, because the b and the a coefficients both sum to 2 - 2c. A higher q lifts the
// response around the cutoff.
void Biquad::lowpass(double hz, double q) {
  const double w = 2 * kPi * clampHz(hz) / kSampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The b coefficients sum to zero, so a constant offset is removed completely.
void Biquad::highpass(double hz, double q) {
  const double w = 2 * kPi * clampHz(hz) / kSampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// Gain at the centre is 1 whatever the q; a higher q only narrows the band.
void Biquad::bandpass(double hz, double q) {
  const double w = 2 * kPi * clampHz(hz) / kSampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older slot is filled before the newer one is overwritten; the other order would lose a
  // sample of history.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

namespace {
// Correction that rounds off a jump at phase 0 to reduce aliasing. `t` is the phase and `dt` the
// phase step per sample. It runs from 0 up to 1 just before the jump and from -1 back to 0 just
// after it, and is zero elsewhere. A saw at phase 0 thus becomes -1 - (-1) = 0, the middle of its
// jump.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

float Oscillator::next(double hz) {
  // The cap at half a cycle per sample keeps the two correction zones apart and lets a single
  // subtraction wrap the phase below.
  const double dt = std::min(hz / kSampleRate, 0.5);
  double v = 0;
  switch (shape_) {
    case Shape::Sine:
      v = std::sin(2 * kPi * phase_);
      break;
    case Shape::Saw:
      v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
      break;
    case Shape::Square:
    case Shape::Triangle: {
      v = phase_ < width_ ? 1.0 : -1.0;
      v += polyBlep(phase_, dt);
      // The falling edge sits at `width_`, so the phase is shifted to bring that edge to 0: with
      // width 0.3, phase 0.3 maps to 0. The sign is opposite to that of the rising edge.
      v -= polyBlep(std::fmod(phase_ + 1.0 - width_, 1.0), dt);
      // Half a cycle at +1 adds 0.5 * 4 = 2, the full swing from -1 to 1. The small leak stops an
      // offset from building up.
      if (shape_ == Shape::Triangle) {
        // Leaky integration of the square gives a band-limited triangle.
        triangle_ = dt * v * 4.0 + (1.0 - dt * 0.05) * triangle_;
        v = triangle_;
      }
      break;
    }
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(v);
}

// Release starts from the level reached at the gate, not from the sustain level, so short notes do
// not jump: with attack 0.35 and gate 0.1 it falls from about 0.29. Stages of zero length are
// passed over before their division is reached.
double Adsr::at(double t, double gate) const {
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    u -= attack;
    if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
    return sustain;
  };
  if (t < 0) return 0;
  if (t < gate) return held(t);
  const double r = t - gate;
  if (r >= release) return 0;
  return held(gate) * (1.0 - r / release);
}

void mixInto(Samples& dst, const Samples& src, long offset, float gain, bool wrap) {
  const long n = static_cast<long>(dst.size());
  // Wrapping takes a remainder by n, so an empty target must return first.
  if (n == 0) return;
  for (std::size_t i = 0; i < src.size(); ++i) {
    long k = offset + static_cast<long>(i);
    if (wrap) {
      k %= n;
      // The remainder keeps the sign of k: with n = 100, -5 stays -5 and becomes 95 here. A source
      // longer than the target wraps repeatedly and adds to itself.
      if (k < 0) k += n;
    } else if (k < 0 || k >= n) {
      continue;
    }
    dst[static_cast<std::size_t>(k)] += src[i] * gain;
  }
}

void normalize(Samples& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // Silence is left as it is; scaling it would divide by zero.
  if (m <= 0) return;
  const float g = peak / m;
  for (float& v : s) v *= g;
}

// The outermost sample is multiplied by 0 and the gain rises inwards: with fadeOut 200 the last
// sample gets 0, the one before it 0.005. In a short buffer both ramps can overlap and multiply.
void fadeEdges(Samples& s, int fadeIn, int fadeOut) {
  const int n = static_cast<int>(s.size());
  for (int i = 0; i < fadeIn && i < n; ++i) s[i] *= static_cast<float>(i) / fadeIn;
  for (int i = 0; i < fadeOut && i < n; ++i) s[n - 1 - i] *= static_cast<float>(i) / fadeOut;
}

// Dividing by tanh(drive) keeps an input of 1 at 1 while lifting quieter samples: with drive 1.4,
// 0.5 becomes about 0.68. Drive must not be zero.
void softClip(Samples& s, float drive) {
  const float norm = std::tanh(drive);
  for (float& v : s) v = std::tanh(v * drive) / norm;
}

namespace {

// Plucked string by a delay line: one period of noise circulates, and averaging neighbouring
// samples on each pass wears away the high partials first.
Samples pluck(double hz, double gate, float vel, std::uint32_t seed, double brightness) {
  Noise noise(seed);
  const double tail = 1.2;
  Samples out(samplesFor(gate + tail));
  // The period is a whole number of samples, so the pitch is slightly rounded. At least 2 keeps
  // the two averaged samples distinct.
  const int period = std::max(2, static_cast<int>(std::lround(kSampleRate / hz)));
  std::vector<float> line(period);
  // A softened noise burst as the excitation: brightness sets how much of the attack's high end survives.
  float prev = 0;
  for (float& v : line) {
    const float w = noise.white();
    prev = static_cast<float>(prev + brightness * (w - prev));
    v = prev;
  }
  int idx = 0;
  const double gateEnd = gate * kSampleRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int nextIdx = (idx + 1) % period;
    // The loss applies once per trip round the line, so high notes die sooner. After the gate ten
    // trips leave about 0.35 of the level, which mutes the string quickly.
    const double damping = i < gateEnd ? 0.996 : 0.90;
    const float y = static_cast<float>(0.5 * (line[idx] + line[nextIdx]) * damping);
    out[i] = line[idx];
    line[idx] = y;
    idx = nextIdx;
  }
  fadeEdges(out, 0, 200);
  for (float& v : out) v *= vel;
  return out;
}

// One sine modulates the phase of another. The modulation fades faster than the loudness, so the
// attack is bright and the tail nearly pure.
Samples fm(double hz, double gate, float vel, double ratio, double index, double decay, double tremolo) {
  // The decay starts at the onset, so the gate only extends the buffer. Three decay times still
  // leave up to 5% of the level, which the closing fade takes to zero.
  const double len = gate + decay * 3;
  Samples out(samplesFor(len));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = std::exp(-t / decay) * std::min(1.0, t / 0.002);
    const double mod = index * std::exp(-t / (decay * 0.4)) * std::sin(2 * kPi * hz * ratio * t);
    double v = std::sin(2 * kPi * hz * t + mod) * env;
    if (tremolo > 0) v *= 1.0 - tremolo * (0.5 + 0.5 * std::sin(2 * kPi * 5.5 * t));
    out[i] = static_cast<float>(v * vel);
  }
  fadeEdges(out, 0, 400);
  return out;
}

// Neither pitch nor gate matters here: each kind has its own fixed length and tuning.
Samples drum(Instrument kind, float vel, std::uint32_t seed) {
  Noise noise(seed);
  Biquad f;
  Samples out;
  switch (kind) {
    case Instrument::Kick: {
      out.resize(samplesFor(0.35));
      double phase = 0;
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = 48 + 110 * std::exp(-t / 0.035);
        // Phase is accumulated because the pitch falls from 158 Hz towards 48 Hz; multiplying the
        // current frequency by t would give the wrong sweep.
        phase += hz / kSampleRate;
        const double env = std::exp(-t / 0.12);
        const double click = i < 60 ? noise.white() * 0.3 * (1.0 - i / 60.0) : 0.0;
        out[i] = static_cast<float>((std::sin(2 * kPi * phase) * env + click) * vel);
      }
      break;
    }
    case Instrument::Snare:
    case Instrument::Brush: {
      const bool brush = kind == Instrument::Brush;
      out.resize(samplesFor(brush ? 0.25 : 0.22));
      f.bandpass(brush ? 4500 : 3000, brush ? 0.5 : 0.8);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The brush swells for 10 ms and has no tone; the snare starts at full level with a 185 Hz
        // body under the noise.
        const double nenv = brush ? std::min(1.0, t / 0.01) * std::exp(-t / 0.07) : std::exp(-t / 0.05);
        const double tone = brush ? 0.0 : std::sin(2 * kPi * 185 * t) * std::exp(-t / 0.03) * 0.5;
        out[i] = static_cast<float>((f.process(noise.white()) * nenv * 1.4 + tone) * vel);
      }
      break;
    }
    case Instrument::HiHat:
    case Instrument::Shaker: {
      const bool shaker = kind == Instrument::Shaker;
      out.resize(samplesFor(shaker ? 0.12 : 0.07));
      f.highpass(shaker ? 5000 : 7000, 0.7);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = shaker ? std::min(1.0, t / 0.02) * std::exp(-t / 0.03) : std::exp(-t / 0.015);
        out[i] = static_cast<float>(f.process(noise.white()) * env * vel);
      }
      break;
    }
    case Instrument::Tambourine: {
      out.resize(samplesFor(0.3));
      f.bandpass(8000, 1.5);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A few jingle hits close together, then a ringing decay.
        double env = std::exp(-t / 0.08);
        // At t = 0 the envelope is 1 + 0.6 = 1.6, which the factor 0.6 below brings back to 0.96.
        for (double hit : {0.0, 0.012, 0.027}) {
          if (t >= hit) env += 0.6 * std::exp(-(t - hit) / 0.01);
        }
        const double ring = std::sin(2 * kPi * 5200 * t) * 0.15 + std::sin(2 * kPi * 7300 * t) * 0.1;
        out[i] = static_cast<float>((f.process(noise.white()) + ring) * env * 0.6 * vel);
      }
      break;
    }
    case Instrument::WoodBlock: {
      out.resize(samplesFor(0.12));
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = std::exp(-t / 0.018);
        out[i] = static_cast<float>((std::sin(2 * kPi * 880 * t) * 0.7 + std::sin(2 * kPi * 1390 * t) * 0.4) *
                                    env * vel);
      }
      break;
    }
    default:
      break;
  }
  fadeEdges(out, 0, 100);
  return out;
}

// Oscillators are summed, filtered and then shaped by the envelope, with the filter cutoff gliding
// over the note.
Samples subtractive(Oscillator::Shape shape, double width, double hz, double gate, float vel, Adsr env,
                    double cutoffStart, double cutoffEnd, double cutoffTime, double detuneCents, int voices,
                    double vibratoDepth, double vibratoDelay, std::uint32_t seed) {
  Samples out(samplesFor(env.length(gate)));
  std::vector<Oscillator> osc(voices, Oscillator(shape, width));
  // Free-running start phases differ per voice so unison voices do not cancel.
  Noise noise(seed);
  for (auto& o : osc) {
    const int skip = static_cast<int>(noise.uniform01() * 400);
    for (int k = 0; k < skip; ++k) o.next(hz);
  }
  Biquad filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Retuning every 32 samples saves trigonometry. The cutoff approaches its end value
    // exponentially: for the bass (1400 to 380 Hz, 0.08 s) it is about 755 Hz after 0.08 s.
    if (i % 32 == 0) {
      const double c = cutoffEnd + (cutoffStart - cutoffEnd) * std::exp(-t / cutoffTime);
      filter.lowpass(c, 0.9);
    }
    double vib = 1.0;
    // Vibrato waits for the delay and grows over 0.3 s, so the lead reaches its full 18 cents at
    // 0.48 s and short notes stay straight.
    if (vibratoDepth > 0 && t > vibratoDelay) {
      const double amount = std::min(1.0, (t - vibratoDelay) / 0.3) * vibratoDepth;
      vib = std::pow(2.0, amount * std::sin(2 * kPi * 5.2 * t) / 1200.0);
    }
    double v = 0;
    for (int k = 0; k < voices; ++k) {
      // Voices are spread evenly from -1 to 1: the pad's three sit at -14, 0 and +14 cents. A
      // single voice is handled apart, as voices - 1 would be zero.
      const double spread = voices > 1 ? (static_cast<double>(k) / (voices - 1) - 0.5) * 2.0 : 0.0;
      v += osc[k].next(hz * vib * std::pow(2.0, spread * detuneCents / 1200.0));
    }
    v /= voices;
    out[i] = static_cast<float>(filter.process(static_cast<float>(v)) * env.at(t, gate) * vel);
  }
  return out;
}

Samples additive(const std::vector<double>& partials, double hz, double gate, float vel, Adsr env,
                 double tremoloHz, double tremoloDepth, double beatHz) {
  Samples out(samplesFor(env.length(gate)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = 0;
    for (std::size_t k = 0; k < partials.size(); ++k) {
      const double f = hz * static_cast<double>(k + 1);
      // Partials near or above half the sample rate would fold back as false tones, so they are
      // dropped.
      if (f > kSampleRate * 0.45 || partials[k] == 0) continue;
      v += partials[k] * std::sin(2 * kPi * f * t);
      // A second copy, shifted by the same number of hertz for every partial, makes them all pulse
      // at one rate. Both copies together are halved afterwards.
      if (beatHz > 0) v += partials[k] * std::sin(2 * kPi * (f + beatHz) * t);
    }
    if (beatHz > 0) v *= 0.5;
    if (tremoloDepth > 0) v *= 1.0 - tremoloDepth * (0.5 + 0.5 * std::sin(2 * kPi * tremoloHz * t));
    out[i] = static_cast<float>(v * env.at(t, gate) * vel);
  }
  return out;
}

}  // namespace

// The result is not normalised, so the level factors below balance the instruments. The seed has
// no effect on the FM and purely additive ones.
Samples renderNote(Instrument instrument, double hz, double gate, float vel, std::uint32_t seed) {
  using S = Oscillator::Shape;
  switch (instrument) {
    case Instrument::Pluck:
      return pluck(hz, gate, vel, seed, 0.55);
    case Instrument::Lead:
      return subtractive(S::Square, 0.3, hz, gate, vel * 0.6, {0.01, 0.15, 0.7, 0.08}, 5200, 2600, 0.2, 0, 1, 18,
                         0.18, seed);
    case Instrument::Flute: {
      Samples tone = additive({1.0, 0.35, 0.12, 0.05}, hz, gate, vel * 0.7, {0.04, 0.1, 0.85, 0.12}, 5.0, 0.08, 0);
      Noise noise(seed);
      Biquad breath;
      // Breath noise is centred an octave above the note and follows its own envelope on top of
      // the tone.
      breath.bandpass(hz * 2, 1.5);
      const Adsr env{0.03, 0.08, 0.4, 0.1};
      for (std::size_t i = 0; i < tone.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        tone[i] += static_cast<float>(breath.process(noise.white()) * 0.12 * env.at(t, gate) * vel);
      }
      return tone;
    }
    case Instrument::Bell:
      return fm(hz, gate, vel * 0.8, 3.5, 2.2, 0.45, 0);
    case Instrument::Vibes:
      return fm(hz, gate, vel * 0.8, 4.0, 0.9, 0.6, 0.25);
    case Instrument::Pad:
      return subtractive(S::Saw, 0.5, hz, gate, vel * 0.5, {0.35, 0.4, 0.8, 0.6}, 1400, 1100, 1.0, 14, 3, 0, 0,
                         seed);
    case Instrument::Bass:
      return subtractive(S::Saw, 0.5, hz, gate, vel * 0.9, {0.005, 0.2, 0.55, 0.06}, 1400, 380, 0.08, 0, 1, 0, 0,
                         seed);
    case Instrument::Tuba:
      return subtractive(S::Square, 0.42, hz, gate, vel * 0.9, {0.03, 0.12, 0.75, 0.08}, 900, 550, 0.15, 0, 1, 0,
                         0, seed);
    case Instrument::Accordion:
      return additive({1.0, 0.5, 0.45, 0.25, 0.3, 0.12, 0.1, 0.05}, hz, gate, vel * 0.45, {0.04, 0.1, 0.9, 0.07},
                      6.0, 0.12, 2.5);
    case Instrument::Organ:
      return additive({1.0, 0.6, 0.3, 0.4, 0.0, 0.2, 0.0, 0.15}, hz, gate, vel * 0.4, {0.01, 0.05, 0.9, 0.05}, 6.5,
                      0.06, 0);
    case Instrument::SynthArp:
      return subtractive(S::Saw, 0.5, hz, gate, vel * 0.7, {0.003, 0.18, 0.25, 0.15}, 6500, 700, 0.09, 10, 2, 0, 0,
                         seed);
    case Instrument::Kick:
    case Instrument::Snare:
    case Instrument::HiHat:
    case Instrument::Tambourine:
    case Instrument::Shaker:
    case Instrument::WoodBlock:
    case Instrument::Brush:
      return drum(instrument, vel, seed);
  }
  return {};
}

}  // namespace assetgen::sound
