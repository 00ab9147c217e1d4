#pragma once
// The settings module `setup` and the display configuration `config`, as typed records read from their data
// modules. Nothing changes a setting at run time.
//
// The committed settings carry placeholders for the game network's product key and secret. An untracked file
// "setup.local.json" in the documents folder may give the real ones ("product_key", "product_secret"); it
// overrides nothing else. Both are kept as Secrets, which no log line accepts.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"
#include "platform/types.hpp"

namespace platform {
class DataModules;
class Files;
}  // namespace platform

namespace game {

inline constexpr std::string_view kLocalSetupFileName = "setup.local.json";

// A setting that must never be printed: it has no text form; only the one consumer that needs it asks for it.
class Secret final {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}
  [[nodiscard]] const std::string& reveal() const { return value_; }
  [[nodiscard]] std::size_t size() const { return value_.size(); }

 private:
  std::string value_;
};

// The run's constants, the `game` table.
struct GameConstants {
  double fps = 0;
  double close_city_x_to_position_ratio = 0;
  double initial_position_offset = 0;
  double scene_baseline = 0;
  double dog_initial_height = 0;
  double gravity_acc_y = 0;
  double position_to_distance_ratio = 0;
  double die_animation_time = 0;
  double trackMaxHeightDifference = 0;
  double distance_mark_interval = 0;
  double distance_mark_safe_zone_front = 0;
  double distance_mark_safe_zone_back = 0;
};

struct Setup {
  bool openfeintEnabled = false;
  double game_network_init_delay = 0;
  std::string client_application_id;
  Secret product_key;
  Secret product_secret;
  std::string game_network_title;
  std::string facebook_app_id;
  std::string facebookFanpageUrl;
  std::string copyrightURL;
  double rateMeLaunches = 0;
  double rateMeFrequency = 0;
  double rateMeProbability = 0;
  double appStartDelay = 0;
  double loaderDisappearTime = 0;
  platform::Size safeZone;
  platform::Size safeBorder;
  bool debug = false;
  bool outline = false;
  bool graphics = false;
  double inGameVolume = 0;
  bool generateRandomTrack = false;
  std::vector<int> customTrack;
  GameConstants game;
  // The game network's achievement and leaderboard identifiers by setting key ("achievement_distance_25",
  // "leaderboard_best_run", ...).
  std::map<std::string, std::string, std::less<>> gameNetworkIds;

  // The identifier a setting key names; ContractError for a key that is not one of them.
  [[nodiscard]] const std::string& gameNetworkId(std::string_view key) const;

  // Every key is required; a missing or mistyped one is a ContractError naming it.
  static Setup fromJson(const nlohmann::json& setup);
};

// The keys of the game network's identifiers, achievements first, in the order the settings list them.
const std::vector<std::string>& achievementIdKeys();
const std::vector<std::string>& leaderboardIdKeys();

// The settings with the local secrets applied. A local file that is not a JSON object with text values is
// ignored (a console line says so, without its content).
Setup loadSetup(const platform::DataModules& modules, const platform::Files& files);
// The settings the application holds (read once at start-up; see Catalogues).
const Setup& setup();

// The display configuration as the platform takes it; ContractError for a value the platform does not offer.
platform::DisplayConfig displayConfigFromJson(const nlohmann::json& config);

}  // namespace game
