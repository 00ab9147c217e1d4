/*
 * Runs a fade as two linked transitions on one rectangle: alpha rises to 1, coverReached calls
 * on-covered and starts the way back to 0, and completeFadeOutAndIn cleans up and calls on-done.
 * That last method is also the early exit, so a finished fade and an interrupted one end alike.
 * The presence of the rectangle marks a fade as running.
 */
#include "game/SceneAnimator.hpp"

#include "core/Setup.hpp"
#include "platform/platform.hpp"
#include "platform/transitions.hpp"

namespace game {

SceneAnimator::~SceneAnimator() {
  // Dropped with its owner: nothing more may be called back.
  transition_.cancel();
  if (rect_) rect_->removeSelf();
}

void SceneAnimator::fadeOutAndIn(platform::Group* parent, double inTime, double outTime, platform::Color colour,
                                 std::function<void()> onCovered, std::function<void()> onDone) {
  // An earlier fade on this animator is ended before the new callbacks are stored; otherwise its
  // on-done call would be lost.
  completeFadeOutAndIn();
  onCovered_ = std::move(onCovered);
  onDone_ = std::move(onDone);
  const Setup s = setup();
  rect_ = platform::Rect::create(-s.safeBorder.width, -s.safeBorder.height, s.safeZone.width, s.safeZone.height);
  rect_->setFillColor({colour.r, colour.g, colour.b, 1});
  rect_->setAlpha(0);
  if (parent != nullptr) parent->insert(rect_);
  platform::TransitionParams in;
  in.time = inTime;
  in.ease = platform::ease::outExpo;
  // The pointer is empty unless a shared_ptr owns the animator, and then the cover would never be
  // reported.
  std::weak_ptr<SceneAnimator> weak = weak_from_this();
  in.onComplete = [weak, outTime] {
    const auto self = weak.lock();
    if (!self) return;
    self->coverReached(outTime);
  };
  transition_ = platform::current().transitions().to(rect_, {{platform::Property::Alpha, 1}}, in);
}

void SceneAnimator::coverReached(double outTime) {
  {
    // The callback is taken out of the member before the call, because it may itself end the fade,
    // which clears that member.
    if (auto covered = std::move(onCovered_)) {
      onCovered_ = nullptr;
      covered();
    }
    if (!rect_) return;  // the cover's callback ended this fade
    platform::TransitionParams out;
    out.time = outTime;
    out.ease = platform::ease::outQuad;
    std::weak_ptr<SceneAnimator> weak = weak_from_this();
    out.onComplete = [weak] {
      if (const auto self = weak.lock()) self->completeFadeOutAndIn();
    };
    transition_ = platform::current().transitions().to(rect_, {{platform::Property::Alpha, 0}}, out);
  }
}

void SceneAnimator::completeFadeOutAndIn() {
  transition_.cancel();
  if (rect_) {
    rect_->removeSelf();
    rect_.reset();
  }
  onCovered_ = nullptr;
  // On-done runs last, when the rectangle and both members are already cleared, so the callback
  // finds running() false and a repeated call does not run it twice.
  if (auto done = std::move(onDone_)) {
    onDone_ = nullptr;
    done();
  }
}

}  // namespace game
