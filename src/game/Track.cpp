/*
 * Scrolls the run's ground and keeps it filled ahead of the screen. Each update moves the
 * position, refreshes the values derived from it, drops objects from the front of the queue and
 * then lays chunks until the ground reaches far enough. The position falls as the dog advances,
 * while object coordinates and the generation end grow to the right. Chunks come from the loader
 * according to the mode, and their objects enter the queue in laying order, which recycling relies
 * on.
 */
#include "game/Track.hpp"

#include <cmath>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "core/Setup.hpp"
#include "game/TrackChunk.hpp"
#include "game/TrackObject.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game {

namespace {

TrackLoaderOptions loaderOptions(const Setup& s, std::uint32_t seed) {
  TrackLoaderOptions o;
  o.positionToDistanceRatio = s.game.position_to_distance_ratio;
  o.trackMaxHeightDifference = s.game.trackMaxHeightDifference;
  o.customTrack = s.customTrack;
  o.graphics = s.graphics;
  o.outline = s.outline;
  o.seedSeconds = seed;
  return o;
}

}  // namespace

// The speed is negated because forward motion lowers the position. `config_` copies the shared
// pointer before the parameter is moved into the loader; the levels below are read through
// `config_`, never through the emptied parameter.
Track::Track(const DogAttributes& dog, std::shared_ptr<const TrackConfig> config, const Setup& settings,
             std::uint32_t seedSeconds)
    : config_(config),
      speed_(-dog.velocityX),
      mode_(Session::tutorialComplete ? TrackMode::RANDOM_GENERATED : TrackMode::FLAT),
      loader_(std::move(config), loaderOptions(settings, seedSeconds)),
      screenLeft_(-settings.safeBorder.width),
      screenRight_(-settings.safeBorder.width + settings.safeZone.width),
      fillReach_(settings.safeZone.width - settings.game.initial_position_offset),
      lastEndLevel_(config_->constants.level("LVL3")),
      ratio_(settings.game.position_to_distance_ratio),
      markInterval_(settings.game.distance_mark_interval),
      zones_(SignZones::fromMetres(settings.game.distance_mark_interval,
                                   settings.game.distance_mark_safe_zone_front,
                                   settings.game.distance_mark_safe_zone_back, ratio_)),
      signLevel_(config_->constants.level("LVL3")),
      debug_(settings.debug) {
  renew();
}

Track::~Track() { destroy(); }

// Before measuring, the distance stays 0 and the offset follows the position; afterwards the
// offset stays fixed at the starting position. With a start of -500 and a position of -1700, the
// measured position is 1200.
void Track::renew() {
  measuredPosition_ = measuring_ ? measuringStart_ - position : 0;
  offset_ = measuring_ ? measuringStart_ : position;
}

double Track::update(double step) {
  const double change = speed_ * step;
  position += change;
  // Must precede the fill, since laying a chunk reads the measured position and the offset.
  renew();
  recycle();
  fill();
  return change;
}

void Track::recycle() {
  while (auto head = queue_.front()) {
    // Stops at the first object still on screen, so an object behind it in the queue waits its
    // turn even if it could go already.
    if ((*head)->isOnScreen()) break;
    queue_.dequeue();
    (*head)->cleanUp();
  }
}

void Track::fill() {
  // With a reach of 800 and a position of -1000, chunks are laid until the generation end exceeds
  // 1800.
  while (generationEnd_ - fillReach_ <= -position) {
    const double before = generationEnd_;
    layNextChunk();
    // A chunk of zero width would leave the loop condition unchanged and hang the frame.
    if (generationEnd_ <= before) {
      AppController::log("Error: a track chunk without ground; the track stops growing.");
      break;
    }
  }
}

void Track::layNextChunk() {
  std::unique_ptr<TrackChunk> chunk;
  switch (mode_) {
    case TrackMode::FLAT:
      chunk = loader_.getFlatTrackChunk();
      break;
    case TrackMode::CUSTOM:
      chunk = loader_.getNextCustomTrackChunk();
      break;
    case TrackMode::RANDOM_GENERATED:
      chunk = loader_.getRandomTrackChunk(lastEndLevel_, measuredPosition_);
      // Adding the offset turns track coordinates into distance from the measuring start: with a
      // start of -500, x 1700 becomes 1200. A random chunk that would reach into a sign's zone
      // gives way to the flat one.
      if (safeZoneIntervalIntersection(generationEnd_ + offset_, generationEnd_ + chunk->getWidth() + offset_,
                                       zones_)) {
        chunk = loader_.getFlatTrackChunk();
      }
      break;
  }
  chunk->loadGraphics();
  // Taken after any swap for the flat chunk, so the next random choice joins on to the ground
  // really laid.
  lastEndLevel_ = chunk->endPlatformLevel;
  for (const auto& object : chunk->objects) {
    object->setOnScreenDetector(screenLeft_, screenRight_);
    // Objects are made in chunk coordinates; the shift must come before the callback, which then
    // sees the final place.
    object->collisionRect.x += generationEnd_;
    onTrackObjectLoaded(object);
    queue_.enqueue(object);
  }
  const double width = chunk->getWidth();
  if (const auto k = distanceSignIndex(generationEnd_ + offset_, width, zones_.interval)) {
    // The label is in metres; dividing by the ratio and taking the offset off again gives the
    // sign's x on the track.
    const double label = static_cast<double>(*k) * markInterval_;
    displayDistanceMark(label / ratio_ - offset_, signLevel_, label);
  }
  if (debug_) {
    displayLabel(generationEnd_,
                 vandrel::numberToText(chunk->id) + " " + vandrel::numberToText(chunk->difficulty));
  }
  generationEnd_ += width;
}

double Track::getMeasuredDistance() const { return (measuring_ ? measuringStart_ - position : 0) * ratio_; }

void Track::startMeasuringDistance() {
  if (measuring_) return;
  measuringStart_ = position;
  measuring_ = true;
}

void Track::regenerate(int count) {
  while (auto head = queue_.dequeue()) (*head)->cleanUp();
  generationEnd_ = -position;
  // The requested chunks are flat whatever the mode; the fill afterwards runs in the restored mode
  // and may add more.
  const TrackMode remembered = mode_;
  mode_ = TrackMode::FLAT;
  for (int i = 0; i < count; ++i) layNextChunk();
  mode_ = remembered;
  fill();
}

void Track::removeObject(const std::shared_ptr<TrackObject>& object) {
  // Cleaned up only if it was still queued, so an object already recycled is not cleaned up twice.
  if (queue_.remove(object)) object->cleanUp();
}

void Track::destroy() {
  // Lets an explicit call and the destructor both run while the loader is released once.
  if (destroyed_) return;
  destroyed_ = true;
  loader_.destroy();
}

}  // namespace game
