/*
 * Chooses the next chunk for the track: at random among those that fit, from a custom list of ids,
 * or the flat one. Whenever a choice fails, the flat chunk stands in and the reason is logged, so
 * callers get a chunk in every case. The loader also owns the sprites shared by the chunks it
 * makes, which refer back to it and must not outlive it.
 */
#include "game/TrackLoader.hpp"

#include "core/AppController.hpp"
#include "game/RunRules.hpp"
#include "game/TrackChunk.hpp"
#include "platform/platform.hpp"
#include "platform/random.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game {

TrackLoader::TrackLoader(std::shared_ptr<const TrackConfig> config, TrackLoaderOptions options)
    : config_(std::move(config)), options_(std::move(options)), sprites_(options_.graphics, options_.outline) {
  // Seeds the platform's generator, not a private one, so draws made elsewhere in between change
  // the sequence of chunks.
  platform::current().random().seed(options_.seedSeconds);
  // The pointers lead into the shared configuration that `config_` keeps alive. If two chunks
  // share an id, the later one wins.
  for (const TrackChunkDef& def : config_->tracks) byId_[def.id] = &def;
  sprites_.preloadGraphics(config_->objects);
}

std::unique_ptr<TrackChunk> TrackLoader::make(const TrackChunkDef& def) {
  return std::make_unique<TrackChunk>(def, sprites_, *config_);
}

std::unique_ptr<TrackChunk> TrackLoader::logged(std::unique_ptr<TrackChunk> chunk) {
  // The flat chunk itself skips this check, as the fallback would otherwise call itself without
  // end.
  if (chunk->getWidth() <= 0) {
    AppController::log("Error: track chunk " + vandrel::numberToText(chunk->id) +
                       " has no ground; the flat chunk is laid instead.");
    return getFlatTrackChunk();
  }
  AppController::log("Loaded chunk. id=" + vandrel::numberToText(chunk->id) +
                     " width=" + vandrel::numberToText(chunk->getWidth()));
  return chunk;
}

std::unique_ptr<TrackChunk> TrackLoader::getRandomTrackChunk(double endLevel, double measuredPosition) {
  // Candidates are judged in metres, while the position arrives in track units.
  const double metres = measuredPosition * options_.positionToDistanceRatio;
  const auto candidates = chunkCandidates(*config_, endLevel, metres, options_.trackMaxHeightDifference);
  if (candidates.empty()) {
    AppController::log("Error: no track chunk qualifies after level " + vandrel::numberToText(endLevel) + " at " +
                       vandrel::numberToText(metres) + " m; the flat chunk is laid instead.");
    return getFlatTrackChunk();
  }
  const int drawn = platform::current().random().integer(static_cast<int>(candidates.size()));
  // The draw counts from 1 while the vector counts from 0.
  return logged(make(*candidates[static_cast<std::size_t>(drawn - 1)]));
}

std::unique_ptr<TrackChunk> TrackLoader::getFlatTrackChunk() { return make(config_->flatTrack); }

std::unique_ptr<TrackChunk> TrackLoader::getNextCustomTrackChunk() {
  if (options_.customTrack.empty()) return getFlatTrackChunk();
  const int id = options_.customTrack[customPosition_];
  // Moves on before the lookup, so an unknown id costs one flat chunk and does not block the list.
  // Three ids give positions 0, 1, 2, 0.
  customPosition_ = (customPosition_ + 1) % options_.customTrack.size();
  const auto it = byId_.find(id);
  if (it == byId_.end()) {
    AppController::log("Error: track chunk " + vandrel::numberToText(id) +
                       " not found in track configuration file; the flat chunk is laid instead.");
    return getFlatTrackChunk();
  }
  return logged(make(*it->second));
}

void TrackLoader::destroy() { sprites_.disposeGraphics(config_->objects); }

}  // namespace game
