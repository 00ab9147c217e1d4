/*
 * Runs showing and dismissing through the same code: showing() decides whether the shifted place
 * is where the body begins or where it ends. start records the body's position and the
 * background's alpha, works out the shift and hands each object to animate. Both actions report to
 * oneDone, which calls done after the second. revertDialog reads the recorded values, so it
 * matters only after a start.
 */
#include "vandrel/ui/DialogAnimationShiftBody.hpp"

#include <utility>

#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "vandrel/core/Function.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/ui/Dialog.hpp"

namespace vandrel::ui {

DialogAnimationShiftBody::DialogAnimationShiftBody(const Rect& area, std::shared_ptr<const Ease> bodyEase,
                                                   std::shared_ptr<const Ease> bgEase)
    : area_(area), bodyEase_(std::move(bodyEase)), bgEase_(std::move(bgEase)) {}

void DialogAnimationShiftBody::start(const std::shared_ptr<Dialog>& dialog, Done done) {
  const bool left = direction_ == ShiftDirection::ShiftDirection_Left;
  const bool right = direction_ == ShiftDirection::ShiftDirection_Right;
  const bool up = direction_ == ShiftDirection::ShiftDirection_Up;
  const bool down = direction_ == ShiftDirection::ShiftDirection_Down;
  if (!left && !right && !up && !down) throw platform::ContractError(messages::valueNotSupported(direction_));

  body_ = dialog->getBody();
  background_ = dialog->getBackground();
  done_ = std::move(done);
  bodyDone_ = false;
  backgroundDone_ = false;
  bodyStart_ = {body_->x(), body_->y()};
  backgroundAlpha_ = background_->alpha();

  // A body without content bounds counts as a single point at its own position.
  platform::Bounds b{bodyStart_.x, bodyStart_.y, bodyStart_.x, bodyStart_.y};
  if (auto bounds = body_->contentBounds()) b = *bounds;
  const Rect& a = area_;
  // Where the body ends up (dismiss) or comes from (show), relative to where it stands.
  platform::Point offset;
  // The direction names the movement, not the side: a body shown moving left has to begin on the
  // right of the area, while one dismissed to the left ends on its left.
  const bool towardsRight = showing() ? left : right;  // the side of the area the shifted body lies on
  const bool towardsLeft = showing() ? right : left;
  const bool towardsBottom = showing() ? up : down;
  const bool towardsTop = showing() ? down : up;
  // The shift is just enough to clear the area. With an area from 0 to 320 and a body from 20 to
  // 300, leaving left gives 0 - 300 = -300, so its right edge stops at 0; leaving right gives 320
  // - 20 = 300, so its left edge stops at 320.
  if (towardsLeft) offset.x = a.x - b.xMax;
  if (towardsRight) offset.x = a.x + a.width - b.xMin;
  if (towardsTop) offset.y = a.y - b.yMax;
  if (towardsBottom) offset.y = a.y + a.height - b.yMin;

  // A show puts the body outside and the background at 0 before the actions are created, since
  // these only name the values to reach.
  if (showing()) {
    body_->setX(bodyStart_.x + offset.x);
    body_->setY(bodyStart_.y + offset.y);
    background_->setAlpha(0);
    animate(body_, {{platform::Property::X, bodyStart_.x}, {platform::Property::Y, bodyStart_.y}}, bodyEase_,
            true);
    animate(background_, {{platform::Property::Alpha, backgroundAlpha_}}, bgEase_, false);
  } else {
    animate(body_,
            {{platform::Property::X, bodyStart_.x + offset.x}, {platform::Property::Y, bodyStart_.y + offset.y}},
            bodyEase_, true);
    animate(background_, {{platform::Property::Alpha, 0}}, bgEase_, false);
  }
}

void DialogAnimationShiftBody::animate(const std::shared_ptr<platform::DisplayObject>& target,
                                       std::vector<std::pair<platform::Property, double>> values,
                                       std::shared_ptr<const Ease> ease, bool body) {
  TransitionToParams params;
  params.values = std::move(values);
  params.time = duration_;
  auto action = ActionTransitionTo::create(target, std::move(params));
  if (ease) action->setEase(std::move(ease));
  // actions_ holds the action, so a strong pointer in its listener would make the two keep each
  // other alive.
  std::weak_ptr<DialogAnimation> weak = shared_from_this();
  action->addOnCompleteListener(Function<>::create([weak, body] {
    if (auto self = weak.lock()) static_cast<DialogAnimationShiftBody&>(*self).oneDone(body);
  }));
  // Stored before it runs, so destroy can cancel it from the first moment.
  actions_.push_back(action);
  action->run();
}

void DialogAnimationShiftBody::oneDone(bool body) {
  (body ? bodyDone_ : backgroundDone_) = true;
  if (!bodyDone_ || !backgroundDone_ || !done_) return;
  // done_ is emptied before the call, so done runs at most once per start.
  const Done done = std::move(done_);
  done_ = nullptr;
  const auto self = shared_from_this();  // the done callback may drop the dialog and with it this animation
  done(*self);
}

void DialogAnimationShiftBody::revertDialog() {
  if (body_) {
    body_->setX(bodyStart_.x);
    body_->setY(bodyStart_.y);
  }
  if (background_) background_->setAlpha(backgroundAlpha_);
}

void DialogAnimationShiftBody::destroy() {
  // The list is taken out first, so the loop walks its own copy and actions_ is already empty
  // during the cancels.
  const auto actions = std::exchange(actions_, {});
  for (const auto& action : actions) action->cancel();
  done_ = nullptr;
  DialogAnimation::destroy();
}

}  // namespace vandrel::ui
