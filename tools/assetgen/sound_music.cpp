/*
 * Turns short text lines into timed note events and renders a whole song of them into one loop
 * buffer. parseNotes and parseHits place events on a beat grid, while chordTones and chordHalfBars
 * supply harmony as pitch classes. renderSong fixes the buffer length first, derives the beat
 * length from it, then synthesises and mixes the events track by track. Echo and then level
 * shaping come last, because each works on the finished mix.
 */
#include "sound_music.hpp"

#include <cmath>
#include <stdexcept>

namespace assetgen::sound {

namespace {

constexpr float kMusicPeak = 0.32f;

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
// Bar lines only guide the reader; they separate steps like spaces.
bool isSeparator(char c) { return isSpace(c) || c == '|'; }

// The views point into `line`, so its text must outlive them. Runs of separators yield no empty
// tokens.
std::vector<std::string_view> tokens(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSeparator(line[i])) ++i;
    std::size_t j = i;
    while (j < line.size() && !isSeparator(line[j])) ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// Pitch class of a note letter with its accidental; `pos` is left after the accidental.
int pitchClass(std::string_view s, std::size_t& pos, std::string_view whole) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (pos >= s.size()) throw std::invalid_argument("bad note \"" + std::string(whole) + "\"");
  char c = s[pos];
  if (c >= 'A' && c <= 'G') c = static_cast<char>(c - 'A' + 'a');
  if (c < 'a' || c > 'g') throw std::invalid_argument("bad note \"" + std::string(whole) + "\"");
  int pc = kLetters[c - 'a'];
  ++pos;
  if (pos < s.size() && s[pos] == '#') {
    ++pc;
    ++pos;
  } else if (pos < s.size() && s[pos] == 'b') {
    --pc;
    ++pos;
  }
  return (pc + 12) % 12;
}

// One octave digit must end the note. For "a4" the pitch class is 9, so the result is (4 + 1) * 12
// + 9 = 69, which midiToHz turns into 440 Hz.
double parseMidi(std::string_view note) {
  std::size_t pos = 0;
  const int pc = pitchClass(note, pos, note);
  if (pos + 1 != note.size() || note[pos] < '0' || note[pos] > '8') {
    throw std::invalid_argument("bad note \"" + std::string(note) + "\"");
  }
  const int octave = note[pos] - '0';
  return (octave + 1) * 12 + pc;
}

}  // namespace

std::vector<NoteEvent> parseNotes(std::string_view line, double stepBeats, float velocity, double startBeat) {
  std::vector<NoteEvent> out;
  // Indices stay valid when push_back moves the events; pointers would not.
  std::vector<std::size_t> sounding;  // events started by the last note step
  double beat = startBeat;
  for (std::string_view tok : tokens(line)) {
    if (tok == ".") {
      for (std::size_t k : sounding) out[k].beats += stepBeats;
    } else if (tok == "-") {
      sounding.clear();
    } else {
      sounding.clear();
      std::size_t start = 0;
      // `<=` lets a trailing "+" reach parseMidi as an empty name, which throws. With no further
      // "+", start becomes size + 1 and the loop stops.
      while (start <= tok.size()) {
        std::size_t plus = tok.find('+', start);
        if (plus == std::string_view::npos) plus = tok.size();
        out.push_back({beat, stepBeats, parseMidi(tok.substr(start, plus - start)), velocity});
        sounding.push_back(out.size() - 1);
        start = plus + 1;
      }
    }
    beat += stepBeats;
  }
  return out;
}

std::vector<NoteEvent> parseHits(std::string_view pattern, double stepBeats, double totalBeats) {
  std::string steps;
  for (char c : pattern) {
    if (isSpace(c) || c == '|') continue;
    if (c != 'X' && c != 'x' && c != 'g' && c != '-' && c != '.') {
      throw std::invalid_argument("bad drum step '" + std::string(1, c) + "'");
    }
    steps.push_back(c);
  }
  std::vector<NoteEvent> out;
  // An empty pattern must leave here, since the loop below takes a remainder by its length.
  if (steps.empty()) return out;
  const int total = static_cast<int>(std::lround(totalBeats / stepBeats));
  for (int i = 0; i < total; ++i) {
    const char c = steps[static_cast<std::size_t>(i) % steps.size()];
    const float v = c == 'X' ? 1.0f : c == 'x' ? 0.75f : c == 'g' ? 0.35f : 0.0f;
    // The pitch is a filler: the drum voices ignore it.
    if (v > 0) out.push_back({i * stepBeats, stepBeats, 60, v});
  }
  return out;
}

