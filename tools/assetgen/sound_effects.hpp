#pragma once
// One-shot sounds: the game's effects, the star chimes and the dogs' barks and death sounds.
#include <string_view>

#include "sound_synth.hpp"

namespace assetgen::sound {

// "tap", "jump", "game_over", "checkpoint", "teleport"; throws std::invalid_argument for any other name.
Samples renderEffect(std::string_view name);
// Chime 1 to 8, a rising major scale.
Samples renderChime(int index);

// The voice of one dog: its barks differ in pitch, length and roughness.
struct DogVoice {
  double pitchHz;    // fundamental of a bark
  double seconds;    // length of one bark
  double formantHz;  // main resonance: small dogs bright, big dogs dark
  double roughness;  // 0..1: growl (noise and amplitude flutter)
  int syllables;     // barks in one call ("ruff-ruff" = 2)
  std::uint32_t seed;
};

Samples renderBark(const DogVoice& voice);
Samples renderDeath(const DogVoice& voice);

}  // namespace assetgen::sound
