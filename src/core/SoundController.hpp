#pragma once
// Everything the player hears: effects by key, the loaded dog's barks and death sound, the eight star chimes
// and one music track at a time, looped on channel 1, which is reserved for it. Module functions over module
// state on the running platform's audio, timers and files.
#include <optional>
#include <string>
#include <string_view>

namespace game {
struct DogAttributes;
struct ThemeAttributes;
}  // namespace game

namespace game::SoundController {

inline constexpr int kMusicChannel = 1;
inline constexpr const char* kMainTheme = "sound/themes/main_theme.mp3";
inline constexpr double kDefaultFadeTime = 700;
inline constexpr double kDefaultSwitchTime = 500;

// True while the sound is off (the master volume stays 0 and the music channel is paused).
bool muted();

// Sets the exclusive mixing mode, reserves the music channel, loads the effects and chimes, then takes the mute
// state from the session's `sound` without writing the record.
void init();
// Releases the previous dog's sounds and loads this dog's barks and death sound; the same dog loads nothing.
void loadDogSpecificSounds(const DogAttributes& dog);
// "tap", "jump", "game_over", "checkpoint", "teleport"; any other key does nothing.
void playSound(std::string_view key);
// A random bark of the loaded dog; nothing before a dog with barks was loaded.
void bark();
// A random chime of the eight.
void star();
// The loaded dog's death sound; nothing before a dog was loaded.
void playDeath();
// The music channel's volume: at once for time 0, else a fade over `time` ms (700 when absent).
void fadeTheme(std::optional<double> time, double volume);
// Fades out over half the time, replaces the music when the half has passed, fades in over the other half
// (500 ms in all when absent). A new switch cancels a pending one.
void switchMusic(const std::string& path, double volume, std::optional<double> time = std::nullopt);
// The home theme's music at volume 1 when nothing plays yet; afterwards only the volume goes back to 1.
void playMainTheme();
// The theme's music (the main theme when it has none) at `inGameVolume`; the music that plays already only fades.
void playTrackTheme(const ThemeAttributes& theme);
// Flips the mute state and stores the choice in the session record.
void switchMute();
// With `dontStore` the session record is left alone.
void setMuted(bool muted, bool dontStore = false);
void pauseTheme();
void resumeTheme();

// What plays on the music channel (its path), or nothing before the first switch completed.
std::optional<std::string> musicPath();
// Whether a music switch waits for its timer.
bool switchPending();
// The loaded dog's id, or "" before any.
std::string loadedDogId();
// Forgets every sound and timer (tests start fresh; the platform they were loaded on may be gone).
void reset();

}  // namespace game::SoundController
