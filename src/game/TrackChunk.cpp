/*
 * Wraps a chunk definition for one laying: it copies the plain fields and builds fresh objects on
 * request. It keeps references to the definition, the loader and the configuration, so all three
 * must outlive it.
 */
#include "game/TrackChunk.hpp"

#include "core/AppController.hpp"
#include "game/RunRules.hpp"
#include "game/TrackObject.hpp"

namespace game {

TrackChunk::TrackChunk(const TrackChunkDef& def, TrackSpriteLoader& loader, const TrackConfig& config)
    : id(def.id),
      difficulty(def.difficulty),
      startPlatformLevel(def.startPlatformLevel),
      endPlatformLevel(def.endPlatformLevel),
      def_(def),
      loader_(loader),
      config_(config) {}

double TrackChunk::getWidth() {
  // A negative width marks one not computed yet; 0 is a valid result and is kept.
  if (width_ < 0) width_ = chunkWidth(def_, config_);
  return width_;
}

void TrackChunk::loadGraphics() {
  // Appends to the list, so a second call would double the objects.
  for (const ObjectPlacement& p : def_.objects) {
    const TrackObjectDef* def = config_.findObject(p.object);
    if (def == nullptr) {
      AppController::log("Error: Track object " + p.object + " not found in track configuration file.");
      continue;
    }
    auto object = std::make_shared<TrackObject>(*def, loader_, config_);
    // Added to the rectangle the object set up itself, not assigned over it.
    object->collisionRect.x += p.x;
    object->collisionRect.y += p.y;
    objects.push_back(std::move(object));
  }
}

}  // namespace game
