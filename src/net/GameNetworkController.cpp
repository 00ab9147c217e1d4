/*
 * Turns run statistics into banner announcements and into requests to the platform's game network.
 * The local checks go through announce, which consults the announced list and stores the session
 * after adding to it; the game-over checks send their unlock requests without looking at that
 * list. Both distance checks walk one ladder, built on first use from the loaded definitions and
 * dropped when these are reloaded. describeDashboard goes the other way and turns stored records
 * back into display text.
 */
#include "net/GameNetworkController.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "game/AchievementPanel.hpp"
#include "localization/ResourceManager.hpp"
#include "net/Facebook.hpp"
#include "platform/game_network.hpp"
#include "platform/platform.hpp"
#include "vandrel/core/NumberText.hpp"
#include "vandrel/util/StringUtil.hpp"
#include "vandrel/util/TimeFormatter.hpp"

namespace game::GameNetworkController {

namespace {

// `key` names a setting from which the network's identifier is looked up; `limit` is in metres on
// the distance ladder and in milliseconds for play time.
struct Rung {
  const char* key;
  double limit;
};

// Must stay ascending: checkScore stops at the first limit above the score, and checkScoreLocally
// takes the last limit reached as the highest. Limits taken from the definitions have to keep this
// order too.
constexpr std::array<Rung, 11> kDistanceLadder = {{
    {"achievement_distance_25", 25},
    {"achievement_distance_50", 50},
    {"achievement_distance_75", 75},
    {"achievement_distance_100", 100},
    {"achievement_distance_125", 125},
    {"achievement_distance_150", 150},
    {"achievement_distance_175", 175},
    {"achievement_distance_200", 200},
    {"achievement_distance_250", 250},
    {"achievement_distance_300", 300},
    {"achievement_distance_350", 350},
}};

// Milliseconds, ascending because checkTotalGameplayTime stops at the first limit not reached; 15
// minutes are 15 × 60000 = 900000.
constexpr std::array<Rung, 5> kPlayTimeRungs = {{
    {"achievement_play_time_15_min", 900000},
    {"achievement_play_time_1_h", 3600000},
    {"achievement_play_time_3_h", 10800000},
    {"achievement_play_time_5_h", 18000000},
    {"achievement_play_time_10_h", 36000000},
}};

struct State {
  std::vector<std::string> announced;  // in the order announced
  std::shared_ptr<AchievementPanel> panel;
  // Starts as an empty object, so lookups before the first reload find nothing and the fixed
  // limits serve.
  nlohmann::json definitions = nlohmann::json::object();
  // The distance ladder's identifiers and thresholds, resolved once per set of definitions: the local check
  // runs every frame of a run.
  std::optional<std::vector<std::pair<std::string, double>>> ladder;
};

State& state() {
  static State s;
  return s;
}

std::string idOf(const char* key) { return setup().gameNetworkId(key); }

// Each rung's threshold comes from its definition; the fixed one serves when the definition lacks it.
const std::vector<std::pair<std::string, double>>& ladder() {
  // The returned reference points into the state and ends with the next reloadAchievementsDef or
  // reset.
  State& s = state();
  if (!s.ladder) {
    const Setup settings = setup();
    std::vector<std::pair<std::string, double>> rungs;
    for (const auto& rung : kDistanceLadder) {
      const std::string& id = settings.gameNetworkId(rung.key);
      double limit = rung.limit;
      // Definitions are keyed by the network's identifier, not by the setting key.
      const auto def = s.definitions.find(id);
      if (def != s.definitions.end() && def->is_object()) {
        const auto l = def->find("limit");
        if (l != def->end() && l->is_number()) limit = l->get<double>();
      }
      rungs.emplace_back(id, limit);
    }
    s.ladder = std::move(rungs);
  }
  return *s.ladder;
}

// Without a panel nothing is recorded either, so an achievement reached while no banner is set can
// still be announced later.
void announce(const std::string& id) {
  State& s = state();
  if (!s.panel || std::find(s.announced.begin(), s.announced.end(), id) != s.announced.end()) return;
  // The panel may call out; keep it alive for the call.
  const std::shared_ptr<AchievementPanel> panel = s.panel;
  panel->animate(id);
  // Added before the session is stored, because the session file takes the announced set from this
  // list.
  s.announced.push_back(id);
  Session::storeSession();
}

platform::GameNetwork& network() { return platform::current().gameNetwork(); }

void unlock(const char* key) { network().unlockAchievement(idOf(key)); }

// The number and its text differ in scale: 122.9 metres are sent as the score 1229 with a text in
// metres.
void uploadMetres(const char* key, double metres) {
  network().setHighScore(idOf(key), metresToLeaderboardScore(metres), vandrel::numberToText(metres) + " m");
}

}  // namespace

// Needs the language's "dashboard" words once a resource manager exists, and a missing word makes
// `at` throw. Before that, the platform's plain description is returned.
platform::DashboardView describeDashboard(const platform::GameNetworkRecords& records) {
  if (!AppController::resourceManager) return platform::describeRecordsPlainly(records);
  const nlohmann::json& words = AppController::resourceManager->getLocalizedSetup().at("dashboard");
  auto text = [&](const char* key) { return words.at(key).get<std::string>(); };
  platform::DashboardView view;
  view.title = text("title");
  view.note = text(records.initialised ? "note" : "notInitialised");
  view.close = text("close");

  const auto unlocked = [&](const std::string& id) {
    return std::find(records.achievements.begin(), records.achievements.end(), id) != records.achievements.end();
  };
  std::size_t reached = 0;
  // The definitions decide what is listed: an unlocked identifier without a definition is neither
  // shown nor counted, and a definition without a title shows its identifier.
  for (const auto& [id, def] : state().definitions.items()) {
    if (!def.is_object()) continue;
    const bool done = unlocked(id);
    reached += done ? 1 : 0;
    view.achievements.push_back({(done ? "✓ " : "– ") + def.value("title", id), done});
  }
  std::string heading = text("achievements");
  heading = vandrel::StringUtil::replace(heading, "<unlocked>", std::to_string(reached)).first;
  // The total is the number of entries listed, so definitions skipped above do not count.
  heading = vandrel::StringUtil::replace(heading, "<total>", std::to_string(view.achievements.size())).first;
  view.achievementsHeading = heading;

  view.leaderboardsHeading = text("leaderboards");
  const nlohmann::json& names = words.at("leaderboardNames");
  for (const char* key : {"leaderboard_best_run", "leaderboard_total_distance", "leaderboard_total_jump_height",
                          "leaderboard_total_play_time"}) {
    const std::string& id = idOf(key);
    const auto best =
        std::find_if(records.leaderboards.begin(), records.leaderboards.end(),
                     [&](const platform::GameNetworkRecords::Best& b) { return b.leaderboardId == id; });
    // Stays when the records hold no best for this leaderboard. Otherwise the upload's scaling is
    // undone: a stored 1229 reads as 122.9 m, and minutes are multiplied by 60 for the formatter.
    std::string value = text("noScore");
    if (best != records.leaderboards.end()) {
      // Metres go up as tenths of a metre, play time as whole minutes.
      value = std::string(key) == "leaderboard_total_play_time"
                  ? vandrel::TimeFormatter::formatMinSec(best->score * 60, ":")
                  : Facebook::scoreText(best->score / 10) + " m";
    }
    view.leaderboards.push_back(
        {names.at(key).get<std::string>() + ": " + value, best != records.leaderboards.end()});
  }
  return view;
}

void keepAnnouncedSetInSession() {
  Session::setAnnouncedAchievementsKeeper({initUnlockedAchievements, getUnlockedAchievementsAsArray});
}

void reloadAchievementsDef() {
  state().definitions = AppController::resourceManager->getAchievementDef();
  // The resolved limits came from the old definitions; without this the checks would go on using
  // them.
  state().ladder.reset();
}

// A null panel takes the old banner off and leaves none, after which announce does nothing.
void setAchievementPanel(std::shared_ptr<AchievementPanel> panel) {
  State& s = state();
  if (s.panel) {
    s.panel->clear();
    s.panel->removeSelf();
  }
  s.panel = std::move(panel);
}

const std::shared_ptr<AchievementPanel>& achievementPanel() { return state().panel; }

// Merges into the list instead of replacing it, so identifiers announced before the session is
// read are kept, and duplicates are dropped.
void initUnlockedAchievements(const std::vector<std::string>& ids) {
  auto& announced = state().announced;
  for (const auto& id : ids) {
    if (std::find(announced.begin(), announced.end(), id) == announced.end()) announced.push_back(id);
  }
}

std::vector<std::string> getUnlockedAchievementsAsArray() { return state().announced; }

// Announces one rung at most per call: 130 metres give the 125 rung. If the score leaps from 60 to
// 110 between two calls, the 100 rung is announced and the 75 rung is passed over.
void checkScoreLocally(double score) {
  const std::string* reached = nullptr;
  for (const auto& [id, limit] : ladder()) {
    if (limit <= score) reached = &id;
  }
  // Passes a copy, because the panel may call out during announce and a reload there would destroy
  // the ladder that `reached` points into.
  if (reached) announce(std::string(*reached));
}

// The result tells whether the length reached the limit, not whether a banner was shown: it is
// true as well when the jump was announced before or no panel is set.
bool checkJumpLengthLocally(double length) {
  if (length < kLongJumpLimit) return false;
  announce(idOf("achievement_long_jump"));
  return true;
}

// With the fixed limits, 130 metres send five requests, from the 25 rung to the 125 rung, and the
// loop ends at 150.
void checkScore(double score) {
  for (const auto& [id, limit] : ladder()) {
    if (limit > score) break;
    network().unlockAchievement(id);
  }
}

bool checkTotalScore(double total) {
  if (total < kTotalDistanceLimit) return false;
  unlock("achievement_total_distance");
  return true;
}

bool checkJumpLength(double length) {
  if (length < kLongJumpLimit) return false;
  unlock("achievement_long_jump");
  return true;
}

bool checkTotalJumpHeight(double total) {
  if (total < kTotalJumpHeightLimit) return false;
  unlock("achievement_total_jump_height");
  return true;
}

// A total of 4000000 ms unlocks the 15-minute and 1-hour rungs and stops at the 3-hour one.
void checkTotalGameplayTime(double totalMs) {
  for (const auto& rung : kPlayTimeRungs) {
    if (rung.limit > totalMs) break;
    unlock(rung.key);
  }
}

void uploadScore(double score) { uploadMetres("leaderboard_best_run", score); }
void uploadTotalScore(double total) { uploadMetres("leaderboard_total_distance", total); }
void uploadTotalJumpHeight(double total) { uploadMetres("leaderboard_total_jump_height", total); }

void uploadTotalGameplayTime(double totalMs) {
  // Started minutes do not count: 119999 ms are sent as 1 minute.
  const double minutes = std::floor(totalMs / 60000);
  network().setHighScore(idOf("leaderboard_total_play_time"), minutes, vandrel::numberToText(minutes) + " min");
}

double metresToLeaderboardScore(double metres) { return std::round(10 * metres); }

const std::vector<std::string>& distanceLadderKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& rung : kDistanceLadder) k.emplace_back(rung.key);
    return k;
  }();
  return keys;
}

// Lets go of the panel without clearing it or taking it off the display, unlike
// setAchievementPanel.
void reset() {
  state() = State{};
  Session::setAnnouncedAchievementsKeeper({});
}

}  // namespace game::GameNetworkController
