#pragma once
// Tells the player, in the chosen language, when their progress cannot be read or could not be saved.
namespace game::FileAlerts {

// Makes the running platform's files show their notices as the game's alerts; notices given before (the
// files read at start-up) show now. Needs the resource manager.
void install();

}  // namespace game::FileAlerts
