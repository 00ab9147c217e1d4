#pragma once
// The player's lasting record as module fields, read from ".session.dat" at start-up and written whole on
// request. Other modules read and assign the fields directly.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SessionLine.hpp"

namespace platform {
class Files;
class Random;
}  // namespace platform

namespace game::Session {

inline constexpr std::string_view kSessionFileName = ".session.dat";

// Stored fields.
inline double bestScore = 0;
inline double totalScore = 0;
inline double totalJumpHeight = 0;
inline double totalGameplayTime = 0;
inline bool tutorialComplete = false;
inline bool sound = true;
inline std::string selectedDog;
inline std::string selectedTheme;
inline double launchesCounter = 0;
inline double rateMeState = 0;
inline std::optional<std::string> language;
// Fields that live only in memory.
inline double lastScore = 0;
inline std::string homePageTheme;
inline bool facebookLoggedIn = false;

// What reading needs of the program, given explicitly so that tests can use their own catalogues and seed.
struct Environment {
  const platform::Files* files = nullptr;  // the player's files
  SessionDefaults defaults;
  std::vector<std::string> themeIds;  // the theme catalogue's ids in order
  platform::Random* random = nullptr;
  std::uint32_t seedSeconds = 0;  // the current time in whole seconds
};
// The running platform's files and generator, the held catalogues, and the time now.
Environment currentEnvironment();

// Reads the file, applies the defaults, logs the fields and draws `homePageTheme` (never the first theme). A
// damaged or oversized file is moved aside (as the inventory is) and told on the error console.
void initSession();
void initSession(const Environment& environment);
// Writes the whole record through the running platform's files, replacing the file atomically (a failed
// write leaves the old file whole and the files tell it), then logs the fields. Returns whether the file was
// written (or handed to the writer).
bool storeSession();
bool storeSession(const platform::Files& files);
// Sets `lastScore`; raises `bestScore` and returns true only for a strictly higher score. Writes nothing.
bool setScore(double score);
// Both write the file.
void setTutorialComplete(bool complete);
void incrementLaunchesCounter();

// The stored fields as one record, and back.
SessionRecord record();
void assign(const SessionRecord& record);
// Every field to its value before `initSession`, the announced achievements forgotten (tests start fresh).
void reset();

// File field 6, the achievements already announced, is kept by the achievements module; until it takes the
// field over, the session keeps it itself.
struct AnnouncedAchievementsKeeper {
  std::function<void(const std::vector<std::string>&)> initUnlockedAchievements;
  std::function<std::vector<std::string>()> getUnlockedAchievementsAsArray;
};
void setAnnouncedAchievementsKeeper(AnnouncedAchievementsKeeper keeper);

}  // namespace game::Session
