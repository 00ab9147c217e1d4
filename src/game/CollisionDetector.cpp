/*
 * Reports to its listener when two rectangles overlap, adding the side of contact for platforms
 * only.
 */
#include "game/CollisionDetector.hpp"

#include <algorithm>

#include "game/RunRules.hpp"
#include "platform/contract_error.hpp"

namespace game {

CollisionDetector::CollisionDetector(CollisionListener* listener, const TrackConfig& config)
    : listener_(listener), platform_(config.constants.objectTypes.PLATFORM) {
  if (listener_ == nullptr) throw platform::ContractError("nil collision detector listener");
}

void CollisionDetector::detect(Dog& dog, const Rectangle& a, ColliderType colliderType, TrackObject& object,
                               const Rectangle& b, int objectType, double mvX, double mvY) const {
  // The smaller right edge minus the larger left edge: spans 0 to 10 and 8 to 20 overlap by 2,
  // while 0 to 10 and 10 to 20 give 0, so touching edges are no collision.
  const double overlapWidth = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  if (overlapWidth <= 0) return;
  const double overlapHeight = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  if (overlapHeight <= 0) return;
  CollisionRecord record{&dog, a, colliderType, &object, b, objectType, std::nullopt};
  if (objectType == platform_) record.side = platformContactFromSide(mvX, mvY, overlapWidth, overlapHeight);
  listener_->onCollision(record);
}

}  // namespace game
