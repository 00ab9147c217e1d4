#include "gui/TopPanel.hpp"

#include "platform/platform.hpp"
#include "platform/transitions.hpp"

namespace game {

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
  // The score picture's top-left corner at (-20, -15).
  score_.group()->setReferencePoint(platform::ReferencePoint::TopLeft);
  score_.group()->setX(-20);
  score_.group()->setY(-15);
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
  const auto bounds = inner_->localBounds();
  inner_->setY(screenTop_ - (bounds ? bounds->height() : 0));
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
