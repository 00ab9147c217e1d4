/*
 * Wraps a platform sprite in a group and passes its frame notifications on to two listener sets.
 * create builds the wrapper and then connects the platform callbacks, which end in notify.
 * Playback calls go straight to the platform sprite, while the size and reference methods convert
 * by the group's scale.
 */
#include "vandrel/graphics/Sprite.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "vandrel/core/PlatformEvents.hpp"

namespace vandrel {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<platform::Sprite> sprite, Size2D sourceSize,
                                       int frameCount) {
  auto wrapper = std::make_shared<Sprite>(Key{}, std::move(sprite), sourceSize, frameCount);
  // The callbacks hold a weak pointer because the wrapper owns frames_; a strong one would risk a
  // cycle. The lock keeps the wrapper, and so its listener set, alive while notify runs.
  const std::weak_ptr<Sprite> weak = wrapper;
  wrapper->frames_ = PlatformEvents::onSpriteFrames(
      *wrapper->sprite_,
      [weak] {
        if (const auto self = weak.lock()) notify(self->nextFrameListeners_);
      },
      [weak] {
        if (const auto self = weak.lock()) notify(self->completeListeners_);
      });
  return wrapper;
}

Sprite::Sprite(Key, std::shared_ptr<platform::Sprite> sprite, Size2D sourceSize, int frameCount)
    : bounds_(platform::Rect::create(0, 0, sourceSize.width, sourceSize.height)),
      sprite_(std::move(sprite)),
      frameCount_(frameCount) {
  bounds_->setVisible(false);
  // Inserted before the sprite so that the sprite lies above it.
  insert(bounds_);
  sprite_->prepare(sprite_->sequence());
  sprite_->setX(sourceSize.width / 2);
  sprite_->setY(sourceSize.height / 2);
  insert(sprite_);
}

void Sprite::notify(const Listeners& listeners) {
  std::vector<NotificationPtr> snapshot;
  for (const auto& [listener, held] : listeners.getValues()) snapshot.push_back(listener);
  for (const auto& listener : snapshot) {
    // Skips a listener that an earlier one removed in this round; one removed and added again is
    // still called.
    if (listeners.getValue(listener)) listener->call();
  }
}

void Sprite::play() { sprite_->play(); }

void Sprite::pause() { sprite_->pause(); }

void Sprite::stop() { sprite_->prepare(sprite_->sequence()); }

void Sprite::complete() {
  sprite_->prepare(sprite_->sequence());
  // Must follow prepare, which goes back to the first frame. setCurrentFrame clamps, so a count of
  // 12 on an 8-frame sequence lands on 8.
  setCurrentFrame(frameCount_);
}

bool Sprite::playing() const { return sprite_->animating(); }

int Sprite::getCurrentFrame() const { return sprite_->currentFrame(); }

void Sprite::setCurrentFrame(int frame) { sprite_->setCurrentFrame(std::clamp(frame, 1, sprite_->frameCount())); }

double Sprite::getWidth() const { return width() * xScale(); }

double Sprite::getHeight() const { return height() * yScale(); }

double Sprite::getXReference() const { return xReference() * xScale(); }

double Sprite::getYReference() const { return yReference() * yScale(); }

// The inverse of getXReference: at scale 2, setting 10 stores 5, and the getter returns 10.
void Sprite::setXReference(double value) { DisplayObject::setXReference(value / xScale()); }

void Sprite::setYReference(double value) { DisplayObject::setYReference(value / yScale()); }

void Sprite::addNextFrameListener(const NotificationPtr& listener) {
  // The listener is the key, so adding it twice still gives one call per notification; null is
  // ignored.
  if (listener) nextFrameListeners_.setValue(listener, true);
}

void Sprite::removeNextFrameListener(const NotificationPtr& listener) {
  if (listener) nextFrameListeners_.removeValue(listener);
}

void Sprite::addOnCompleteListener(const NotificationPtr& listener) {
  if (listener) completeListeners_.setValue(listener, true);
}

void Sprite::removeOnCompleteListener(const NotificationPtr& listener) {
  if (listener) completeListeners_.removeValue(listener);
}

}  // namespace vandrel
