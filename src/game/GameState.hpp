#pragma once
// The phases of a run. Nothing reads it; the engine knows its phase from its tutorial layer.
namespace game {

enum class GameState { TUTORIAL = 1, GAME = 2 };

}  // namespace game
