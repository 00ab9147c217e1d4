/*
 * Every network call becomes one entry in a shared list and has no other effect, and the queries
 * scan that list by name and return copies that a later clear leaves intact.
 */
#include "platform/headless/recording_game_network.hpp"

namespace platform {

void RecordingGameNetwork::init(const std::string& provider, const std::string& productKey,
                                const std::string& productSecret, const std::string& title,
                                const std::string& clientAppId) {
  calls_.push_back({"init", {provider, productKey, productSecret, title, clientAppId}});
}

void RecordingGameNetwork::unlockAchievement(const std::string& achievementId) {
  calls_.push_back({"unlockAchievement", {achievementId}});
}

void RecordingGameNetwork::setHighScore(const std::string& leaderboardId, double score,
                                        const std::string& displayText) {
  // The score has its own field, so ("top", 5, "5 pts") is stored as args {"top", "5 pts"} and
  // score 5.
  calls_.push_back({"setHighScore", {leaderboardId, displayText}, score});
}

void RecordingGameNetwork::showDashboard() { calls_.push_back({"showDashboard", {}}); }

std::vector<GameNetworkCall> RecordingGameNetwork::calls(const std::string& name) const {
  std::vector<GameNetworkCall> out;
  for (const auto& call : calls_) {
    if (call.name == name) out.push_back(call);
  }
  return out;
}

std::vector<std::string> RecordingGameNetwork::unlockedAchievements() const {
  std::vector<std::string> out;
  for (const auto& call : calls_) {
    // Relies on unlockAchievement storing the id as the first argument; at() throws on an entry
    // without one.
    if (call.name == "unlockAchievement") out.push_back(call.args.at(0));
  }
  return out;
}

}  // namespace platform
