/*
 * Draws the count, mirrors it into the inventory and handles touches on it. setTeleports is the
 * one place where the count changes, so text, colour, outline and inventory stay in step. A touch
 * goes to onTouch, which may pause the engine and leaves it to the dialog's answer to start it
 * again.
 */
#include "gui/TeleportCounter.hpp"

#include "game/RunServices.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "utils/TextFit.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game {

TeleportCounter::TeleportCounter(PausableRun* engine, RunServices& services)
    : engine_(engine),
      services_(services),
      group_(platform::Group::create()),
      android_(platform::current().system().platformName() == "Android") {
  icon_ = services_.getImage("graphics/gameScreen/teleportIco-B.png");
  // Without the picture, a plain square takes its place, so the layout and the touch area still
  // have an icon to measure.
  if (!icon_) icon_ = platform::Rect::create(0, 0, 36, 36);
  icon_->setReferencePoint(platform::ReferencePoint::CenterLeft);
  icon_->setX(0);
  icon_->setY(0);
  group_->insert(icon_);
  text_ = platform::Text::create("0", 0, 0, "tolvane", 35);
  group_->insert(text_);
  outline_.emplace(*group_, *text_);
  // Needs the outline created above. It places the text, so that the bounds measured next include
  // it, and like any call it writes its count, here 0, into the inventory.
  setTeleports(0);
  const auto bounds = group_->localBounds();
  const double w = bounds ? bounds->width() : 0, h = bounds ? bounds->height() : 0;
  const double left = bounds ? bounds->xMin : 0, top = bounds ? bounds->yMin : 0;
  // Reaches 5 units past the content on the left, top and bottom and 10 on the right: content from
  // 0 to 60 gives an area from -5 to 70. It is not resized for later counts.
  area_ = platform::Rect::create(left - 5, top - 5, w + 15, h + 10);
  area_->setFillColor({0, 0, 0, 0});
  area_->setVisible(false);
  // The area is invisible, so it has to be made hit-testable explicitly.
  area_->setHitTestable(true);
  group_->insert(area_);
  touch_ = area_->addTouchListener([this](platform::TouchEvent& e) { return onTouch(e); });
}

void TeleportCounter::setTeleports(int count) {
  count_ = count;
  text_->setText(vandrel::numberToText(count));
  TextFit::fitWidth(*text_, kTextMaxWidth);
  text_->setReferencePoint(platform::ReferencePoint::CenterLeft);
  // With the 36-unit square as icon, the text starts at 0 + 36 + 5 = 41.
  text_->setX(icon_->x() + icon_->width() + kGap);
  text_->setY(icon_->y() + (android_ ? 6 : -2));
  text_->setTextColor(count <= 0 ? platform::Color{196 / 255.0f, 61 / 255.0f, 20 / 255.0f, 1}
                                 : platform::Color{124 / 255.0f, 166 / 255.0f, 214 / 255.0f, 1});
  // Comes after the text's size, place and colour are final, so that the outline follows the
  // finished text.
  outline_->follow(*text_);
  services_.petShopState().setConsumableCount({"teleports", count});
}

void TeleportCounter::decrement() {
  // At 0 nothing happens, not even a write to the inventory.
  if (count_ > 0) setTeleports(count_ - 1);
}

bool TeleportCounter::onTouch(const platform::TouchEvent& event) {
  if (event.phase != platform::TouchPhase::Ended) return false;
  services_.playSound("tap");
  // Set only when this touch pauses the engine, so a run that was already paused stays paused
  // after the help closes.
  helpPausedRun_ = false;
  if (engine_ != nullptr && !engine_->paused()) {
    engine_->pause();
    helpPausedRun_ = true;
  }
  // The answer may come after the counter is destroyed; alive_ goes with it, and the expired
  // pointer stops the callback before it uses any member.
  std::weak_ptr<bool> alive = alive_;
  services_.toolTipDialog(
      {"graphics/petShopScreen/tooltip/teleportHelp_bg.png",
       "graphics/petShopScreen/tooltip/teleportHelp_headline.png",
       "graphics/petShopScreen/tooltip/teleportHelp_text.png"},
      [this, alive](const std::string& result) {
        if (alive.expired()) return;
        if ((result == "close" || result == "hwBack") && helpPausedRun_ && engine_ != nullptr) {
          helpPausedRun_ = false;
          engine_->start();
        }
      });
  return false;
}

}  // namespace game
