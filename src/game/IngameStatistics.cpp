/*
 * Keeps a second copy of the run's figures as they stood at the last hand-over, so that only the
 * difference is added to the session totals and the star balance.
 */
#include "game/IngameStatistics.hpp"

#include "core/Session.hpp"
#include "game/RunServices.hpp"
#include "petShop/PetShopState.hpp"

namespace game {

IngameStatistics::IngameStatistics(RunServices& services, bool gameNetworkEnabled)
    : services_(services), gameNetwork_(gameNetworkEnabled) {}

bool IngameStatistics::checkBestScore(double score) { return Session::setScore(score); }

void IngameStatistics::updateShopWithStars() {
  // With 10 stars already handed over and 13 collected, 3 are added; a second call straight after
  // adds 0.
  services_.petShopState().addStars(stars_ - handedStars_);
  handedStars_ = stars_;
}

void IngameStatistics::updateSession() {
  Session::totalJumpHeight += jumpHeight_ - handedJumpHeight_;
  handedJumpHeight_ = jumpHeight_;
  updateShopWithStars();
  Session::totalGameplayTime += playTime_ - handedPlayTime_;
  handedPlayTime_ = playTime_;
  Session::totalScore += score_ - handedScore_;
  handedScore_ = score_;
  Session::storeSession();
  services_.petShopState().storePetShopState();
}

// The totals are read from Session, so updateSession has to run first if they are to include this
// run.
void IngameStatistics::updateGameNetwork() {
  if (!gameNetwork_) return;
  services_.checkScore(score_);
  services_.checkTotalScore(Session::totalScore);
  services_.checkTotalGameplayTime(Session::totalGameplayTime);
  services_.checkTotalJumpHeight(Session::totalJumpHeight);
  services_.checkJumpLength(longestJump_);
  services_.uploadScore(score_);
  services_.uploadTotalJumpHeight(Session::totalJumpHeight);
  services_.uploadTotalScore(Session::totalScore);
  services_.uploadTotalGameplayTime(Session::totalGameplayTime);
}

}  // namespace game
