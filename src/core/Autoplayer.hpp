#pragma once
// Automation for the window build's scripts: the scripted jumper playing the run on the screen. Nothing a
// player sees changes; the touches come as the script's clicks.
#include <functional>

namespace game {

// Called before each frame's events: while a run is on the screen, calls `press(true)` to put a touch down and
// `press(false)` to lift it, as a player would: the jumper plans the jumps, and a tap ends a tutorial start
// that no jump has ended within two seconds.
// Does nothing while no run is on the screen. A new run gets a new plan.
std::function<void(const std::function<void(bool down)>& press)> makeAutoplayer();

}  // namespace game
