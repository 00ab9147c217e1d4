#pragma once
// The running dog of one run: its feet and body boxes in track coordinates (y up, y the lower edge), its
// vertical jump physics on the game-time step, its motion states with their sprite sequences, the hold boost,
// the buffered jump, the landing report and the death animation. The track scrolls under it; its picture stays.
#include <functional>
#include <memory>
#include <optional>

#include "game/DogAttributes.hpp"
#include "platform/handle.hpp"
#include "utils/geom/Rectangle.hpp"

namespace platform {
class Group;
class Sprite;
class SpriteSheet;
}  // namespace platform

namespace game {

class RunServices;
struct Setup;

enum class DogState {
  DOG_RUNNING = 1,
  DOG_JUMPING_UP,
  DOG_JUMP_RELEASED,
  DOG_JUMPING_DOWN,
  DOG_STANDING,
  DOG_FALLING
};

class Dog final {
 public:
  Dog(const DogAttributes& record, RunServices& services, const Setup& settings);
  ~Dog();
  Dog(const Dog&) = delete;
  Dog& operator=(const Dog&) = delete;

  // The picture group: it holds the sprite group, which holds the sprite.
  std::shared_ptr<platform::Group> graphics;
  Rectangle boundsRect;     // feet: lands on platforms
  Rectangle collisionRect;  // body: collects stars, takes hits
  std::optional<double> movementVectorX;
  double movementVectorY = 0;
  std::function<void()> onDogDied = [] {};
  // On every change to running: height and length in metres.
  std::function<void(double height, double length)> onDogJump = [](double, double) {};

  // Vertical motion for one game-time step.
  void update(double step);
  void moveX(double dx);
  // Lands with the feet at y.
  void run(double y);
  void jumpUp();
  void stopJumpingUp();
  void jumpDown();
  void die();
  void reset();
  void pause();
  void play();
  void stop();
  // Frees the sheet and cancels the death animation and its sound timer.
  void destroy();

  [[nodiscard]] DogState state() const { return state_; }
  [[nodiscard]] const platform::Sprite& sprite() const { return *sprite_; }

 private:
  void setState(DogState state, int frame, bool playing);
  [[nodiscard]] bool inAir() const;

  DogAttributes record_;
  RunServices& services_;
  double gravity_;
  double ratio_;
  double dieTime_;
  double initialHeight_;
  double contentWidth_;
  DogState state_ = DogState::DOG_RUNNING;
  double speedY_ = 0;
  double jumpStartX_ = 0, jumpStartY_ = 0, highestY_ = 0;
  bool jumpBuffered_ = false;
  double bodyOffset_ = 0;
  int keptFrame_ = 1;
  double animationFactor_;
  double spriteGroupX_ = 0, spriteGroupY_ = 0;
  std::shared_ptr<platform::Group> spriteGroup_;
  std::shared_ptr<platform::SpriteSheet> sheet_;
  std::shared_ptr<platform::Sprite> sprite_;
  platform::Handle deathRise_, deathDrift_, deathSound_;
};

}  // namespace game
