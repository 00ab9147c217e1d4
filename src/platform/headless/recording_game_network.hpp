#pragma once
// The headless game network: records every call with its arguments and does nothing else.
#include <string>
#include <vector>

#include "platform/game_network.hpp"

namespace platform {

struct GameNetworkCall {
  std::string name;               // "init", "unlockAchievement", "setHighScore", "showDashboard"
  std::vector<std::string> args;  // the text arguments in order
  double score = 0;               // setHighScore's score
  friend bool operator==(const GameNetworkCall&, const GameNetworkCall&) = default;
};

class RecordingGameNetwork final : public GameNetwork {
 public:
  void init(const std::string& provider, const std::string& productKey, const std::string& productSecret,
            const std::string& title, const std::string& clientAppId) override;
  void unlockAchievement(const std::string& achievementId) override;
  void setHighScore(const std::string& leaderboardId, double score, const std::string& displayText) override;
  void showDashboard() override;

  [[nodiscard]] const std::vector<GameNetworkCall>& calls() const { return calls_; }
  // The calls of one name, in order.
  [[nodiscard]] std::vector<GameNetworkCall> calls(const std::string& name) const;
  // The achievement ids of every unlock request, in order (repeats included).
  [[nodiscard]] std::vector<std::string> unlockedAchievements() const;
  void clear() { calls_.clear(); }

 private:
  std::vector<GameNetworkCall> calls_;
};

}  // namespace platform
