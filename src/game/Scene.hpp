#pragma once
// The picture of one run: the theme's background, a parallax row, the scrolling track with the dog between the
// objects' back and front pictures, a front decoration strip, a layer for the dead dog, the tutorial's hint and
// the current distance sign; and the full-screen fades of a lost life, a resurrection and a teleport.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ThemeAttributes.hpp"
#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace game {

class Dog;
class DistanceMark;
class RunServices;
class SceneAnimator;
class Track;
class TrackObject;
struct Setup;

class Scene final {
 public:
  Scene(Dog& dog, Track& track, const ThemeAttributes& theme, RunServices& services, const Setup& settings);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }

  // This frame's scroll step (track units, negative while the dog runs), set before each update.
  double trackdX = 0;
  void update();
  void onTrackObjectLoaded(const std::shared_ptr<TrackObject>& object);
  void insertTrackObject(const TrackObject& object);
  void displayDistanceMark(double x, double y, double label);
  void passCheckpoint();
  void onDogDied();
  void resetDog();
  void setTutorialEnabled(bool on);
  void fadeOutAndIn(std::function<void()> onCovered, std::function<void()> onDone);
  void flash(std::function<void()> onCovered, std::function<void()> onDone);
  void displayLabel(double x, const std::string& text);
  // Ends a running fade at once, and the hint's pulse.
  void destroy();

  [[nodiscard]] DistanceMark* distanceMark() const { return mark_.get(); }
  [[nodiscard]] bool hintShown() const { return hint_ != nullptr; }

 private:
  void startFade(double inTime, double outTime, platform::Color colour, std::function<void()> onCovered,
                 std::function<void()> onDone);
  void pulse();
  [[nodiscard]] bool onScreenX(const platform::DisplayObject& object) const;

  Dog& dog_;
  const ThemeAttributes& theme_;
  RunServices& services_;
  double contentWidth_, contentHeight_;
  double baseline_;
  double parallax_;
  double zoneLeft_, zoneRight_;
  std::shared_ptr<platform::Group> group_;
  std::shared_ptr<platform::Group> world_;
  std::shared_ptr<platform::Group> trackLayer_;
  std::shared_ptr<platform::Group> backLayer_;
  std::shared_ptr<platform::Group> dogLayer_;
  std::shared_ptr<platform::Group> frontLayer_;
  std::shared_ptr<platform::Group> frontPictures_;
  std::shared_ptr<platform::Group> deadDogLayer_;
  std::shared_ptr<platform::Group> hintLayer_;
  std::vector<std::shared_ptr<platform::DisplayObject>> foreground_;
  std::vector<std::shared_ptr<platform::DisplayObject>> decoration_;
  std::unique_ptr<DistanceMark> mark_;
  std::unique_ptr<DistanceMark> hiddenMark_;
  std::shared_ptr<platform::DisplayObject> hint_;
  platform::Handle hintPulse_;
  bool hintOn_ = false;
  std::shared_ptr<SceneAnimator> animator_;
};

}  // namespace game
