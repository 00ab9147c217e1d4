#pragma once
// A tiny sequencer for the looping tunes: note events on a beat grid, rendered into a buffer whose length is a
// whole number of bars. Notes are mixed circularly, so a tail that rings past the end sounds at the start and
// the loop point is seamless.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sound_synth.hpp"

namespace assetgen::sound {

struct NoteEvent {
  double beat = 0;   // start, in beats from the loop start
  double beats = 1;  // length
  double midi = 60;
  float velocity = 1;
};

struct Track {
  Instrument instrument = Instrument::Lead;
  float gain = 1;
  bool swing = true;  // follows the song's swing (pads usually do not)
  std::vector<NoteEvent> events;
};

struct Song {
  double bpm = 120;
  int beatsPerBar = 4;
  int bars = 16;
  double swing = 0;         // 0..1/3: delay of every off-beat eighth, as a fraction of an eighth
  double echoBeats = 0;     // 0: no echo
  double echoFeedback = 0;  // per repeat
  std::uint32_t seed = 1;
  std::vector<Track> tracks = {};  // "= {}": a designated initialiser may leave it out without a warning
};

// Parses a line of whitespace-separated steps of `stepBeats` each, starting at `startBeat`: a note such as
// "c5", "f#4" or "bb3" (several joined by "+" sound together), "." holds the previous step's notes, "-" rests;
// "|" separates like a space (bar lines for the reader). Throws std::invalid_argument on anything else.
std::vector<NoteEvent> parseNotes(std::string_view line, double stepBeats, float velocity, double startBeat = 0);

// Parses drum hits, one character per step: "X" accent, "x" hit, "g" ghost, "-" or "." nothing; spaces and
// "|" are ignored. The pattern repeats until `totalBeats`.
std::vector<NoteEvent> parseHits(std::string_view pattern, double stepBeats, double totalBeats);

// A chord symbol: root letter, optional "#" or "b", then "", "m", "7", "m7" or "maj7". Returns the chord's
// pitch classes as semitones above C (root first), e.g. "Am" -> {9, 0, 4}.
std::vector<int> chordTones(std::string_view symbol);
// Bar-wise chord symbols separated by spaces; "F,G" splits a bar into halves. Returns one chord per half bar.
std::vector<std::vector<int>> chordHalfBars(std::string_view progression);

double loopSeconds(const Song& song);
// The loop, `loopSeconds` long rounded to whole MP3 frames (1152 samples), mixed and soft-limited.
Samples renderSong(const Song& song);

// The game's tunes by file stem: "main_theme", "medieval", "mountains", "night", "space", "train".
Song songFor(std::string_view name);

}  // namespace assetgen::sound
