/*
 * Computes the game's sound effects sample by sample from oscillators, noise and filters. A fixed
 * effect is chosen by name, a chime by number, and a dog's sounds follow from its voice values.
 * Each public function returns one buffer into which all layers and notes have been summed before
 * finish sets the level of the whole mix. Noise takes fixed seeds or ones derived from the voice.
 */
#include "sound_effects.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen::sound {

namespace {

double seconds(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// Effects play over the music and over each other: each is mixed at this fraction of its drawn peak, so that
// the music and the two loudest effects together stay below full scale.
constexpr float kEffectLevel = 0.32f;

// The peak ranks effects against each other: 0.7 comes out as 0.7 * 0.32 = 0.224 of full scale.
// Call this after everything is mixed in, or a later layer would shift the level again.
void finish(Samples& s, float peak) {
  normalize(s, peak * kEffectLevel);
  fadeEdges(s, 16, 300);
}

Samples tap() {
  Samples s(samplesFor(0.08));
  Noise noise(3);
  Biquad click;
  click.bandpass(3200, 1.2);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = seconds(i);
    const double hz = 1000 + 800 * std::exp(-t / 0.012);
    // phase counts cycles and grows by each sample's own share. With hz falling from 1800 towards
    // 1000, sin(2 * kPi * hz * t) would apply each change to all the time already passed and bend
    // the pitch.
    phase += hz / kSampleRate;
    const double body = (std::sin(2 * kPi * phase) + 0.3 * std::sin(2 * kPi * phase * 0.5)) * std::exp(-t / 0.012);
    const double tick = click.process(noise.white()) * std::exp(-t / 0.003);
    s[i] = static_cast<float>(body + tick * 1.5);
  }
  finish(s, 0.7f);
  return s;
}

Samples jump() {
  const double len = 0.3;
  Samples s(samplesFor(len));
  Oscillator square(Oscillator::Shape::Square, 0.35);
  Oscillator tri(Oscillator::Shape::Triangle);
  Biquad lp;
  lp.lowpass(3200, 0.7);
  const Adsr env{0.005, 0.08, 0.6, 0.12};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = seconds(i);
    const double u = t / len;
    // Climbs 1.8 octaves, from 240 Hz to about 836, fastest at the start, with a 2 percent
    // vibrato.
    const double hz = 240 * std::pow(2.0, 1.8 * std::pow(u, 0.7)) * (1 + 0.02 * std::sin(2 * kPi * 14 * t));
    const double v = 0.35 * square.next(hz) + 0.65 * tri.next(hz);
    s[i] = static_cast<float>(lp.process(static_cast<float>(v)) * env.at(t, len - env.release));
  }
  finish(s, 0.75f);
  return s;
}

Samples gameOver() {
  // "Wah, wah, wah, waaah": three falling steps and a long wobbling last note.
  struct Step {
    double midi, start, length;
  };
  const Step steps[] = {{67, 0.0, 0.3}, {66, 0.34, 0.3}, {65, 0.68, 0.3}, {64, 1.02, 0.95}};
  Samples s(samplesFor(2.1));
  for (const Step& st : steps) {
    // The extra 0.12 s holds the 0.1 s release. Notes start 0.34 s apart and may ring into the
    // next; the last ends at 1.02 + 0.95 + 0.12 = 2.09 s, inside the 2.1 s buffer.
    Samples note(samplesFor(st.length + 0.12));
    Oscillator saw(Oscillator::Shape::Saw);
    Oscillator sub(Oscillator::Shape::Square, 0.5);
    Biquad wah;
    const Adsr env{0.02, 0.1, 0.8, 0.1};
    // Compares addresses, so the loop variable must stay a reference.
    const bool last = &st == &steps[3];
    for (std::size_t i = 0; i < note.size(); ++i) {
      const double t = seconds(i);
      const double u = std::min(1.0, t / st.length);
      const double wobble = last ? 1 + 0.025 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3) : 1.0;
      const double hz = midiToHz(st.midi - 12) * wobble * (last ? 1 - 0.03 * u : 1.0);
      // Sample 0 is included, so the filter is set before its first use.
      if (i % 32 == 0) {
        // The first three notes open and close once, from 450 Hz to 2050 and back; the last swings
        // between the same limits 2.7 times a second.
        const double open = last ? 0.5 + 0.5 * std::sin(2 * kPi * 2.7 * t) : std::sin(kPi * u);
        wah.lowpass(450 + 1600 * open, 3.0);
      }
      const double v = 0.7 * saw.next(hz) + 0.3 * sub.next(hz * 0.5);
      note[i] = static_cast<float>(wah.process(static_cast<float>(v)) * env.at(t, st.length));
    }
    mixInto(s, note, samplesFor(st.start), 1.0f, false);
  }
  finish(s, 0.8f);
  return s;
}

