#pragma once
// The run's heads-up display at the screen's top-left corner: score, teleports and hearts. Hidden above the
// screen during the tutorial start, it slides in when the run proper begins.
#include <memory>

#include "gui/LifeCounter.hpp"
#include "gui/ScorePanel.hpp"
#include "gui/TeleportCounter.hpp"
#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace game {

class RunServices;

class TopPanel final {
 public:
  TopPanel(int lives, int teleports, PausableRun* engine, RunServices& services);
  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }

  // Puts the inner group just above the screen, every picture out of sight.
  void hide();
  // After 500 ms, slides down to the screen's top edge.
  void animateIn();
  void cleanUp();
  ScorePanel& getScorePanel() { return score_; }
  TeleportCounter& getTeleportCounter() { return teleports_; }
  LifeCounter& getLifeCounter() { return lives_; }
  [[nodiscard]] double innerY() const { return inner_->y(); }

 private:
  std::shared_ptr<platform::Group> group_;
  std::shared_ptr<platform::Group> inner_;
  ScorePanel score_;
  TeleportCounter teleports_;
  LifeCounter lives_;
  double screenTop_;
  platform::Handle slide_;
};

}  // namespace game
