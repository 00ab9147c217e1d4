// The tunes: one per theme with music of its own plus the main theme. Each has its own key, tempo, metre and
// band, so the themes are told apart by ear: a bouncy pop tune, a modal lute-and-recorder dance, an alpine
// oom-pah polka, a slow vibraphone night piece, an arpeggiated synth space loop and a swung train boogie.
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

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
  const int count = static_cast<int>(std::lround(total / stepBeats));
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

// A tune being arranged: the song's header, its chords (one per half bar) and the tracks added so far.
class Arrangement final {
 public:
  Arrangement(Song header, std::string_view progression)
      : song_(std::move(header)), chords_(chordHalfBars(progression)) {}

  const Chords& chords() const { return chords_; }
  int bars() const { return song_.bars; }

  // A tune line with one step per eighth note (see parseNotes).
  void melody(Instrument instrument, float gain, std::string_view line, float velocity) {
    add({instrument, gain, true, parseNotes(line, 0.5, velocity)});
  }
  // Chord tones over the song's chords (see chordPattern).
  void chordPart(Instrument instrument, float gain, std::string_view bar, double stepBeats, int floor,
                 float velocity, bool swing = true) {
    add(chordPattern(instrument, gain, chords_, song_.beatsPerBar, bar, stepBeats, floor, velocity, swing));
  }
  // A drum pattern repeated over the whole loop (see parseHits).
  void drums(Instrument instrument, float gain, std::string_view pattern, double stepBeats) {
    add({instrument, gain, true, parseHits(pattern, stepBeats, song_.bars * song_.beatsPerBar)});
  }
  void add(Track track) { song_.tracks.push_back(std::move(track)); }

  Song song() const { return song_; }

 private:
  Song song_;
  Chords chords_;
};

Song mainTheme() {
  Arrangement a({.bpm = 124, .bars = 16, .seed = 11}, "C G Am F C G F,G C  F G Em Am Dm G C C,G");
  a.melody(Instrument::Lead, 0.55f,
           "e5 . g5 . c6 . g5 . | d5 . g5 . b5 . a5 g5 | a5 . e5 . c5 . e5 . | f5 . a5 . g5 . f5 . |"
           "e5 . g5 . c6 . d6 . | e6 . d6 . b5 . g5 . | a5 . c6 . b5 . d6 . | c6 . . . - - g5 . |"
           "a5 . c6 a5 f5 . a5 . | b5 . d6 b5 g5 . b5 . | g5 . b5 g5 e5 . g5 . | a5 . c6 . e6 . c6 . |"
           "d6 . f6 . e6 . d6 . | b5 . d6 . g5 . a5 b5 | c6 . g5 . e5 . g5 . | c6 . . . b5 . d6 .",
           0.9f);
  a.chordPart(Instrument::Bass, 0.8f, "R - O - F - O R", 0.5, 36, 0.9f);
  a.chordPart(Instrument::Pluck, 0.45f, "- x - x - x - x", 0.5, 55, 0.7f);
  a.drums(Instrument::Kick, 0.6f, "X---x--- X---x-x-", 0.25);
  a.drums(Instrument::Snare, 0.5f, "----X------- X---", 0.25);
  a.drums(Instrument::HiHat, 0.35f, "x-g-x-g-x-g-x-gx", 0.25);
  return a.song();
}

Song medieval() {
  Arrangement a({.bpm = 138, .beatsPerBar = 3, .bars = 16, .seed = 23},
                "Dm C Dm Am F C Dm A  Dm C F C Dm Am C Dm");
  a.melody(Instrument::Flute, 0.6f,
           "d5 . e5 f5 e5 d5 | e5 . c5 . g4 . | f5 . e5 d5 a4 . | c5 . b4 a4 . . |"
           "a4 . c5 f5 . e5 | g5 . f5 e5 d5 c5 | d5 . a5 . f5 d5 | e5 . . . c#5 . |"
           "a5 . g5 f5 e5 f5 | g5 . e5 c5 d5 e5 | f5 . e5 d5 c5 a4 | c5 . d5 e5 g5 . |"
           "a5 . f5 . d5 . | e5 . c5 . a4 . | g4 . c5 e5 d5 c5 | d5 . . . - -",
           0.85f);
  // The lute picks the chord on every eighth over a low drone-like root.
  a.chordPart(Instrument::Pluck, 0.5f, "R F O F T F", 0.5, 50, 0.8f);
  a.chordPart(Instrument::Pluck, 0.55f, "r . . . . .", 0.5, 50, 0.9f, false);
  a.drums(Instrument::Tambourine, 0.45f, "X-x-x-", 0.5);
  a.drums(Instrument::WoodBlock, 0.3f, "x---g-x-g---", 0.25);
  return a.song();
}

