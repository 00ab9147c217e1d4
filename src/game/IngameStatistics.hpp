#pragma once
// What one run achieves, handed over once each to the player's totals, the star balance and the game network.
namespace game {

class RunServices;

class IngameStatistics final {
 public:
  // `gameNetworkEnabled`: the setting `openfeintEnabled`.
  IngameStatistics(RunServices& services, bool gameNetworkEnabled);

  void addGameJumpHeight(double height) { jumpHeight_ += height; }
  void checkLongestJumpLength(double length) {
    if (length > longestJump_) longestJump_ = length;
  }
  void addStar() { ++stars_; }
  // The run's play time and score at a game over. A resurrection goes on from where the run stopped, so each
  // game over's figures already hold the earlier ones: they replace, never add to, what the run has, and the
  // totals receive only what was run since the previous game over.
  void addTotalGameplayTime(double time) { playTime_ = time; }
  void addTotalScore(double score) { score_ = score; }
  // The session's best score is raised when strictly higher; true then.
  bool checkBestScore(double score);
  // The stars collected since the last hand-over go to the inventory (its file is not written).
  void updateShopWithStars();
  // Everything since the last hand-over to the session and the inventory; both files written.
  void updateSession();
  void updateGameNetwork();

  [[nodiscard]] int stars() const { return stars_; }
  [[nodiscard]] double runScore() const { return score_; }
  [[nodiscard]] double longestJump() const { return longestJump_; }
  [[nodiscard]] double jumpHeightSum() const { return jumpHeight_; }
  [[nodiscard]] double runPlayTime() const { return playTime_; }

 private:
  RunServices& services_;
  bool gameNetwork_;
  double jumpHeight_ = 0, longestJump_ = 0, playTime_ = 0, score_ = 0;
  int stars_ = 0;
  double handedJumpHeight_ = 0, handedPlayTime_ = 0, handedScore_ = 0;
  int handedStars_ = 0;
};

}  // namespace game
