#pragma once
// The chunk chooser of one run: a random chunk allowed by the distance and the height step, the flat chunk, or
// the next chunk of the setting `customTrack`. It owns the run's sprite loader, which preloads every sheet.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/TrackConfig.hpp"
#include "game/TrackSpriteLoader.hpp"

namespace game {

class TrackChunk;

struct TrackLoaderOptions {
  double positionToDistanceRatio = 0.006;
  double trackMaxHeightDifference = 50;
  std::vector<int> customTrack{21};
  bool graphics = true;
  bool outline = false;
  std::uint32_t seedSeconds = 0;  // the time now in whole seconds: the generator's seed
};

class TrackLoader final {
 public:
  TrackLoader(std::shared_ptr<const TrackConfig> config, TrackLoaderOptions options);
  TrackLoader(const TrackLoader&) = delete;
  TrackLoader& operator=(const TrackLoader&) = delete;

  // Falls back to the flat chunk, with a log line, when nothing qualifies or the drawn chunk has no ground.
  std::unique_ptr<TrackChunk> getRandomTrackChunk(double endLevel, double measuredPosition);
  std::unique_ptr<TrackChunk> getFlatTrackChunk();
  // Falls back to the flat chunk, with a log line, for an id `tracks` lacks or a chunk without ground.
  std::unique_ptr<TrackChunk> getNextCustomTrackChunk();
  void destroy();

  [[nodiscard]] const TrackConfig& config() const { return *config_; }
  [[nodiscard]] TrackSpriteLoader& spriteLoader() { return sprites_; }

 private:
  std::unique_ptr<TrackChunk> make(const TrackChunkDef& def);
  std::unique_ptr<TrackChunk> logged(std::unique_ptr<TrackChunk> chunk);

  std::shared_ptr<const TrackConfig> config_;
  TrackLoaderOptions options_;
  std::map<int, const TrackChunkDef*> byId_;
  TrackSpriteLoader sprites_;
  std::size_t customPosition_ = 0;
};

}  // namespace game
