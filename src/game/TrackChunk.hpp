#pragma once
// One use of a chunk: the chunk's fields, its width, and the objects it makes when it is laid.
#include <memory>
#include <vector>

#include "game/TrackConfig.hpp"

namespace game {

class TrackObject;
class TrackSpriteLoader;

class TrackChunk final {
 public:
  TrackChunk(const TrackChunkDef& def, TrackSpriteLoader& loader, const TrackConfig& config);

  int id;
  double difficulty;
  double startPlatformLevel;
  double endPlatformLevel;
  std::vector<std::shared_ptr<TrackObject>> objects;  // empty until loadGraphics

  // The width of its ground, computed once.
  double getWidth();
  // Makes the objects in placement order; a name the configuration lacks is logged and skipped.
  void loadGraphics();

 private:
  const TrackChunkDef& def_;
  TrackSpriteLoader& loader_;
  const TrackConfig& config_;
  double width_ = -1;
};

}  // namespace game
