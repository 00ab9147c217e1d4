/*
 * Works out where each scene begins and ends, then runs one transition per scene that is present.
 * Each transition reports to oneDone, which calls done once both flags are set. The scenes and
 * their recorded positions are kept after that, so revertScenes still works when called from done
 * or later. An instance holds the state of a single run, so a new start should wait until the last
 * one has ended.
 */
#include "vandrel/graphics/scene/SceneAnimationShift.hpp"

#include <utility>

#include "platform/contract_error.hpp"
#include "vandrel/core/Function.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/core/action/ActionTransitionTo.hpp"
#include "vandrel/core/action/ease/EaseLinear.hpp"

namespace vandrel {

namespace {

// The one linear ease every shift animation starts with.
std::shared_ptr<const Ease> sharedLinearEase() {
  static const std::shared_ptr<const Ease> ease = EaseLinear::create();
  return ease;
}

platform::Bounds boundsOf(const Scene& scene) {
  // A scene without bounds counts as a single point at its own origin, so the offsets can still be
  // computed.
  if (auto b = scene.contentBounds()) return *b;
  const platform::Point at = scene.localToContent({0, 0});
  return {at.x, at.y, at.x, at.y};
}

}  // namespace

std::shared_ptr<SceneAnimationShift> SceneAnimationShift::create(const Rect& screen) {
  return std::make_shared<SceneAnimationShift>(screen);
}

SceneAnimationShift::SceneAnimationShift(const Rect& screen) : screen_(screen), ease_(sharedLinearEase()) {}

void SceneAnimationShift::start(std::shared_ptr<Scene> newScene, std::shared_ptr<Scene> oldScene, Done done) {
  if (!newScene && !oldScene) throw platform::ContractError(messages::kNoScenes);
  const bool left = direction_ == ShiftDirection::ShiftDirection_Left;
  const bool right = direction_ == ShiftDirection::ShiftDirection_Right;
  const bool up = direction_ == ShiftDirection::ShiftDirection_Up;
  const bool down = direction_ == ShiftDirection::ShiftDirection_Down;
  // Both checks come before any member is changed, so a start that throws leaves the scenes and
  // the earlier state alone.
  if (!left && !right && !up && !down) throw platform::ContractError(messages::valueNotSupported(direction_));

  const Rect& r = screen_;
  new_ = std::move(newScene);
  old_ = std::move(oldScene);
  done_ = std::move(done);
  // An absent scene counts as finished from the outset; otherwise done would wait for a slide that
  // never runs.
  newDone_ = !new_;
  oldDone_ = !old_;
  // Both scenes are measured before either is moved, as the offsets refer to where they stand now.
  const platform::Bounds newBounds = new_ ? boundsOf(*new_) : platform::Bounds{};
  const platform::Bounds oldBounds = old_ ? boundsOf(*old_) : platform::Bounds{};

  if (new_) {
    newEnd_ = {new_->x(), new_->y()};
    platform::Point offset;
    if (right) offset.x = r.x - newBounds.xMax;
    // On a screen with x 0 and width 320, a scene whose bounds begin at 0 gets the offset 320 for
    // left: it starts at the right edge and slides back to its place. For right, bounds ending at
    // 320 give 0 - 320 = -320.
    if (left) offset.x = r.x + r.width - newBounds.xMin;
    if (up) offset.y = r.y + r.height - newBounds.yMin;
    if (down) offset.y = r.y - newBounds.yMax;
    newStart_ = {newEnd_.x + offset.x, newEnd_.y + offset.y};
    new_->setX(newStart_.x);
    new_->setY(newStart_.y);
  }
  if (old_) oldBegin_ = {old_->x(), old_->y()};
  if (new_) slide(new_, newEnd_, true);
  if (old_) {
    platform::Point target = oldBegin_;
    if (new_) {
      // The outgoing scene travels the same distance as the incoming one. In the left example that
      // is 0 - 320 = -320, which keeps the gap between the two constant if they run in step.
      target.x += newEnd_.x - newStart_.x;
      target.y += newEnd_.y - newStart_.y;
    } else {
      if (right) target.x += r.x + r.width - oldBounds.xMin;
      // Alone, the scene goes just far enough for its far edge to meet the screen's: with bounds
      // ending at 320 and a screen x of 0 it moves by -320.
      if (left) target.x += r.x - oldBounds.xMax;
      if (up) target.y += r.y - oldBounds.yMax;
      if (down) target.y += r.y + r.height - oldBounds.yMin;
    }
    slide(old_, target, false);
  }
}

void SceneAnimationShift::slide(const std::shared_ptr<Scene>& scene, platform::Point to, bool incoming) {
  TransitionToParams params;
  params.values = {{platform::Property::X, to.x}, {platform::Property::Y, to.y}};
  params.time = duration_;
  auto action = ActionTransitionTo::create(scene, std::move(params));
  action->setEase(ease_);
  // The running slide keeps the animation alive until it ends (the action manager holds the action).
  action->addOnCompleteListener(Function<>::create(
      [self = shared_from_this(), incoming] { static_cast<SceneAnimationShift&>(*self).oneDone(incoming); }));
  action->run();
}

void SceneAnimationShift::oneDone(bool incoming) {
  (incoming ? newDone_ : oldDone_) = true;
  if (!newDone_ || !oldDone_ || !done_) return;
  // done_ is emptied before the call, so the callback may start this animation again without its
  // new done being lost, and a further report cannot call the old one twice.
  const Done done = std::move(done_);
  done_ = nullptr;
  // Holds the animation through the callback, which may drop the last other reference to it.
  const auto self = shared_from_this();
  done->call(*self);
}

// newEnd_ is where the incoming scene stood before start shifted it out, so both scenes return to
// their original positions. Nothing happens before the first start.
void SceneAnimationShift::revertScenes() {
  if (new_) {
    new_->setX(newEnd_.x);
    new_->setY(newEnd_.y);
  }
  if (old_) {
    old_->setX(oldBegin_.x);
    old_->setY(oldBegin_.y);
  }
}

}  // namespace vandrel