Samples checkpoint() {
  Samples s(samplesFor(1.1));
  mixInto(s, renderNote(Instrument::Bell, midiToHz(84), 0.1, 1.0f, 5), 0, 0.8f, false);
  mixInto(s, renderNote(Instrument::Bell, midiToHz(91), 0.3, 1.0f, 6), samplesFor(0.11), 1.0f, false);
  mixInto(s, renderNote(Instrument::Vibes, midiToHz(96), 0.3, 0.6f, 7), samplesFor(0.11), 0.5f, false);
  finish(s, 0.8f);
  return s;
}

Samples teleport() {
  const double len = 0.75;
  Samples s(samplesFor(len));
  Noise noise(9);
  Biquad band;
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = seconds(i);
    const double u = t / len;
    const double hz = 300 * std::pow(2.0, 3.0 * u) * (1 + 0.04 * std::sin(2 * kPi * 22 * t));
    phase += hz / kSampleRate;
    // The noise band follows the tone at one and a half times its pitch, which climbs three
    // octaves from 300 to 2400 Hz.
    if (i % 32 == 0) band.bandpass(hz * 1.5, 3.0);
    const double env = std::pow(std::sin(kPi * u), 0.7);
    const double tone = std::sin(2 * kPi * phase) + 0.3 * std::sin(2 * kPi * phase * 2.01);
    s[i] = static_cast<float>((0.6 * tone + 1.8 * band.process(noise.white())) * env);
  }
  // A sparkle as the dog reappears.
  mixInto(s, renderNote(Instrument::Bell, midiToHz(100), 0.05, 0.5f, 10), samplesFor(0.5), 0.6f, false);
  finish(s, 0.8f);
  return s;
}

}  // namespace

Samples renderEffect(std::string_view name) {
  if (name == "tap") return tap();
  if (name == "jump") return jump();
  if (name == "game_over") return gameOver();
  if (name == "checkpoint") return checkpoint();
  if (name == "teleport") return teleport();
  throw std::invalid_argument("no effect named \"" + std::string(name) + "\"");
}

Samples renderChime(int index) {
  static constexpr int kScale[] = {84, 86, 88, 89, 91, 93, 95, 96};  // C6 major, C6 to C7
  if (index < 1 || index > 8) throw std::invalid_argument("chime index out of 1..8");
  const double hz = midiToHz(kScale[index - 1]);
  Samples s(samplesFor(0.7));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = seconds(i);
    const double attack = std::min(1.0, t / 0.001);
    // The pitch is constant here, so time alone gives the phase. The two upper partials are not
    // whole multiples of hz and die away sooner, which makes the tone bell-like.
    const double v = std::sin(2 * kPi * hz * t) * std::exp(-t / 0.25) +
                     0.35 * std::sin(2 * kPi * hz * 2.76 * t) * std::exp(-t / 0.09) +
                     0.15 * std::sin(2 * kPi * hz * 5.4 * t) * std::exp(-t / 0.04);
    s[i] = static_cast<float>(v * attack);
  }
  finish(s, 0.75f);
  return s;
}

