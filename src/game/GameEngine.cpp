/*
 * Drives a run from frame to frame and decides what contacts and touches mean. Each frame turns
 * real time into a game step, moves dog and track, tests both dog boxes against the queued
 * objects, then updates scene, score and checkpoints. Contacts arrive in onCollision during those
 * tests and lead to a landing, a star or a hit. A hit, a teleport and a resurrection share one
 * path: the run is paused, the scene covers the screen, and restartAfterCover rebuilds the track
 * and starts frames again. Delayed callbacks hold the engine weakly and check cleanedUp_ first.
 */
#include "game/GameEngine.hpp"

#include <algorithm>
#include <cmath>

#include "core/Session.hpp"
#include "game/Dog.hpp"
#include "game/IngameStatistics.hpp"
#include "game/RunRules.hpp"
#include "game/RunServices.hpp"
#include "game/Scene.hpp"
#include "game/Track.hpp"
#include "game/TrackObject.hpp"
#include "gui/TopPanel.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/timers.hpp"

namespace game {

namespace {

// The engine's frame period: game time runs on it whatever the `fps` setting says.
constexpr double kFramePeriod = 1000.0 / 60;
// The most real time one frame step counts. A frame that stalls (the process stopped, a slow disk, a busy
// machine) is felt as a short pause: counted whole, one step of a second or more carries the dog's feet through
// every platform and the low ground, where nothing ever touches it again.
constexpr double kLongestFrame = 3 * kFramePeriod;

}  // namespace

// The tutorial layer's listener: its first touch down ends the tutorial start.
class GameEngine::TutorialListener final : public TouchLayerListener {
 public:
  explicit TutorialListener(GameEngine& engine) : engine_(engine) {}
  void onTouchDown(const platform::TouchEvent&) override { engine_.endTutorial(); }
  void onTouchUp(const platform::TouchEvent&) override {}
  void onFlick(const platform::TouchEvent&) override {}

