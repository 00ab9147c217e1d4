#include "gui/TopPanel.hpp"

#include "platform/platform.hpp"
#include "platform/transitions.hpp"

namespace game {

namespace {

constexpr double kScoreLeft = -20;
constexpr double kScoreTop = 2;

}  // namespace

TopPanel::TopPanel(int lives, int teleports, PausableRun* engine, RunServices& services)
    : group_(platform::Group::create()),
      inner_(platform::Group::create()),
      score_(services),
      teleports_(engine, services),
      lives_(services) {
  const platform::Bounds screen = platform::current().screenBounds();
  screenTop_ = screen.yMin;
  inner_->setX(screen.xMin);
  inner_->setY(screen.yMin);
  group_->insert(inner_);
  // The score picture's top-left corner 20 units left of the screen's edge, so the sign pokes in from the side.
  // The tilted sign reaches the picture's top edge at its right end, so the picture's top stays just inside
  // the screen: higher, the screen's top edge would cut the sign off at its resting place.
  score_.group()->setReferencePoint(platform::ReferencePoint::TopLeft);
  score_.group()->setX(kScoreLeft);
  score_.group()->setY(kScoreTop);
  inner_->insert(score_.group());
  teleports_.setTeleports(teleports);
  teleports_.group()->setX(95);
  teleports_.group()->setY(20);
  inner_->insert(teleports_.group());
  lives_.initHearths(lives);
  lives_.group()->setX(teleports_.group()->x() + teleports_.group()->width() + 15);
  lives_.group()->setY(20);
  inner_->insert(lives_.group());
}

void TopPanel::hide() {
  // The lowest picture's bottom on the screen's top edge: nothing shows, whatever the pictures' offsets.
  const auto bounds = inner_->localBounds();
  inner_->setY(screenTop_ - (bounds ? bounds->yMax : 0));
}

void TopPanel::animateIn() {
  slide_.cancel();
  hide();
  platform::TransitionParams p;
  p.delay = 500;
  p.ease = platform::ease::outQuad;
  slide_ = platform::current().transitions().to(inner_, {{platform::Property::Y, screenTop_}}, p);
}

void TopPanel::cleanUp() { slide_.cancel(); }

}  // namespace game
