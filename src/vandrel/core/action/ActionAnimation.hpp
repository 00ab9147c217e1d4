#pragma once
// Plays a framework sprite's animation as an action, and passes the sprite's next-frame notifications on.
// When the sprite reaches the end of its sequence the action completes by itself.
//
//   run, resume  the sprite plays          pause   the sprite pauses
//   stop         back to the first frame   cancel  the sprite pauses; the action stops listening to it
//   complete     the last frame (unless the sprite ended by itself); the action stops listening; completed
#include <memory>

#include "vandrel/core/action/Action.hpp"
#include "vandrel/graphics/Sprite.hpp"

namespace vandrel {

class ActionAnimation final : public Action {
  struct Key {};

 public:
  static std::shared_ptr<ActionAnimation> create(std::shared_ptr<Sprite> sprite,
                                                 const GroupPath& groupPath = std::nullopt);
  ActionAnimation(Key, std::shared_ptr<Sprite> sprite, const GroupPath& groupPath);

  bool run() override;
  bool pause() override;
  bool resume() override;
  bool stop() override;
  bool cancel() override;
  bool complete() override;

  // Called with no arguments on each next frame of the sprite, while the action listens to it.
  void addNextFrameListener(const NotificationPtr& listener);
  void removeNextFrameListener(const NotificationPtr& listener);

  [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }

 private:
  void stopListening();

  std::shared_ptr<Sprite> sprite_;
  bool ended_ = false;
  Dictionary<NotificationPtr, bool> nextFrameListeners_;
  NotificationPtr onSpriteComplete_;
  NotificationPtr onSpriteNextFrame_;
};

}  // namespace vandrel
