#pragma once
// The pure rules of a run, reachable without a scene: chunk choice, chunk width, the safe zones around the
// distance signs, the sign a chunk carries, the score and the resurrection price, and the contact side.
#include <optional>
#include <vector>

#include "game/TrackConfig.hpp"

namespace game {

// The sum of the widths of the chunk's ground (`PLATFORM` and `GRASS`) objects; names `objects` lacks count 0.
double chunkWidth(const TrackChunkDef& chunk, const TrackConfig& config);

// The chunks the random choice may draw after a chunk ending on `endLevel` at `metres` of measured distance:
// the list is walked from the first chunk and stops at the first one harder than `metres`; of those before it,
// every one whose start lies at most `maxHeightDifference` above `endLevel`, in list order.
std::vector<const TrackChunkDef*> chunkCandidates(const TrackConfig& config, double endLevel, double metres,
                                                  double maxHeightDifference);

// The zone around each distance sign, in track units of measured distance.
struct SignZones {
  double interval = 0;  // I: between two signs
  double front = 0;     // F: before a sign
  double back = 0;      // B: after a sign
  // From the settings: interval, front and back in metres, over metres per track unit.
  static SignZones fromMetres(double intervalMetres, double frontMetres, double backMetres, double ratio);
};

// The remainder of `value` after division by `interval`, floored: in [0, interval) also for a negative value.
double flooredRemainder(double value, double interval);

// Whether the stretch [start, end] (end >= start, shorter than the interval) meets a sign's safe zone, the
// stretch from k·I − F to k·I + B for any whole k.
bool safeZoneIntervalIntersection(double start, double end, const SignZones& zones);

// The multiple k of the interval whose sign a chunk over [start, start + width] carries: the larger of
// floor(start / I) and floor((start + width) / I) when they differ; none when they agree or start / I is below 0.
std::optional<long long> distanceSignIndex(double start, double width, double interval);

// The distance rounded to a tenth (halves up).
double runScore(double distanceMetres);
// 100 × count³ + 400 stars for the count-th game over of a run.
int resurrectionPrice(int gameOverCount);

// Whether a contact of a moving dog box with a platform came from the side: always for a rising box (mvY > 0),
// otherwise mvX ÷ mvY < overlapWidth ÷ (−overlapHeight) in IEEE arithmetic (+∞ and 0 ÷ 0 give false).
bool platformContactFromSide(double mvX, double mvY, double overlapWidth, double overlapHeight);

}  // namespace game
