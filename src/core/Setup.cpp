#include "core/Setup.hpp"

#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/files.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {

namespace {

const nlohmann::json& field(const nlohmann::json& object, const char* module, const std::string& key) {
  if (!object.is_object()) throw platform::ContractError(std::string(module) + ": not an object");
  const auto it = object.find(key);
  if (it == object.end()) throw platform::ContractError(std::string(module) + ": missing \"" + key + "\"");
  return *it;
}

template <class T>
T get(const nlohmann::json& object, const char* module, const std::string& key) {
  const nlohmann::json& v = field(object, module, key);
  const bool ok = [&] {
    if constexpr (std::is_same_v<T, bool>) {
      return v.is_boolean();
    } else if constexpr (std::is_arithmetic_v<T>) {
      return v.is_number();
    } else {
      return v.is_string();
    }
  }();
  if (!ok) throw platform::ContractError(std::string(module) + ": \"" + key + "\" has the wrong type");
  return v.get<T>();
}

platform::Size size(const nlohmann::json& object, const std::string& key) {
  const nlohmann::json& v = field(object, "setup", key);
  return {get<double>(v, "setup", "width"), get<double>(v, "setup", "height")};
}

}  // namespace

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

const std::string& Setup::gameNetworkId(std::string_view key) const {
  const auto it = gameNetworkIds.find(key);
  if (it == gameNetworkIds.end()) {
    throw platform::ContractError("setup: \"" + std::string(key) + "\" is no game-network identifier");
  }
  return it->second;
}

Setup Setup::fromJson(const nlohmann::json& j) {
  constexpr const char* m = "setup";
  Setup s;
  s.openfeintEnabled = get<bool>(j, m, "openfeintEnabled");
  s.game_network_init_delay = get<double>(j, m, "game_network_init_delay");
  s.client_application_id = get<std::string>(j, m, "client_application_id");
  s.product_key = Secret(get<std::string>(j, m, "product_key"));
  s.product_secret = Secret(get<std::string>(j, m, "product_secret"));
  s.game_network_title = get<std::string>(j, m, "game_network_title");
  s.facebook_app_id = get<std::string>(j, m, "facebook_app_id");
  s.facebookFanpageUrl = get<std::string>(j, m, "facebookFanpageUrl");
  s.copyrightURL = get<std::string>(j, m, "copyrightURL");
  s.rateMeLaunches = get<double>(j, m, "rateMeLaunches");
  s.rateMeFrequency = get<double>(j, m, "rateMeFrequency");
  s.rateMeProbability = get<double>(j, m, "rateMeProbability");
  s.appStartDelay = get<double>(j, m, "appStartDelay");
  s.loaderDisappearTime = get<double>(j, m, "loaderDisappearTime");
  s.safeZone = size(j, "safeZone");
  s.safeBorder = size(j, "safeBorder");
  s.debug = get<bool>(j, m, "debug");
  s.outline = get<bool>(j, m, "outline");
  s.graphics = get<bool>(j, m, "graphics");
  s.inGameVolume = get<double>(j, m, "inGameVolume");
  s.generateRandomTrack = get<bool>(j, m, "generateRandomTrack");
  const nlohmann::json& track = field(j, m, "customTrack");
  if (!track.is_array()) throw platform::ContractError("setup: \"customTrack\" has the wrong type");
  for (const auto& id : track) {
    if (!id.is_number_integer()) throw platform::ContractError("setup: \"customTrack\" has the wrong type");
    s.customTrack.push_back(id.get<int>());
  }
  const nlohmann::json& g = field(j, m, "game");
  constexpr const char* gm = "setup.game";
  s.game.fps = get<double>(g, gm, "fps");
  s.game.close_city_x_to_position_ratio = get<double>(g, gm, "close_city_x_to_position_ratio");
  s.game.initial_position_offset = get<double>(g, gm, "initial_position_offset");
  s.game.scene_baseline = get<double>(g, gm, "scene_baseline");
  s.game.dog_initial_height = get<double>(g, gm, "dog_initial_height");
  s.game.gravity_acc_y = get<double>(g, gm, "gravity_acc_y");
  s.game.position_to_distance_ratio = get<double>(g, gm, "position_to_distance_ratio");
  s.game.die_animation_time = get<double>(g, gm, "die_animation_time");
  s.game.trackMaxHeightDifference = get<double>(g, gm, "trackMaxHeightDifference");
  s.game.distance_mark_interval = get<double>(g, gm, "distance_mark_interval");
  s.game.distance_mark_safe_zone_front = get<double>(g, gm, "distance_mark_safe_zone_front");
  s.game.distance_mark_safe_zone_back = get<double>(g, gm, "distance_mark_safe_zone_back");
  for (const auto* keys : {&achievementIdKeys(), &leaderboardIdKeys()}) {
    for (const auto& key : *keys) s.gameNetworkIds.emplace(key, get<std::string>(j, m, key));
  }
  return s;
}

Setup loadSetup(const platform::DataModules& modules, const platform::Files& files) {
  Setup s = Setup::fromJson(modules.require("setup"));
  const std::optional<std::string> local = files.readFile(files.documentsPath(kLocalSetupFileName));
  if (!local) return s;
  const nlohmann::json overrides = nlohmann::json::parse(*local, nullptr, /*allow_exceptions=*/false);
  const bool usable = overrides.is_object() && [&] {
    for (const char* key : {"product_key", "product_secret"}) {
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

Setup setup() {
  platform::Platform& p = platform::current();
  return loadSetup(p.data(), p.files());
}

platform::DisplayConfig displayConfigFromJson(const nlohmann::json& j) {
  constexpr const char* m = "config";
  const double width = get<double>(j, m, "contentWidth");
  const double height = get<double>(j, m, "contentHeight");
  const std::string orientation = get<std::string>(j, m, "orientation");
  if (orientation != "landscape" && orientation != "portrait") {
    throw platform::ContractError("config: \"orientation\" must be \"landscape\" or \"portrait\"");
  }
  if (get<std::string>(j, m, "scale") != "letterbox")
    throw platform::ContractError("config: only \"letterbox\" scaling");
  if (get<std::string>(j, m, "xAlign") != "center" || get<std::string>(j, m, "yAlign") != "center") {
    throw platform::ContractError("config: only centred alignment");
  }
  const nlohmann::json& suffixes = field(j, m, "imageSuffix");
  if (!suffixes.is_object() || suffixes.size() != 1 || !suffixes.begin()->is_number()) {
    throw platform::ContractError("config: \"imageSuffix\" must map one suffix to its scale");
  }
  platform::DisplayConfig c;
  const bool landscape = orientation == "landscape";
  // The content size is given in portrait terms; a landscape game swaps the axes.
  c.contentWidth = landscape ? std::max(width, height) : std::min(width, height);
  c.contentHeight = landscape ? std::min(width, height) : std::max(width, height);
  c.fps = get<double>(j, m, "fps");
  c.imageSuffix = suffixes.begin().key();
  c.imageSuffixScale = suffixes.begin()->get<double>();
  return c;
}

}  // namespace game
