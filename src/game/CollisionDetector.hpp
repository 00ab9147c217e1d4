#pragma once
// Tests one dog box against one track object's box and hands each overlap at once to its listener, telling for
// platforms whether the contact came from the side.
#include <optional>

#include "game/TrackConfig.hpp"
#include "utils/geom/Rectangle.hpp"

namespace game {

class Dog;
class TrackObject;

enum class ColliderType { BOUNDS_COLLIDER = 1, BODY_COLLIDER = 2 };

// Made by detect for one overlap, handed to the listener and not kept.
struct CollisionRecord {
  Dog* collider = nullptr;
  Rectangle colliderRect;
  ColliderType colliderType = ColliderType::BODY_COLLIDER;
  TrackObject* collided = nullptr;
  Rectangle collidedRect;
  int collidedType = 0;
  std::optional<bool> side;  // for platforms only
};

class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void onCollision(const CollisionRecord& record) = 0;
};

class CollisionDetector final {
 public:
  // ContractError "nil collision detector listener" without a listener.
  CollisionDetector(CollisionListener* listener, const TrackConfig& config);

  // Boxes that only share an edge do not collide.
  void detect(Dog& dog, const Rectangle& dogBox, ColliderType colliderType, TrackObject& object,
              const Rectangle& objectBox, int objectType, double mvX, double mvY) const;

 private:
  CollisionListener* listener_;
  int platform_;
};

}  // namespace game