Song mountains() {
  Arrangement a({.bpm = 132, .bars = 16, .seed = 37}, "G D D G C G D G  G D D G C G D7 G");
  a.melody(Instrument::Accordion, 0.6f,
           "d5 . g5 . b5 . g5 . | a5 . f#5 . d5 . f#5 . | a5 b5 a5 g5 f#5 . e5 . | g5 . d5 . b4 . - - |"
           "c5 . e5 . g5 . e5 . | d5 . g5 . b5 . d6 . | c6 . a5 . f#5 . a5 . | g5 . . . - - d5 . |"
           "g5 a5 b5 g5 d6 . b5 . | a5 b5 c6 a5 f#5 . d5 . | e5 f#5 g5 a5 b5 . a5 . | g5 . b5 . d6 . b5 . |"
           "e6 . c6 . g5 . e5 . | d5 . g5 . b5 . g5 . | a5 . c6 . f#5 . a5 . | g5 . . . d5 . . .",
           0.85f);
  // Oom-pah: tuba on the strong beats, accordion chord stabs on the weak ones.
  a.chordPart(Instrument::Tuba, 0.75f, "R . - - f . - -", 0.5, 43, 0.9f);
  a.chordPart(Instrument::Accordion, 0.3f, "- - x - - - x -", 0.5, 60, 0.7f);
  a.drums(Instrument::Kick, 0.6f, "X---x---", 0.5);
  a.drums(Instrument::Snare, 0.3f, "--x---x-", 0.5);
  return a.song();
}

Song night() {
  Arrangement a({.bpm = 92, .bars = 12, .echoBeats = 0.75, .echoFeedback = 0.35, .seed = 41},
                "Am F C G Am F Dm E Am F G E");
  a.melody(Instrument::Vibes, 0.65f,
           "e5 . . c5 a4 . . . | f5 . . e5 c5 . . . | g5 . . e5 c5 . d5 . | d5 . . . b4 . . . |"
           "a5 . . g5 e5 . . . | f5 . a5 . c6 . . . | d6 . . c6 a5 . f5 . | g#5 . . . e5 . . . |"
           "c6 . b5 . a5 . e5 . | f5 . a5 . c6 . a5 . | b5 . d6 . g5 . b5 . | b5 . . . g#5 . e5 .",
           0.8f);
  a.chordPart(Instrument::Pad, 0.35f, "x . . . . . . .", 0.5, 57, 0.7f, false);
  a.chordPart(Instrument::Bass, 0.6f, "R . . . - - F .", 0.5, 33, 0.6f);
  a.drums(Instrument::Brush, 0.35f, "----x-------x---", 0.25);
  a.drums(Instrument::Shaker, 0.2f, "x-gxx-gx", 0.25);
  return a.song();
}

Song space() {
  Arrangement a({.bpm = 112, .bars = 12, .echoBeats = 0.75, .echoFeedback = 0.4, .seed = 53},
                "Em C G D Em C Am B  Em C D B");
  a.melody(Instrument::Bell, 0.45f,
           "b5 . . . g5 . . . | e6 . . . c6 . . . | d6 . . . b5 . g5 . | a5 . . . f#5 . . . |"
           "e5 . g5 . b5 . e6 . | g6 . . . e6 . . . | c6 . . . a5 . e5 . | d#6 . . . b5 . f#5 . |"
           "g6 . f#6 . e6 . b5 . | c6 . e6 . g6 . e6 . | f#6 . d6 . a5 . d6 . | b5 . . . d#6 . . .",
           0.8f);
  a.chordPart(Instrument::SynthArp, 0.35f, "R T F O F T R T F O S O F T F O", 0.25, 52, 0.7f, false);
  a.chordPart(Instrument::Pad, 0.3f, "x . . . . . . .", 0.5, 52, 0.6f, false);
  a.chordPart(Instrument::Bass, 0.7f, "R - R - R - R -", 0.5, 28, 0.8f, false);
  a.drums(Instrument::Kick, 0.7f, "X---x---x---x---", 0.25);
  a.drums(Instrument::HiHat, 0.25f, "--x---x---x---xx", 0.25);
  return a.song();
}

Song train() {
  Arrangement a({.bpm = 132, .bars = 12, .swing = 0.33, .seed = 67}, "A A A A D D A A E D A E");
  a.melody(Instrument::Lead, 0.5f,
           "a4 . c5 . c#5 e5 . . | g5 . e5 . c#5 . a4 . | a4 . c5 c#5 e5 . f#5 . | g5 . f#5 e5 c5 c#5 a4 . |"
           "d5 . f#5 . a5 . f#5 . | c6 . a5 . f#5 . d5 . | e5 . c#5 . a4 . c5 . | c#5 . e5 . a5 . . . |"
           "b5 . g#5 . e5 . b4 . | a5 . f#5 . d5 . a4 . | c5 c#5 e5 . a5 . e5 . | g#5 . b5 . e5 . . .",
           0.85f);
  // Boogie bass: root, third, fifth, sixth, flat seventh and back, walking every eighth.
  Track bass{Instrument::Bass, 0.75f, true, {}};
  static constexpr int kWalk[] = {0, 4, 7, 9, 10, 9, 7, 4};
  for (int bar = 0; bar < a.bars(); ++bar) {
    const int root = above(a.chords()[static_cast<std::size_t>(bar) * 2][0], 33);
    for (int i = 0; i < 8; ++i) bass.events.push_back({bar * 4.0 + i * 0.5, 0.5, double(root + kWalk[i]), 0.85f});
  }
  a.add(bass);
  a.chordPart(Instrument::Organ, 0.3f, "- - x - - - x .", 0.5, 57, 0.7f);
  // The wheels: a brushed chug on every eighth, accented on the back beat.
  a.drums(Instrument::Brush, 0.45f, "gxXxgxXx", 0.5);
  a.drums(Instrument::Kick, 0.6f, "X---X---", 0.5);
  return a.song();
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
