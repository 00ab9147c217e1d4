#pragma once
// One animated platform sprite in a display group of fixed bounds: an invisible rectangle of the frame's
// untrimmed size with its top-left corner at (0, 0), and the sprite above it, centred on it, so the group's
// bounds are those of the untrimmed frame whatever the frame shows. Next-frame and completion listeners are
// callables held by identity, called with no arguments on the sprite's next-frame and end-of-sequence
// notifications.
//
// The platform sprite holds its set and sheet: a sprite outlives a disposed sheet safely (it then draws
// nothing).
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "platform/sprite.hpp"
#include "vandrel/core/Callable.hpp"
#include "vandrel/geom/Size2D.hpp"
#include "vandrel/util/Dictionary.hpp"

namespace vandrel {

class Sprite final : public platform::Group {
  struct Key {};

 public:
  // Prepares the platform sprite with its current sequence and listens to its frame notifications.
  static std::shared_ptr<Sprite> create(std::shared_ptr<platform::Sprite> sprite, Size2D sourceSize,
                                        int frameCount);
  Sprite(Key, std::shared_ptr<platform::Sprite> sprite, Size2D sourceSize, int frameCount);

  void play();
  void pause();
  // The current sequence again, on its first frame.
  void stop();
  // The current sequence again, on its last frame; no completion listener is called.
  void complete();
  [[nodiscard]] bool playing() const;

  [[nodiscard]] int getCurrentFrame() const;
  // Clamped to the frames of the current sequence.
  void setCurrentFrame(int frame);
  [[nodiscard]] int getFramesCount() const { return frameCount_; }

  // The group's size times its scale.
  [[nodiscard]] double getWidth() const;
  [[nodiscard]] double getHeight() const;
  // The reference offset in scaled units.
  [[nodiscard]] double getXReference() const;
  [[nodiscard]] double getYReference() const;
  void setXReference(double value);
  void setYReference(double value);

  void addNextFrameListener(const NotificationPtr& listener);
  void removeNextFrameListener(const NotificationPtr& listener);
  void addOnCompleteListener(const NotificationPtr& listener);
  void removeOnCompleteListener(const NotificationPtr& listener);

  [[nodiscard]] platform::Sprite& platformSprite() const { return *sprite_; }
  [[nodiscard]] const platform::Rect& boundsRect() const { return *bounds_; }

 private:
  using Listeners = Dictionary<NotificationPtr, bool>;
  static void notify(const Listeners& listeners);

  std::shared_ptr<platform::Rect> bounds_;
  std::shared_ptr<platform::Sprite> sprite_;
  int frameCount_;
  Listeners nextFrameListeners_;
  Listeners completeListeners_;
  platform::Handle frames_;
};

}  // namespace vandrel