namespace {

// One bark: a voiced arch of pitch through a moving resonance, with a breathy onset.
Samples barkSyllable(const DogVoice& v, double pitch, std::uint32_t seed) {
  // The 0.03 s after v.seconds is a tail: u stays at 1 there, which silences the voiced part and
  // leaves the fading breath.
  Samples s(samplesFor(v.seconds + 0.03));
  Noise noise(seed);
  Oscillator saw(Oscillator::Shape::Saw);
  Biquad f1, f2, f3, onset;
  onset.bandpass(2200, 1.0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = seconds(i);
    const double u = std::min(1.0, t / v.seconds);
    // Peaks at u = 0.5 / 1.3, about 0.38, and is back at zero from 0.77 on, so the pitch goes from
    // 0.8 of the given value to 1.25 and back.
    const double arch = std::pow(std::sin(kPi * std::min(1.0, u * 1.3)), 0.6);
    const double hz = pitch * (0.8 + 0.45 * arch) * (1 + 0.03 * noise.white() * v.roughness);
    if (i % 16 == 0) {
      const double open = 0.75 + 0.45 * arch;
      f1.bandpass(v.formantHz * open, 4.0);
      f2.bandpass(v.formantHz * 2.3 * open, 6.0);
      f3.bandpass(v.formantHz * 3.6, 6.0);
    }
    const float src =
        static_cast<float>(saw.next(hz) * (1 - 0.5 * v.roughness) + noise.white() * (0.15 + 0.6 * v.roughness));
    double voiced = 1.6 * f1.process(src) + 1.0 * f2.process(src) + 0.5 * f3.process(src);
    // A 38 Hz flutter for gruff voices: roughness 0.6 swings the level between 0.7 and 1, and 0
    // leaves it alone.
    voiced *= 1 - v.roughness * 0.5 * (0.5 + 0.5 * std::sin(2 * kPi * 38 * t));
    const double env = std::min(1.0, t / 0.006) * std::exp(-2.5 * u) * (1 - std::pow(u, 4));
    const double breath = onset.process(noise.white()) * std::exp(-t / 0.012);
    s[i] = static_cast<float>(voiced * env + breath * 0.6);
  }
  return s;
}

}  // namespace

Samples renderBark(const DogVoice& voice) {
  const double gap = 0.07;
  // A syllable's 0.03 s tail fits in the 0.07 s gap, so syllables do not overlap. Two of 0.13 s
  // need 2 * 0.2 + 0.05 = 0.45 s.
  Samples s(samplesFor(voice.syllables * (voice.seconds + gap) + 0.05));
  for (int k = 0; k < voice.syllables; ++k) {
    const double pitch = voice.pitchHz * (k == 0 ? 1.0 : 0.9);
    mixInto(s, barkSyllable(voice, pitch, voice.seed + static_cast<std::uint32_t>(k) * 101),
            samplesFor(k * (voice.seconds + gap)), k == 0 ? 1.0f : 0.85f, false);
  }
  finish(s, 0.9f);
  return s;
}

Samples renderDeath(const DogVoice& voice) {
  // A short yelp, then a falling whine.
  const double whine = 0.9;
  Samples s(samplesFor(0.15 + whine + 0.1));
  // A copy with its own length: voice.seconds and voice.syllables have no effect on this sound.
  DogVoice yelp = voice;
  yelp.seconds = 0.12;
  yelp.roughness *= 0.5;
  mixInto(s, barkSyllable(yelp, voice.pitchHz * 1.6, voice.seed + 7), 0, 1.0f, false);

  Samples w(samplesFor(whine));
  Oscillator saw(Oscillator::Shape::Saw);
  Biquad formant;
  formant.bandpass(voice.formantHz * 1.3, 2.5);
  double phase = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = seconds(i);
    const double u = t / whine;
    // Falls from twice the voice's pitch to 0.8 of it: 1120 to 448 Hz for a 560 Hz voice.
    const double hz = voice.pitchHz * (2.0 - 1.2 * std::pow(u, 0.8)) * (1 + 0.03 * std::sin(2 * kPi * 7 * t));
    phase += hz / kSampleRate;
    const double env = std::min(1.0, t / 0.03) * std::pow(1 - u, 1.3);
    const double v = 0.7 * std::sin(2 * kPi * phase) + 0.5 * formant.process(saw.next(hz));
    w[i] = static_cast<float>(v * env);
  }
  // Starts 0.02 s before the yelp's buffer of 0.12 + 0.03 s ends, so the two join without a gap.
  mixInto(s, w, samplesFor(0.13), 0.8f, false);
  finish(s, 0.85f);
  return s;
}

}  // namespace assetgen::sound
