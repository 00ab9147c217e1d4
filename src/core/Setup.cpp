/*
 * Builds the program's settings from the "setup" data module and lays an optional local file over
 * them. loadSetup() has Setup::fromJson() read the module's record, then replaces the product key
 * and secret where the local file gives them. The two key lists decide which identifiers
 * fromJson() collects, and so which ones gameNetworkId() can find later. setup() loads nothing
 * itself; it returns the settings held by the catalogues.
 */
#include "core/Setup.hpp"

#include "game/Catalogues.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/display_config.hpp"
#include "platform/files.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/io/RecordReader.hpp"

namespace game {

namespace {

platform::Size size(const vandrel::RecordReader& r) { return {r.number("width"), r.number("height")}; }

}  // namespace

// fromJson() asks the setup data for a text under every key listed here, so a new key needs its
// entry there too. The list is built on the first call and lives until the program ends, which
// lets callers keep references to it.
const std::vector<std::string>& achievementIdKeys() {
  static const std::vector<std::string> keys = {
      "achievement_distance_25",       "achievement_distance_50",    "achievement_distance_75",
      "achievement_distance_100",      "achievement_distance_125",   "achievement_distance_150",
      "achievement_distance_175",      "achievement_distance_200",   "achievement_distance_250",
      "achievement_distance_300",      "achievement_distance_350",   "achievement_long_jump",
      "achievement_total_jump_height", "achievement_total_distance", "achievement_play_time_15_min",
      "achievement_play_time_1_h",     "achievement_play_time_3_h",  "achievement_play_time_5_h",
      "achievement_play_time_10_h"};
  return keys;
}

const std::vector<std::string>& leaderboardIdKeys() {
  static const std::vector<std::string> keys = {"leaderboard_best_run", "leaderboard_total_distance",
                                                "leaderboard_total_jump_height", "leaderboard_total_play_time"};
  return keys;
}

// An unknown key throws instead of giving an empty identifier, so a misspelt key shows at its
// first use. The returned reference points into this Setup and must not outlive it.
const std::string& Setup::gameNetworkId(std::string_view key) const {
  const auto it = gameNetworkIds.find(key);
  if (it == gameNetworkIds.end()) {
    throw platform::ContractError("setup: \"" + std::string(key) + "\" is no game-network identifier");
  }
  return it->second;
}

Setup Setup::fromJson(const nlohmann::json& j) {
  const vandrel::RecordReader r(j, "setup");
  Setup s;
  s.openfeintEnabled = r.flag("openfeintEnabled");
  s.game_network_init_delay = r.number("game_network_init_delay");
  s.client_application_id = r.text("client_application_id");
  s.product_key = Secret(r.text("product_key"));
  s.product_secret = Secret(r.text("product_secret"));
  s.game_network_title = r.text("game_network_title");
  s.facebook_app_id = r.text("facebook_app_id");
  s.facebookFanpageUrl = r.text("facebookFanpageUrl");
  s.copyrightURL = r.text("copyrightURL");
  s.rateMeLaunches = r.number("rateMeLaunches");
  s.rateMeFrequency = r.number("rateMeFrequency");
  s.rateMeProbability = r.number("rateMeProbability");
  s.appStartDelay = r.number("appStartDelay");
  s.loaderDisappearTime = r.number("loaderDisappearTime");
  s.safeZone = size(r.child("safeZone"));
  s.safeBorder = size(r.child("safeBorder"));
  s.debug = r.flag("debug");
  s.outline = r.flag("outline");
  s.graphics = r.flag("graphics");
  s.inGameVolume = r.number("inGameVolume");
  s.generateRandomTrack = r.flag("generateRandomTrack");
  const nlohmann::json& track = r.field("customTrack");
  if (!track.is_array()) r.fail("customTrack", "is not a list");
  for (const auto& id : track) {
    // The test looks at the JSON type, not the value: 3 passes, while 3.0 is stored as a
    // floating-point number and does not.
    if (!id.is_number_integer()) r.fail("customTrack", "holds an item that is not an integer");
    s.customTrack.push_back(id.get<int>());
  }
  const vandrel::RecordReader g = r.child("game");
  s.game.fps = g.number("fps");
  s.game.close_city_x_to_position_ratio = g.number("close_city_x_to_position_ratio");
  s.game.initial_position_offset = g.number("initial_position_offset");
  s.game.scene_baseline = g.number("scene_baseline");
  s.game.dog_initial_height = g.number("dog_initial_height");
  s.game.gravity_acc_y = g.number("gravity_acc_y");
  s.game.position_to_distance_ratio = g.number("position_to_distance_ratio");
  s.game.die_animation_time = g.number("die_animation_time");
  s.game.trackMaxHeightDifference = g.number("trackMaxHeightDifference");
  s.game.distance_mark_interval = g.number("distance_mark_interval");
  s.game.distance_mark_safe_zone_front = g.number("distance_mark_safe_zone_front");
  s.game.distance_mark_safe_zone_back = g.number("distance_mark_safe_zone_back");
  // Looping over pointers avoids copying the two lists. Both go into one map, where emplace()
  // keeps the first entry of a repeated key, so achievement and leaderboard keys have to differ
  // from each other.
  for (const auto* keys : {&achievementIdKeys(), &leaderboardIdKeys()}) {
    for (const auto& key : *keys) s.gameNetworkIds.emplace(key, r.text(key));
  }
  return s;
}

Setup loadSetup(const platform::DataModules& modules, const platform::Files& files) {
  Setup s = modules.read("setup", Setup::fromJson);
  const std::optional<std::string> local = files.readDocument(kLocalSetupFileName).text();
  // The local file is optional; without its text the module's values stand unchanged.
  if (!local) return s;
  // With exceptions off, text that does not parse gives a discarded value, which is not an object,
  // so the check below catches broken syntax as well as a wrong type.
  const nlohmann::json overrides = nlohmann::json::parse(*local, nullptr, /*allow_exceptions=*/false);
  const bool usable = overrides.is_object() && [&] {
    // Both keys are checked before either is applied: a file with a text for "product_key" but the
    // number 5 for "product_secret" changes neither. A key that is absent is fine and keeps the
    // module's value.
    for (const char* key : {"product_key", "product_secret"}) {
      // contains() has to come first, because `overrides` is const and reading a missing key of a
      // const object with [] is undefined.
      if (overrides.contains(key) && !overrides[key].is_string()) return false;
    }
    return true;
  }();
  if (!usable) {
    vandrel::ConsoleOutput::printLine("setup.local.json is not a JSON object with text values; ignored.");
    return s;
  }
  if (overrides.contains("product_key")) s.product_key = Secret(overrides["product_key"].get<std::string>());
  if (overrides.contains("product_secret"))
    s.product_secret = Secret(overrides["product_secret"].get<std::string>());
  return s;
}

const Setup& setup() { return catalogues().setup(); }

// The platform:: qualifier is needed: an unqualified call would find this function itself and
// recurse without end.
platform::DisplayConfig displayConfigFromJson(const nlohmann::json& j) {
  return platform::displayConfigFromJson(j);
}

}  // namespace game
