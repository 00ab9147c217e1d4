// The tunes: one per theme with music of its own plus the main theme. Each has its own key, tempo, metre and
// band, so the themes are told apart by ear: a bouncy pop tune, a modal lute-and-recorder dance, an alpine
// oom-pah polka, a slow vibraphone night piece, an arpeggiated synth space loop and a swung train boogie.
#include <stdexcept>
#include <string>

#include "sound_music.hpp"

namespace assetgen::sound {

namespace {

using Chords = std::vector<std::vector<int>>;  // one chord per half bar

// Midi note of pitch class `pc` at or above `floor`.
int above(int pc, int floor) {
  int m = floor - ((floor % 12) + 12) % 12 + pc;
  while (m < floor) m += 12;
  return m;
}

// Steps of a bar pattern map to chord tones: 'R' root, 'T' third, 'F' fifth, 'O' root an octave up,
// 'S' seventh (or the octave for triads), 'x' the full chord, '-' nothing; lowercase = one octave down.
// The chord of each step is the one of its half bar.
Track chordPattern(Instrument instrument, float gain, const Chords& chords, int beatsPerBar, std::string_view bar,
                   double stepBeats, int floor, float velocity, bool swing = true) {
  Track t{instrument, gain, swing, {}};
  std::string steps;
  for (char c : bar) {
    if (c != ' ' && c != '|') steps.push_back(c);
  }
  const double halfBar = beatsPerBar / 2.0;
  const double total = chords.size() * halfBar;
  const int count = static_cast<int>(total / stepBeats + 0.5);
  for (int i = 0; i < count; ++i) {
    const char c = steps[static_cast<std::size_t>(i) % steps.size()];
    if (c == '-' || c == '.') continue;
    const double beat = i * stepBeats;
    const auto& chord = chords[static_cast<std::size_t>(beat / halfBar + 1e-9)];
    // Holds: following '.' steps lengthen the note.
    double len = stepBeats;
    for (int k = i + 1; k < count && steps[static_cast<std::size_t>(k) % steps.size()] == '.'; ++k) {
      len += stepBeats;
    }
    const int root = above(chord[0], floor);
    auto tone = [&](std::size_t idx) { return above(chord[idx % chord.size()], root); };
    std::vector<int> notes;
    switch (c) {
      case 'R':
      case 'r':
        notes = {root};
        break;
      case 'T':
      case 't':
        notes = {tone(1)};
        break;
      case 'F':
      case 'f':
        notes = {tone(2)};
        break;
      case 'O':
      case 'o':
        notes = {root + 12};
        break;
      case 'S':
      case 's':
        notes = {chord.size() > 3 ? tone(3) : root + 12};
        break;
      case 'x':
        notes = {root, tone(1), tone(2)};
        if (chord.size() > 3) notes.push_back(tone(3));
        break;
      default:
        throw std::invalid_argument("bad chord step '" + std::string(1, c) + "'");
    }
    const bool low = c >= 'a' && c <= 'z' && c != 'x';
    for (int n : notes) t.events.push_back({beat, len, static_cast<double>(low ? n - 12 : n), velocity});
  }
  return t;
}

Track melody(Instrument instrument, float gain, std::string_view line, double stepBeats, float velocity) {
  return Track{instrument, gain, true, parseNotes(line, stepBeats, velocity)};
}

Track drums(Instrument instrument, float gain, std::string_view pattern, double stepBeats, double totalBeats) {
  return Track{instrument, gain, true, parseHits(pattern, stepBeats, totalBeats)};
}

Song mainTheme() {
  Song s;
  s.bpm = 124;
  s.bars = 16;
  s.seed = 11;
  const double total = s.bars * s.beatsPerBar;
  const Chords chords = chordHalfBars("C G Am F C G F,G C  F G Em Am Dm G C C,G");
  s.tracks.push_back(
      melody(Instrument::Lead, 0.55f,
             "e5 . g5 . c6 . g5 . | d5 . g5 . b5 . a5 g5 | a5 . e5 . c5 . e5 . | f5 . a5 . g5 . f5 . |"
             "e5 . g5 . c6 . d6 . | e6 . d6 . b5 . g5 . | a5 . c6 . b5 . d6 . | c6 . . . - - g5 . |"
             "a5 . c6 a5 f5 . a5 . | b5 . d6 b5 g5 . b5 . | g5 . b5 g5 e5 . g5 . | a5 . c6 . e6 . c6 . |"
             "d6 . f6 . e6 . d6 . | b5 . d6 . g5 . a5 b5 | c6 . g5 . e5 . g5 . | c6 . . . b5 . d6 .",
             0.5, 0.9f));
  s.tracks.push_back(chordPattern(Instrument::Bass, 0.8f, chords, 4, "R - O - F - O R", 0.5, 36, 0.9f));
  s.tracks.push_back(chordPattern(Instrument::Pluck, 0.45f, chords, 4, "- x - x - x - x", 0.5, 55, 0.7f));
  s.tracks.push_back(drums(Instrument::Kick, 0.6f, "X---x--- X---x-x-", 0.25, total));
  s.tracks.push_back(drums(Instrument::Snare, 0.5f, "----X------- X---", 0.25, total));
  s.tracks.push_back(drums(Instrument::HiHat, 0.35f, "x-g-x-g-x-g-x-gx", 0.25, total));
  return s;
}

Song medieval() {
  Song s;
  s.bpm = 138;
  s.beatsPerBar = 3;
  s.bars = 16;
  s.seed = 23;
  const double total = s.bars * s.beatsPerBar;
  const Chords chords = chordHalfBars("Dm C Dm Am F C Dm A  Dm C F C Dm Am C Dm");
  s.tracks.push_back(melody(Instrument::Flute, 0.6f,
                            "d5 . e5 f5 e5 d5 | e5 . c5 . g4 . | f5 . e5 d5 a4 . | c5 . b4 a4 . . |"
                            "a4 . c5 f5 . e5 | g5 . f5 e5 d5 c5 | d5 . a5 . f5 d5 | e5 . . . c#5 . |"
                            "a5 . g5 f5 e5 f5 | g5 . e5 c5 d5 e5 | f5 . e5 d5 c5 a4 | c5 . d5 e5 g5 . |"
                            "a5 . f5 . d5 . | e5 . c5 . a4 . | g4 . c5 e5 d5 c5 | d5 . . . - -",
                            0.5, 0.85f));
  // The lute picks the chord on every eighth over a low drone-like root.
  s.tracks.push_back(chordPattern(Instrument::Pluck, 0.5f, chords, 3, "R F O F T F", 0.5, 50, 0.8f));
  s.tracks.push_back(chordPattern(Instrument::Pluck, 0.55f, chords, 3, "r . . . . .", 0.5, 50, 0.9f, false));
  s.tracks.push_back(drums(Instrument::Tambourine, 0.45f, "X-x-x-", 0.5, total));
  s.tracks.push_back(drums(Instrument::WoodBlock, 0.3f, "x---g-x-g---", 0.25, total));
  return s;
}

Song mountains() {
  Song s;
  s.bpm = 132;
  s.bars = 16;
  s.seed = 37;
  const double total = s.bars * s.beatsPerBar;
  const Chords chords = chordHalfBars("G D D G C G D G  G D D G C G D7 G");
  s.tracks.push_back(
      melody(Instrument::Accordion, 0.6f,
             "d5 . g5 . b5 . g5 . | a5 . f#5 . d5 . f#5 . | a5 b5 a5 g5 f#5 . e5 . | g5 . d5 . b4 . - - |"
             "c5 . e5 . g5 . e5 . | d5 . g5 . b5 . d6 . | c6 . a5 . f#5 . a5 . | g5 . . . - - d5 . |"
             "g5 a5 b5 g5 d6 . b5 . | a5 b5 c6 a5 f#5 . d5 . | e5 f#5 g5 a5 b5 . a5 . | g5 . b5 . d6 . b5 . |"
             "e6 . c6 . g5 . e5 . | d5 . g5 . b5 . g5 . | a5 . c6 . f#5 . a5 . | g5 . . . d5 . . .",
             0.5, 0.85f));
  // Oom-pah: tuba on the strong beats, accordion chord stabs on the weak ones.
  s.tracks.push_back(chordPattern(Instrument::Tuba, 0.75f, chords, 4, "R . - - f . - -", 0.5, 43, 0.9f));
  s.tracks.push_back(chordPattern(Instrument::Accordion, 0.3f, chords, 4, "- - x - - - x -", 0.5, 60, 0.7f));
  s.tracks.push_back(drums(Instrument::Kick, 0.6f, "X---x---", 0.5, total));
  s.tracks.push_back(drums(Instrument::Snare, 0.3f, "--x---x-", 0.5, total));
  return s;
}

Song night() {
  Song s;
  s.bpm = 92;
  s.bars = 12;
  s.seed = 41;
  s.echoBeats = 0.75;
  s.echoFeedback = 0.35;
  const double total = s.bars * s.beatsPerBar;
  const Chords chords = chordHalfBars("Am F C G Am F Dm E Am F G E");
  s.tracks.push_back(
      melody(Instrument::Vibes, 0.65f,
             "e5 . . c5 a4 . . . | f5 . . e5 c5 . . . | g5 . . e5 c5 . d5 . | d5 . . . b4 . . . |"
             "a5 . . g5 e5 . . . | f5 . a5 . c6 . . . | d6 . . c6 a5 . f5 . | g#5 . . . e5 . . . |"
             "c6 . b5 . a5 . e5 . | f5 . a5 . c6 . a5 . | b5 . d6 . g5 . b5 . | b5 . . . g#5 . e5 .",
             0.5, 0.8f));
  Track pad = chordPattern(Instrument::Pad, 0.35f, chords, 4, "x . . . . . . .", 0.5, 57, 0.7f, false);
  s.tracks.push_back(pad);
  s.tracks.push_back(chordPattern(Instrument::Bass, 0.6f, chords, 4, "R . . . - - F .", 0.5, 33, 0.6f));
  s.tracks.push_back(drums(Instrument::Brush, 0.35f, "----x-------x---", 0.25, total));
  s.tracks.push_back(drums(Instrument::Shaker, 0.2f, "x-gxx-gx", 0.25, total));
  return s;
}

Song space() {
  Song s;
  s.bpm = 112;
  s.bars = 12;
  s.seed = 53;
  s.echoBeats = 0.75;
  s.echoFeedback = 0.4;
  const double total = s.bars * s.beatsPerBar;
  const Chords chords = chordHalfBars("Em C G D Em C Am B  Em C D B");
  s.tracks.push_back(
      melody(Instrument::Bell, 0.45f,
             "b5 . . . g5 . . . | e6 . . . c6 . . . | d6 . . . b5 . g5 . | a5 . . . f#5 . . . |"
             "e5 . g5 . b5 . e6 . | g6 . . . e6 . . . | c6 . . . a5 . e5 . | d#6 . . . b5 . f#5 . |"
             "g6 . f#6 . e6 . b5 . | c6 . e6 . g6 . e6 . | f#6 . d6 . a5 . d6 . | b5 . . . d#6 . . .",
             0.5, 0.8f));
  s.tracks.push_back(chordPattern(Instrument::SynthArp, 0.35f, chords, 4, "R T F O F T R T F O S O F T F O", 0.25,
                                  52, 0.7f, false));
  s.tracks.push_back(chordPattern(Instrument::Pad, 0.3f, chords, 4, "x . . . . . . .", 0.5, 52, 0.6f, false));
  s.tracks.push_back(chordPattern(Instrument::Bass, 0.7f, chords, 4, "R - R - R - R -", 0.5, 28, 0.8f, false));
  s.tracks.push_back(drums(Instrument::Kick, 0.7f, "X---x---x---x---", 0.25, total));
  s.tracks.push_back(drums(Instrument::HiHat, 0.25f, "--x---x---x---xx", 0.25, total));
  return s;
}

Song train() {
  Song s;
  s.bpm = 132;
  s.bars = 12;
  s.swing = 0.33;
  s.seed = 67;
  const double total = s.bars * s.beatsPerBar;
  const Chords chords = chordHalfBars("A A A A D D A A E D A E");
  s.tracks.push_back(
      melody(Instrument::Lead, 0.5f,
             "a4 . c5 . c#5 e5 . . | g5 . e5 . c#5 . a4 . | a4 . c5 c#5 e5 . f#5 . | g5 . f#5 e5 c5 c#5 a4 . |"
             "d5 . f#5 . a5 . f#5 . | c6 . a5 . f#5 . d5 . | e5 . c#5 . a4 . c5 . | c#5 . e5 . a5 . . . |"
             "b5 . g#5 . e5 . b4 . | a5 . f#5 . d5 . a4 . | c5 c#5 e5 . a5 . e5 . | g#5 . b5 . e5 . . .",
             0.5, 0.85f));
  // Boogie bass: root, third, fifth, sixth, flat seventh and back, walking every eighth.
  Track bass{Instrument::Bass, 0.75f, true, {}};
  static constexpr int kWalk[] = {0, 4, 7, 9, 10, 9, 7, 4};
  for (int bar = 0; bar < s.bars; ++bar) {
    const int root = above(chords[static_cast<std::size_t>(bar) * 2][0], 33);
    for (int i = 0; i < 8; ++i) bass.events.push_back({bar * 4.0 + i * 0.5, 0.5, double(root + kWalk[i]), 0.85f});
  }
  s.tracks.push_back(bass);
  s.tracks.push_back(chordPattern(Instrument::Organ, 0.3f, chords, 4, "- - x - - - x .", 0.5, 57, 0.7f));
  // The wheels: a brushed chug on every eighth, accented on the back beat.
  s.tracks.push_back(drums(Instrument::Brush, 0.45f, "gxXxgxXx", 0.5, total));
  s.tracks.push_back(drums(Instrument::Kick, 0.6f, "X---X---", 0.5, total));
  return s;
}

}  // namespace

Song songFor(std::string_view name) {
  if (name == "main_theme") return mainTheme();
  if (name == "medieval") return medieval();
  if (name == "mountains") return mountains();
  if (name == "night") return night();
  if (name == "space") return space();
  if (name == "train") return train();
  throw std::invalid_argument("no tune named \"" + std::string(name) + "\"");
}

}  // namespace assetgen::sound
