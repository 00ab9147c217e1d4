#pragma once
// The achievements and leaderboards. During a run it announces distance and long-jump achievements in the
// banner, each once over the player's whole history (the announced set travels in the session file). At game
// over the run's statistics call the checks, which send unlock requests, and the uploads, which send the
// leaderboard scores, all through the running platform's game network. Module functions over module state.
#include <memory>
#include <string>
#include <vector>

#include "platform/game_network.hpp"

namespace game {
class AchievementPanel;
}

namespace game::GameNetworkController {

// The threshold each check uses (equal to the `limit` of its definition).
inline constexpr double kLongJumpLimit = 3.5;
inline constexpr double kTotalJumpHeightLimit = 1000;
inline constexpr double kTotalDistanceLimit = 10000;

// From now on the session file's field 6 (the announced set) is read into and written from this module.
void keepAnnouncedSetInSession();
// Takes the current language's definitions from the resource manager.
void reloadAchievementsDef();
// Keeps the banner; one set before is cleared and removed from the display.
void setAchievementPanel(std::shared_ptr<AchievementPanel> panel);
[[nodiscard]] const std::shared_ptr<AchievementPanel>& achievementPanel();

// The announced set: filled from the session file, written back with it (no particular order).
void initUnlockedAchievements(const std::vector<std::string>& ids);
[[nodiscard]] std::vector<std::string> getUnlockedAchievementsAsArray();

// Banner announcements during a run, whether or not the game network is enabled.
// The highest distance rung reached by `score` metres (nothing below 25).
void checkScoreLocally(double score);
// A landed jump of `length` metres; true (and the long jump announced) from 3.5 on.
bool checkJumpLengthLocally(double length);

// Game-over checks: unlock requests for every rung reached, again at every game over.
void checkScore(double score);
bool checkTotalScore(double total);
bool checkJumpLength(double length);
bool checkTotalJumpHeight(double total);
void checkTotalGameplayTime(double totalMs);

// Leaderboard requests: 10 × metres with "<metres> m", or whole minutes with "<minutes> min".
void uploadScore(double score);
void uploadTotalScore(double total);
void uploadTotalJumpHeight(double total);
void uploadTotalGameplayTime(double totalMs);

// The score a leaderboard of metres is sent: 10 × metres rounded to the nearest whole, since the metres come
// in tenths that are not exact in binary (10 × 122.9 is 1228.99...).
[[nodiscard]] double metresToLeaderboardScore(double metres);

// The local game network's dashboard in the words of the language in use: each achievement's title, dimmed
// until unlocked, and each leaderboard's name with its best in the game's number and time formats.
[[nodiscard]] platform::DashboardView describeDashboard(const platform::GameNetworkRecords& records);

// Every setting key of the distance ladder, ascending.
[[nodiscard]] const std::vector<std::string>& distanceLadderKeys();

// Forgets the banner, the definitions and the announced set, and gives field 6 back to the session (tests
// start fresh).
void reset();

}  // namespace game::GameNetworkController
