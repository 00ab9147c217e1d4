/*
 * Drives a sprite from the action's state changes and turns the sprite's notifications back into
 * action events. The overrides ask the base class first and touch the sprite only if the change
 * was accepted. In the other direction, create attaches two callbacks to the sprite: one completes
 * the action, the other passes frame changes to the action's own listeners. Both stay attached
 * across stops and reruns, until cancel or complete.
 */
#include "vandrel/core/action/ActionAnimation.hpp"

#include <utility>
#include <vector>

#include "vandrel/core/Function.hpp"

namespace vandrel {

std::shared_ptr<ActionAnimation> ActionAnimation::create(std::shared_ptr<Sprite> sprite,
                                                         const GroupPath& groupPath) {
  auto action = std::make_shared<ActionAnimation>(Key{}, std::move(sprite), groupPath);
  // The action holds the sprite, so a strong capture in the sprite's callbacks could form a cycle;
  // with the weak one a late call does nothing.
  const std::weak_ptr<ActionAnimation> weak = action;
  action->onSpriteComplete_ = Function<>::create([weak] {
    if (const auto self = weak.lock()) {
      // Set before complete() so that a sprite which has already ended is not sent to its end
      // again.
      self->ended_ = true;
      self->complete();
    }
  });
  action->onSpriteNextFrame_ = Function<>::create([weak] {
    const auto self = weak.lock();
    if (!self) return;
    std::vector<NotificationPtr> snapshot;
    for (const auto& [listener, held] : self->nextFrameListeners_.getValues()) snapshot.push_back(listener);
    for (const auto& listener : snapshot) {
      if (self->nextFrameListeners_.getValue(listener)) listener->call();
    }
  });
  action->sprite_->addOnCompleteListener(action->onSpriteComplete_);
  action->sprite_->addNextFrameListener(action->onSpriteNextFrame_);
  return registered(std::move(action));
}

ActionAnimation::ActionAnimation(Key, std::shared_ptr<Sprite> sprite, const GroupPath& groupPath)
    : Action(groupPath), sprite_(std::move(sprite)) {}

bool ActionAnimation::run() {
  if (!Action::run()) return false;
  sprite_->play();
  return true;
}

bool ActionAnimation::pause() {
  if (!Action::pause()) return false;
  sprite_->pause();
  return true;
}

bool ActionAnimation::resume() {
  if (!Action::resume()) return false;
  sprite_->play();
  return true;
}

bool ActionAnimation::stop() {
  if (!Action::stop()) return false;
  sprite_->stop();
  return true;
}

bool ActionAnimation::cancel() {
  const auto self = shared_from_this();
  if (!Action::cancel()) return false;
  sprite_->pause();
  stopListening();
  return true;
}

bool ActionAnimation::complete() {
  // Leaving the manager may drop its last reference, and the members are still needed after that.
  const auto self = shared_from_this();
  if (!Action::complete()) return false;
  if (!ended_) {
    // The sprite may report its end from inside this call; the nested complete() is then refused
    // because the state is already final.
    sprite_->complete();
    ended_ = true;
  }
  stopListening();
  completed();
  return true;
}

void ActionAnimation::stopListening() {
  sprite_->removeOnCompleteListener(onSpriteComplete_);
  sprite_->removeNextFrameListener(onSpriteNextFrame_);
}

void ActionAnimation::addNextFrameListener(const NotificationPtr& listener) {
  if (listener) nextFrameListeners_.setValue(listener, true);
}

void ActionAnimation::removeNextFrameListener(const NotificationPtr& listener) {
  if (listener) nextFrameListeners_.removeValue(listener);
}

}  // namespace vandrel
