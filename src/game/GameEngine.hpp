#pragma once
// One run: builds the dog, the track, the scene, the touch layers, the collision detector, the statistics and
// the top panel from the chosen dog and theme; every frame advances game time, moves the dog and the track,
// resolves contacts, shows the score and rings the checkpoints; runs the tutorial start, teleports, lost
// lives, game over with its price, and the resurrection.
#include <functional>
#include <memory>

#include "core/Setup.hpp"
#include "game/CollisionDetector.hpp"
#include "game/DogAttributes.hpp"
#include "game/ThemeAttributes.hpp"
#include "game/UserInputController.hpp"
#include "gui/TeleportCounter.hpp"
#include "platform/handle.hpp"
#include "vandrel/util/StopWatch.hpp"

namespace platform {
class Group;
}

namespace game {

class Dog;
class IngameStatistics;
class RunServices;
class Scene;
class TopPanel;
class Track;
class TrackObject;
struct TrackConfig;

class GameEngine final : public PausableRun,
                         public CollisionListener,
                         public TouchLayerListener,
                         public std::enable_shared_from_this<GameEngine> {
  struct Key {};

 public:
  // The services must outlive the engine. Built paused.
  static std::shared_ptr<GameEngine> create(const DogAttributes& dog, const ThemeAttributes& theme,
                                            RunServices& services);
  GameEngine(Key, const DogAttributes& dog, const ThemeAttributes& theme, RunServices& services);
  ~GameEngine() override;
  GameEngine(const GameEngine&) = delete;
  GameEngine& operator=(const GameEngine&) = delete;

  // The run's display group; the owner inserts it and removes it after cleanUp.
  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }

  // Once per game over: the score in metres (a tenth) and the resurrection price in stars.
  std::function<void(double score, int price)> onGameFinished = [](double, int) {};

  [[nodiscard]] bool paused() const override { return paused_; }
  void start() override;
  void pause() override;
  void cleanUp();
  // Hands the stars collected since the previous hand-over to the inventory, as a pause does, without pausing.
  void creditStars();
  void refreshScene();
  void ressurect();

  void onTouchDown(const platform::TouchEvent& event) override;
  void onTouchUp(const platform::TouchEvent& event) override;
  void onFlick(const platform::TouchEvent& event) override;
  void onCollision(const CollisionRecord& record) override;

  // The parts, for the game screen's and the tests' inspection.
  [[nodiscard]] Dog& dog() { return *dog_; }
  [[nodiscard]] const DogAttributes& dogRecord() const { return dogRecord_; }
  [[nodiscard]] Track& track() { return *track_; }
  [[nodiscard]] Scene& scene() { return *scene_; }
  [[nodiscard]] TopPanel& topPanel() { return *topPanel_; }
  [[nodiscard]] IngameStatistics& statistics() { return *statistics_; }
  [[nodiscard]] const vandrel::StopWatch& playClock() const { return playClock_; }
  [[nodiscard]] bool inTutorial() const { return tutorialLayer_ != nullptr; }
  [[nodiscard]] double score() const;

 private:
  class TutorialListener;

  void frameStep();
  void enterTutorial();
  void endTutorial();
  void hit();
  void gameOver();
  void finishRun();
  void restartAfterCover(int flatChunks, bool restoreMusic);
  void onDogJump(double height, double length);

  DogAttributes dogRecord_;
  ThemeAttributes themeRecord_;
  RunServices& services_;
  Setup settings_;
  std::shared_ptr<const TrackConfig> config_;
  ObjectTypes types_;
  double initialTimeDelay_;
  double timeDelayMultiplier_;
  vandrel::StopWatch playClock_;
  double lastFrame_ = 0;
  bool touched_ = false;
  double nextCheckpoint_;
  int gameOverCount_ = 0;
  bool paused_ = true;
  bool cleanedUp_ = false;

  std::shared_ptr<platform::Group> group_;
  std::unique_ptr<Dog> dog_;
  std::unique_ptr<Track> track_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<UserInputController> touchLayer_;
  std::unique_ptr<TutorialListener> tutorialListener_;
  std::unique_ptr<UserInputController> tutorialLayer_;
  std::unique_ptr<UserInputController> retiredTutorialLayer_;
  std::unique_ptr<CollisionDetector> detector_;
  std::unique_ptr<IngameStatistics> statistics_;
  std::unique_ptr<TopPanel> topPanel_;
  std::shared_ptr<TrackObject> currentObject_;
  platform::Handle frame_;
  platform::Handle gameOverTimer_;
};

}  // namespace game