std::vector<int> chordTones(std::string_view symbol) {
  std::size_t pos = 0;
  const int root = pitchClass(symbol, pos, symbol);
  const std::string_view quality = symbol.substr(pos);
  std::vector<int> steps;
  if (quality.empty()) {
    steps = {0, 4, 7};
  } else if (quality == "m") {
    steps = {0, 3, 7};
  } else if (quality == "7") {
    steps = {0, 4, 7, 10};
  } else if (quality == "m7") {
    steps = {0, 3, 7, 10};
  } else if (quality == "maj7") {
    steps = {0, 4, 7, 11};
  } else {
    throw std::invalid_argument("bad chord \"" + std::string(symbol) + "\"");
  }
  // Wrapping drops the octave, so the tones may not ascend: D7 gives {2, 6, 9, 0}. Callers choose
  // the register.
  for (int& s : steps) s = (root + s) % 12;
  return steps;
}

std::vector<std::vector<int>> chordHalfBars(std::string_view progression) {
  std::vector<std::vector<int>> out;
  for (std::string_view bar : tokens(progression)) {
    const std::size_t comma = bar.find(',');
    // An undivided bar still fills two entries, so bar b starts at index 2 * b.
    if (comma == std::string_view::npos) {
      const auto c = chordTones(bar);
      out.push_back(c);
      out.push_back(c);
    } else {
      out.push_back(chordTones(bar.substr(0, comma)));
      out.push_back(chordTones(bar.substr(comma + 1)));
    }
  }
  return out;
}

double loopSeconds(const Song& song) { return song.bars * song.beatsPerBar * 60.0 / song.bpm; }

Samples renderSong(const Song& song) {
  constexpr int kFrame = 1152;
  const double totalBeats = song.bars * song.beatsPerBar;
  const long frames = std::max(1L, std::lround(loopSeconds(song) * kSampleRate / kFrame));
  const long n = frames * kFrame;
  // Derived from the rounded length, not from bpm, so the last bar ends at the buffer's end and
  // wrapped notes stay on the grid.
  const double samplesPerBeat = static_cast<double>(n) / totalBeats;
  const double secondsPerBeat = samplesPerBeat / kSampleRate;

  Samples mix(static_cast<std::size_t>(n), 0.0f);
  std::uint32_t seed = song.seed;
  for (const Track& track : song.tracks) {
    for (const NoteEvent& e : track.events) {
      double beat = e.beat;
      if (track.swing && song.swing > 0) {
        const double eighth = beat * 2.0;
        const double whole = std::floor(eighth + 1e-9);
        // Only events on an odd eighth move. With swing 0.33, beat 1.5 is eighth 3 and shifts by
        // 0.165 to 1.665; a sixteenth such as 0.25 stays put.
        if (std::fabs(eighth - whole) < 1e-6 && static_cast<long>(whole) % 2 == 1) beat += song.swing * 0.5;
      }
      // Each event gets its own noise seed, yet the render is repeatable. Inserting an event
      // changes the seeds of those after it.
      seed = seed * 1664525u + 1013904223u;
      const Samples note =
          renderNote(track.instrument, midiToHz(e.midi), e.beats * secondsPerBeat * 0.92, e.velocity, seed);
      mixInto(mix, note, std::lround(beat * samplesPerBeat), track.gain, true);
    }
  }
  if (song.echoBeats > 0 && song.echoFeedback > 0) {
    // Echo taps read the dry loop circularly, so the echo of the last bar falls onto the first.
    const Samples dry = mix;
    const long d = std::lround(song.echoBeats * samplesPerBeat);
    float g = static_cast<float>(song.echoFeedback);
    for (int tap = 1; tap <= 4; ++tap, g *= static_cast<float>(song.echoFeedback)) {
      mixInto(mix, dry, d * tap, g, true);
    }
  }
  // Bringing the peak to 1 first makes the clipper's drive independent of track count and gains.
  normalize(mix, 1.0f);
  softClip(mix, 1.4f);
  // The tunes leave room for the effects played over them (about -10 dBFS; MP3 coding adds up to a tenth).
  normalize(mix, kMusicPeak);
  return mix;
}

}  // namespace assetgen::sound