 private:
  GameEngine& engine_;
};

std::shared_ptr<GameEngine> GameEngine::create(const DogAttributes& dog, const ThemeAttributes& theme,
                                               RunServices& services) {
  // The engine must be owned by a shared_ptr: frameStep calls shared_from_this, and the fades and
  // the game over timer rely on weak_from_this.
  return std::make_shared<GameEngine>(Key{}, dog, theme, services);
}

GameEngine::GameEngine(Key, const DogAttributes& dog, const ThemeAttributes& theme, RunServices& services)
    : dogRecord_(dog),
      themeRecord_(theme),
      services_(services),
      settings_(setup()),
      config_(loadTrackConfig(theme.trackConfig)),
      types_(config_->constants.objectTypes),
      initialTimeDelay_(dog.initialTimeDelay),
      timeDelayMultiplier_(dog.timeDelayMultiplier),
      nextCheckpoint_(settings_.game.distance_mark_interval),
      group_(platform::Group::create()) {
  // Scene takes references to the dog and the track, so both come first.
  dog_ = std::make_unique<Dog>(dogRecord_, services_, settings_);
  track_ = std::make_unique<Track>(dogRecord_, config_, settings_, services_.timeSeconds());
  scene_ = std::make_unique<Scene>(*dog_, *track_, themeRecord_, services_, settings_);
  touchLayer_ = std::make_unique<UserInputController>(*this);
  detector_ = std::make_unique<CollisionDetector>(this, *config_);
  statistics_ = std::make_unique<IngameStatistics>(services_, settings_.openfeintEnabled);

  group_->insert(scene_->group());
  // Read before the panel is built: building its counter writes 0 into the inventory.
  const int teleports = services_.petShopState().getConsumableCount("teleports");
  topPanel_ = std::make_unique<TopPanel>(dogRecord_.lifes, teleports, this, services_);
  group_->insert(topPanel_->group());
  group_->insert(touchLayer_->group());

  // Connected once scene_ and statistics_ exist, because these callbacks use them.
  track_->onTrackObjectLoaded = [this](const std::shared_ptr<TrackObject>& o) { scene_->onTrackObjectLoaded(o); };
  track_->displayDistanceMark = [this](double x, double y, double label) {
    scene_->displayDistanceMark(x, y, label);
  };
  dog_->onDogDied = [this] { scene_->onDogDied(); };
  dog_->onDogJump = [this](double height, double length) { onDogJump(height, length); };

  gameOverCount_ = 0;
  if (settings_.generateRandomTrack) {
    enterTutorial();
  } else {
    track_->setTrackMode(TrackMode::CUSTOM);
  }
}

GameEngine::~GameEngine() { cleanUp(); }

double GameEngine::score() const { return runScore(track_->getMeasuredDistance()); }

void GameEngine::enterTutorial() {
  track_->setTrackMode(TrackMode::FLAT);
  scene_->setTutorialEnabled(true);
  tutorialListener_ = std::make_unique<TutorialListener>(*this);
  tutorialLayer_ = std::make_unique<UserInputController>(*tutorialListener_);
  group_->insert(tutorialLayer_->group());
  // Inserted a second time to bring the play layer back in front of the tutorial layer.
  group_->insert(touchLayer_->group());
  topPanel_->hide();
}

void GameEngine::endTutorial() {
  // A null layer means the tutorial is over, so further touches change nothing.
  if (!tutorialLayer_) return;
  scene_->setTutorialEnabled(false);
  Session::setTutorialComplete(true);
  track_->setTrackMode(TrackMode::RANDOM_GENERATED);
  // Inside the layer's own touch handling: detached now, destroyed later.
  tutorialLayer_->group()->removeSelf();
  // The move makes inTutorial() false at once, while the object lives on until the next frameStep
  // releases it.
  retiredTutorialLayer_ = std::move(tutorialLayer_);
  // Distance and play time count from here, so the tutorial stretch adds nothing to the score.
  track_->startMeasuringDistance();
  playClock_.start();
  topPanel_->animateIn();
  touchLayer_->cancelFlickTracking();
}

void GameEngine::start() {
  if (cleanedUp_) return;
  // Restarting the frame time here keeps the length of a pause out of the next step.
  lastFrame_ = platform::current().clock().now();
  if (playClock_.isPaused()) playClock_.start();
  // A second start must not add a second listener, which would step the game twice per frame.
  if (!frame_.active()) {
    frame_ = platform::current().runtime().addFrameListener([this](const platform::FrameEvent&) { frameStep(); });
  }
  dog_->play();
  paused_ = false;
}

void GameEngine::pause() {
  playClock_.pause();
  frame_.cancel();
  dog_->pause();
  statistics_->updateShopWithStars();
  paused_ = true;
}

void GameEngine::creditStars() { statistics_->updateShopWithStars(); }

void GameEngine::cleanUp() {
  if (cleanedUp_) return;
  // Set before the parts are torn down, so a repeated call returns and late callbacks leave the
  // engine alone. The destructor comes through here too.
  cleanedUp_ = true;
  topPanel_->cleanUp();
  frame_.cancel();
  gameOverTimer_.cancel();
  dog_->destroy();
  scene_->destroy();
  track_->destroy();
  retiredTutorialLayer_.reset();
}

void GameEngine::refreshScene() {
  // With no scroll the scene is redrawn where it stands.
  scene_->trackdX = 0;
  scene_->update();
}

void GameEngine::frameStep() {
  const auto self = shared_from_this();  // a hit or the banner may reach the owner
  retiredTutorialLayer_.reset();
  const double now = platform::current().clock().now();
  // The first term follows the frame's length, the second grows with play time and speeds the run
  // up. With a delay of 1, a multiplier of 0.0001 and a clean time of 10000, a normal frame gives
  // 1 + 1 = 2. A frame of one second counts as 50 ms, making the first term 3.
  const double step = std::min(now - lastFrame_, kLongestFrame) / kFramePeriod * initialTimeDelay_ +
                      std::sqrt(playClock_.getCleanTime() * timeDelayMultiplier_);
  lastFrame_ = now;
  dog_->update(step);
  const double dx = track_->update(step);
  // The track's shift is applied with its sign turned: a dx of -5 carries the boxes 5 forward
  // along the track.
  dog_->moveX(-dx);

  touched_ = false;
  auto next = track_->getObjectQueue().iterator();
  while (auto object = next()) {
    // Keeps the object alive through both tests and tells onCollision which star to remove.
    currentObject_ = std::move(*object);
    TrackObject& o = *currentObject_;
    // Feet go first: a landing lifts both boxes through run, so the body is tested at its
    // corrected height. In the other order a deep landing could count as a hit.
    detector_->detect(*dog_, dog_->boundsRect, ColliderType::BOUNDS_COLLIDER, o, o.collisionRect, o.type,
                      dog_->movementVectorX.value_or(0), dog_->movementVectorY);
    detector_->detect(*dog_, dog_->collisionRect, ColliderType::BODY_COLLIDER, o, o.collisionRect, o.type,
                      dog_->movementVectorX.value_or(0), dog_->movementVectorY);
  }
  currentObject_.reset();
  // Moving down without any contact means the dog has left the ground or passed the top of its
  // jump. On a platform gravity pulls the feet slightly into it each step, which renews the
  // contact and keeps the dog running.
  if (!touched_ && dog_->movementVectorY < 0) dog_->jumpDown();

  scene_->trackdX = dx;
  scene_->update();
  const double shown = score();
  topPanel_->getScorePanel().setScore(shown);
  // With an interval of 50 the first ring comes just past 50, the next past 100; at most one per
  // frame.
  if (nextCheckpoint_ < track_->getMeasuredDistance()) {
    services_.playSound("checkpoint");
    nextCheckpoint_ += settings_.game.distance_mark_interval;
    scene_->passCheckpoint();
  }
  services_.checkScoreLocally(shown);
}

void GameEngine::onCollision(const CollisionRecord& record) {
  touched_ = true;
  // A hit pauses the run in the middle of the object loop; the objects still to be tested must not
  // cost another life.
  if (paused_) return;
  // For the body everything but a star is a hit, platforms included.
  if (record.colliderType == ColliderType::BODY_COLLIDER) {
    if (record.collidedType == types_.STAR) {
      services_.star();
      if (currentObject_) track_->removeObject(currentObject_);
      statistics_->addStar();
    } else {
      hit();
    }
    return;
  }
  // A side contact lands the dog only while it moves down; other platform contacts always do. The
  // feet go to the upper edge: y 100 and height 20 give 120.
  if (record.collidedType == types_.PLATFORM && (!record.side.value_or(false) || dog_->movementVectorY < 0)) {
    dog_->run(record.collidedRect.y + record.collidedRect.height);
  }
}

void GameEngine::onDogJump(double height, double length) {
  statistics_->addGameJumpHeight(height);
  statistics_->checkLongestJumpLength(length);
  services_.checkJumpLengthLocally(length);
}

void GameEngine::restartAfterCover(int flatChunks, bool restoreMusic) {
  // Runs while the screen is covered. Dog, scene and track are put in order before start lets
  // frames run again.
  dog_->reset();
  scene_->resetDog();
  track_->regenerate(flatChunks);
  start();
  // start resumes only a clock that reports itself paused; this call does not depend on how the
  // clock was left.
  playClock_.start();
  // die fades the theme to 0, so it is brought back after a death; a teleport leaves the music
  // playing.
  if (restoreMusic) services_.fadeTheme(300, settings_.inGameVolume);
}

void GameEngine::hit() {
  // The last heart ends the run instead of restarting it.
  if (topPanel_->getLifeCounter().getLifeCount() <= 1) {
    gameOver();
    return;
  }
  topPanel_->getLifeCounter().decrementWithAnimation();
  dog_->die();
  playClock_.pause();
  pause();
  std::weak_ptr<GameEngine> weak = weak_from_this();
  scene_->fadeOutAndIn(
      [weak] {
        if (const auto engine = weak.lock(); engine && !engine->cleanedUp_) engine->restartAfterCover(4, true);
      },
      nullptr);
}

void GameEngine::gameOver() {
  // Raised first, because finishRun takes the price from it and ressurect uses it to tell one game
  // over from the next.
  ++gameOverCount_;
  dog_->die();
  playClock_.stop();
  pause();
  topPanel_->getLifeCounter().decrementWithAnimation();
  std::weak_ptr<GameEngine> weak = weak_from_this();
  // Waits as long as the dog's death animation, so the result follows the fall.
  gameOverTimer_ = platform::current().timers().performWithDelay(settings_.game.die_animation_time,
                                                                 [weak](const platform::TimerEvent&) {
                                                                   const auto engine = weak.lock();
                                                                   if (engine && !engine->cleanedUp_) {
                                                                     engine->finishRun();
                                                                   }
                                                                 });
}

void GameEngine::finishRun() {
  const double finalScore = score();
  const int price = resurrectionPrice(gameOverCount_);
  statistics_->checkBestScore(finalScore);
  statistics_->addTotalScore(finalScore);
  statistics_->addTotalGameplayTime(playClock_.getCleanTime());
  statistics_->updateSession();
  statistics_->updateGameNetwork();
  // Comes last, when the statistics already include this result.
  onGameFinished(finalScore, price);
}

void GameEngine::ressurect() {
  if (cleanedUp_) return;
  // Bought after game over 1, the heart is withheld if the count has reached 2 by the end of the
  // fade.
  const int gameOversAtRequest = gameOverCount_;
  std::weak_ptr<GameEngine> weak = weak_from_this();
  scene_->fadeOutAndIn(
      [weak] {
        if (const auto engine = weak.lock(); engine && !engine->cleanedUp_) engine->restartAfterCover(4, true);
      },
      [weak, gameOversAtRequest] {
        // The heart comes back only when the fade has ended, and only for the game over it was bought for.
        const auto engine = weak.lock();
        if (!engine || engine->cleanedUp_ || engine->gameOverCount_ != gameOversAtRequest) return;
        engine->topPanel_->getLifeCounter().incrementWithAnimation();
      });
}

void GameEngine::onTouchDown(const platform::TouchEvent&) {
  if (!paused_) dog_->jumpUp();
}

void GameEngine::onTouchUp(const platform::TouchEvent&) {
  // A paused dog may be in its death fall, and stopJumpingUp would turn that state into a released
  // jump.
  if (!paused_) dog_->stopJumpingUp();
}

void GameEngine::onFlick(const platform::TouchEvent&) {
  if (paused_ || topPanel_->getTeleportCounter().getTeleports() <= 0) return;
  // The teleport is spent before the flash; the run then resumes on 2 flat chunks instead of the 4
  // after a death.
  topPanel_->getTeleportCounter().decrement();
  services_.playSound("teleport");
  playClock_.pause();
  pause();
  std::weak_ptr<GameEngine> weak = weak_from_this();
  scene_->flash(
      [weak] {
        if (const auto engine = weak.lock(); engine && !engine->cleanedUp_) engine->restartAfterCover(2, false);
      },
      nullptr);
}

}  // namespace game
