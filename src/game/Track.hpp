#pragma once
// The endless ground of one run: scrolls at the dog's speed, measures the distance, lays chunks ahead of the
// screen and drops their objects once they have left it behind the dog, keeps the live objects in one queue,
// and places a distance sign every 50 m with flat ground around it.
#include <functional>
#include <memory>
#include <string>

#include "game/DogAttributes.hpp"
#include "game/RunRules.hpp"
#include "game/TrackLoader.hpp"
#include "game/TrackMode.hpp"
#include "utils/collection/Queue.hpp"

namespace game {

class TrackChunk;
class TrackObject;
struct Setup;

class Track final {
 public:
  // `seedSeconds`: the time now in whole seconds, which seeds the run's generator.
  Track(const DogAttributes& dog, std::shared_ptr<const TrackConfig> config, const Setup& settings,
        std::uint32_t seedSeconds);
  ~Track();
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;

  double position = 0;

  std::function<void(const std::shared_ptr<TrackObject>&)> onTrackObjectLoaded = [](const auto&) {};
  std::function<void(double x, double y, double label)> displayDistanceMark = [](double, double, double) {};
  std::function<void(double x, const std::string& text)> displayLabel = [](double, const std::string&) {};

  // Advances by one game-time step; returns the scroll change (negative).
  double update(double step);
  // Metres measured since measuring began.
  [[nodiscard]] double getMeasuredDistance() const;
  void startMeasuringDistance();
  [[nodiscard]] double getVelocity() const { return speed_; }
  [[nodiscard]] Queue<std::shared_ptr<TrackObject>>& getObjectQueue() { return queue_; }
  void setTrackMode(TrackMode mode) { mode_ = mode; }
  [[nodiscard]] TrackMode trackMode() const { return mode_; }
  // Drops every live object and lays `count` flat chunks from the point at the world layer's origin.
  void regenerate(int count = 4);
  void removeObject(const std::shared_ptr<TrackObject>& object);
  void destroy();

  [[nodiscard]] double generationEnd() const { return generationEnd_; }

 private:
  void renew();
  void recycle();
  void fill();
  void layNextChunk();

  std::shared_ptr<const TrackConfig> config_;
  double speed_;
  TrackMode mode_;
  Queue<std::shared_ptr<TrackObject>> queue_;
  TrackLoader loader_;
  double screenLeft_, screenRight_;
  double fillReach_;  // the safe zone's width less the world layer's offset
  double generationEnd_ = 0;
  double lastEndLevel_;
  bool measuring_ = false;
  double measuringStart_ = 0;
  double measuredPosition_ = 0;
  double offset_ = 0;
  double ratio_;
  double markInterval_;
  SignZones zones_;
  double signLevel_;
  bool debug_;
  bool destroyed_ = false;
};

}  // namespace game
