#pragma once
// How the track picks its next chunk.
namespace game {

enum class TrackMode { FLAT = 1, RANDOM_GENERATED = 2, CUSTOM = 3 };

}  // namespace game
