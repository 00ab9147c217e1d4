/*
 * Computes each rule from its arguments alone and keeps no state. The sign functions work with
 * positions and zones in one common unit, which SignZones reaches by dividing metres by the ratio.
 * The zone test rests on flooredRemainder, which turns a position into its offset past the last
 * sign.
 */
#include "game/RunRules.hpp"

#include <algorithm>
#include <cmath>

namespace game {

double chunkWidth(const TrackChunkDef& chunk, const TrackConfig& config) {
  const ObjectTypes& types = config.constants.objectTypes;
  double width = 0;
  for (const ObjectPlacement& p : chunk.objects) {
    const TrackObjectDef* def = config.findObject(p.object);
    if (def == nullptr) continue;
    const int type = trackObjectType(*def, config);
    if (type == types.PLATFORM || type == types.GRASS) width += trackObjectWidth(*def, config);
  }
  return width;
}

std::vector<const TrackChunkDef*> chunkCandidates(const TrackConfig& config, double endLevel, double metres,
                                                  double maxHeightDifference) {
  std::vector<const TrackChunkDef*> out;
  for (const TrackChunkDef& chunk : config.tracks) {
    // The list has to be sorted by rising difficulty, because nothing behind the first chunk that
    // is too hard is looked at.
    if (chunk.difficulty > metres) break;
    if (chunk.startPlatformLevel - endLevel <= maxHeightDifference) out.push_back(&chunk);
  }
  return out;
}

SignZones SignZones::fromMetres(double intervalMetres, double frontMetres, double backMetres, double ratio) {
  return {intervalMetres / ratio, frontMetres / ratio, backMetres / ratio};
}

double flooredRemainder(double value, double interval) {
  const double r = value - std::floor(value / interval) * interval;
  // Rounding can give exactly the interval for a value just below a multiple of it.
  return r >= interval ? 0 : (r < 0 ? 0 : r);
}

bool safeZoneIntervalIntersection(double start, double end, const SignZones& zones) {
  const double r = flooredRemainder(start, zones.interval);
  if (r < zones.back) return true;
  if (r >= zones.interval - zones.front) return true;
  double r2 = flooredRemainder(end, zones.interval);
  // The end lies beyond the next sign: with interval 100 and front 10, a stretch from 80 to 103
  // has r 80 and r2 3, which becomes 103 and so meets the zone from 90.
  if (r2 < r) r2 += zones.interval;
  return r2 >= zones.interval - zones.front;
}

std::optional<long long> distanceSignIndex(double start, double width, double interval) {
  const double first = std::floor(start / interval);
  // With interval 100, a chunk from 95 to 105 gives 0 and 1, so sign 1; one from -5 to 5 crosses 0
  // but carries none.
  if (first < 0) return std::nullopt;
  const double last = std::floor((start + width) / interval);
  if (first == last) return std::nullopt;
  return static_cast<long long>(std::max(first, last));
}

double runScore(double distanceMetres) { return std::floor(distanceMetres * 10 + 0.5) * 0.1; }

int resurrectionPrice(int gameOverCount) { return 100 * gameOverCount * gameOverCount * gameOverCount + 400; }

bool platformContactFromSide(double mvX, double mvY, double overlapWidth, double overlapHeight) {
  if (mvY > 0) return true;
  // A move of (4, -2) gives -2. An overlap of 6 by 4 gives -1.5, so the contact is from the side;
  // 10 by 4 gives -2.5, so it is not.
  return mvX / mvY < overlapWidth / -overlapHeight;
}

}  // namespace game
