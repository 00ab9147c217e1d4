/*
 * Moves two boxes, feet and body, through jumps and landings while the sprite shows the matching
 * sequence. update integrates the vertical motion, the owner reports ground contact through run,
 * and run closes the jump and starts a buffered one. State changes go through setState, except the
 * release of a jump, which must not restart the picture. Death moves just the sprite group, so the
 * boxes stay where they were until reset puts the dog back on its starting height.
 */
#include "game/Dog.hpp"

#include <algorithm>

#include "core/Setup.hpp"
#include "game/RunServices.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_set.hpp"
#include "platform/timers.hpp"
#include "platform/transitions.hpp"
#include "utils/SheetLoader.hpp"

namespace game {

namespace {

const char* sequenceOf(DogState state) {
  switch (state) {
    case DogState::DOG_RUNNING:
      return "running";
    case DogState::DOG_JUMPING_UP:
    case DogState::DOG_JUMP_RELEASED:
      return "jumpingUp";
    case DogState::DOG_JUMPING_DOWN:
      return "jumpingDown";
    case DogState::DOG_STANDING:
      return "standing";
    case DogState::DOG_FALLING:
      return "falling";
  }
  return "running";
}

// Picture coordinates (y down from the sprite's reference) to track coordinates (y up).
Rectangle turnedOver(const Rectangle& r, double initialHeight) {
  // The lower edge in the picture becomes y: with an initial height of 100, a box at y 20 and 30
  // high gets 100 - 50 = 50.
  return {r.x, initialHeight - (r.y + r.height), r.width, r.height};
}

}  // namespace

Dog::Dog(const DogAttributes& record, RunServices& services, const Setup& settings)
    : record_(record),
      services_(services),
      gravity_(settings.game.gravity_acc_y),
      ratio_(settings.game.position_to_distance_ratio),
      dieTime_(settings.game.die_animation_time),
      initialHeight_(settings.game.dog_initial_height),
      contentWidth_(platform::current().options().display.contentWidth),
      animationFactor_(record.fpsModifier * settings.game.fps / 1000) {
  services_.loadDogSpecificSounds(record_);
  boundsRect = turnedOver(record_.boundsRect, initialHeight_);
  collisionRect = turnedOver(record_.collisionRect, initialHeight_);
  // Fixed distance between the boxes' lower edges; run needs it to put the body back in place
  // after setting the feet.
  bodyOffset_ = collisionRect.y - boundsRect.y;

  graphics = platform::Group::create();
  spriteGroup_ = platform::Group::create();
  // Shifts the picture so that the lower left corner of the body box falls on the origin of
  // `graphics`. reset returns to these two values after a death.
  spriteGroupX_ = -record_.collisionRect.x;
  spriteGroupY_ = -(record_.collisionRect.y + record_.collisionRect.height);
  spriteGroup_->setX(spriteGroupX_);
  spriteGroup_->setY(spriteGroupY_);
  graphics->insert(spriteGroup_);

  sheet_ = SheetLoader::loadScaledSpriteSheet(record_.animationSpriteSheetRoot, record_.animationSpriteSheet,
                                              record_.animationSpriteSheetSuffix);
  auto set = platform::SpriteSet::create(sheet_, 1, sheet_->frameCount());
  for (const std::string& name : DogAttributes::sequenceNames()) {
    const AnimationSequence& s = record_.sequences.at(name);
    set->addSequence(name, s.startFrame, s.frameCount, s.time, name == "running" ? 0 : 1);
  }
  sprite_ = platform::Sprite::create(set);
  spriteGroup_->insert(sprite_);
  const double scale = SheetLoader::getScale().first;
  sprite_->setXScale(scale);
  sprite_->setYScale(scale);
  sprite_->prepare("running");
  if (settings.outline) {
    auto outline = [&](const Rectangle& r, platform::Color c) {
      auto shape = platform::Rect::create(r.x, r.y, r.width, r.height);
      shape->setFillColor({0, 0, 0, 0});
      shape->setStrokeColor(c);
      shape->setStrokeWidth(1);
      spriteGroup_->insert(shape);
    };
    outline(record_.collisionRect, {1, 0, 0, 1});
    outline(record_.boundsRect, {0, 0, 1, 1});
  }
  // A zero step moves nothing, but sets the sprite's time scale to 0 until game time runs.
  update(0);
}

Dog::~Dog() { destroy(); }

bool Dog::inAir() const {
  return state_ == DogState::DOG_JUMPING_UP || state_ == DogState::DOG_JUMP_RELEASED ||
         state_ == DogState::DOG_JUMPING_DOWN || state_ == DogState::DOG_FALLING;
}

void Dog::setState(DogState state, int frame, bool playing) {
  state_ = state;
  if (!sprite_) return;
  sprite_->prepare(sequenceOf(state));
  // Clamped because a frame kept from one sequence may exceed the length of another.
  sprite_->setCurrentFrame(std::clamp(frame, 1, sprite_->frameCount()));
  if (playing) sprite_->play();
}

void Dog::update(double step) {
  // Speed 10, gravity -2 and step 1 give a rise of 9, and the speed then drops to 8.
  const double dy = speedY_ * step + 0.5 * gravity_ * step * step;
  boundsRect.y += dy;
  collisionRect.y += dy;
  // While the jump is held, jumpAccY takes the place of gravity in the speed. Once the rise from
  // the take-off point exceeds jumpMaxHeight the boost ends: that step leaves the speed alone, and
  // the next one applies gravity.
  if (state_ != DogState::DOG_JUMPING_UP) {
    speedY_ += gravity_ * step;
  } else if (boundsRect.y - jumpStartY_ > record_.jumpMaxHeight) {
    stopJumpingUp();
  } else {
    speedY_ += record_.jumpAccY * step;
  }
  highestY_ = std::max(highestY_, boundsRect.y);
  movementVectorY = dy;
  if (sprite_) sprite_->setTimeScale(std::max(0.0, step * animationFactor_));
}

void Dog::moveX(double dx) {
  boundsRect.x += dx;
  collisionRect.x += dx;
  movementVectorX = dx;
}

// Called again on each contact while running, so the sequence restart and the jump report are tied
// to the change of state. The buffered jump comes last: jumpUp would only buffer it again while
// the state still counts as in the air.
void Dog::run(double y) {
  boundsRect.y = y;
  collisionRect.y = y + bodyOffset_;
  speedY_ = 0;
  if (state_ != DogState::DOG_RUNNING) {
    setState(DogState::DOG_RUNNING, 1, true);
    onDogJump((highestY_ - jumpStartY_) * ratio_, (boundsRect.x - jumpStartX_) * ratio_);
  }
  if (jumpBuffered_) jumpUp();
}

void Dog::jumpUp() {
  // A press in the air is remembered and carried out by run on landing.
  if (inAir()) {
    jumpBuffered_ = true;
    return;
  }
  services_.bark();
  jumpBuffered_ = false;
  speedY_ = record_.jumpInitialVelocityY;
  setState(DogState::DOG_JUMPING_UP, 1, true);
  jumpStartX_ = boundsRect.x;
  jumpStartY_ = boundsRect.y;
  highestY_ = jumpStartY_;
}

void Dog::stopJumpingUp() {
  // Cleared ahead of the early return, so letting go before landing also withdraws a buffered
  // jump.
  jumpBuffered_ = false;
  if (state_ == DogState::DOG_JUMP_RELEASED || state_ == DogState::DOG_JUMPING_DOWN ||
      state_ == DogState::DOG_RUNNING) {
    return;
  }
  // Set directly, since the released state shares the "jumpingUp" sequence and setState would
  // start it over.
  state_ = DogState::DOG_JUMP_RELEASED;
}

void Dog::jumpDown() {
  if (state_ == DogState::DOG_JUMPING_DOWN) return;
  // Running off an edge has no take-off, so the jump's start is recorded here for the report in
  // run.
  if (!inAir()) {
    jumpStartX_ = boundsRect.x;
    jumpStartY_ = boundsRect.y;
    highestY_ = boundsRect.y;
  }
  setState(DogState::DOG_JUMPING_DOWN, 1, true);
}

void Dog::die() {
  jumpBuffered_ = false;
  speedY_ = 0;
  setState(DogState::DOG_FALLING, 1, false);
  deathRise_.cancel();
  deathDrift_.cancel();
  deathSound_.cancel();
  services_.fadeTheme(0, 0);
  services_.playDeath();
  platform::Transitions& transitions = platform::current().transitions();
  platform::TransitionParams rise;
  rise.time = dieTime_ / 2;
  rise.ease = platform::ease::outQuad;
  // The first half of dieTime_ rises, the second drops: with 1000, 500 up and 500 down, while the
  // sideways drift takes all 1000. onDogDied therefore fires at the top, not at the end. The drop
  // reuses deathRise_, so one cancel covers both halves.
  rise.onComplete = [this] {
    onDogDied();
    deathSound_ = platform::current().timers().performWithDelay(
        200, [this](const platform::TimerEvent&) { services_.playSound("jump"); });
    platform::TransitionParams drop;
    drop.time = dieTime_ / 2;
    drop.ease = platform::ease::inQuad;
    deathRise_ = platform::current().transitions().to(spriteGroup_, {{platform::Property::Y, 400}}, drop);
  };
  deathRise_ = transitions.to(spriteGroup_, {{platform::Property::Y, -150}}, rise);
  platform::TransitionParams drift;
  drift.time = dieTime_;
  drift.ease = platform::ease::inQuad;
  deathDrift_ = transitions.to(spriteGroup_, {{platform::Property::X, contentWidth_ / 3}}, drift);
}

void Dog::reset() {
  jumpBuffered_ = false;
  deathRise_.cancel();
  deathDrift_.cancel();
  spriteGroup_->setX(spriteGroupX_);
  spriteGroup_->setY(spriteGroupY_);
  // run reports a jump when it leaves the falling state; moving the start here makes its length 0.
  jumpStartX_ = boundsRect.x;
  run(initialHeight_);
}

void Dog::pause() {
  if (!sprite_) return;
  keptFrame_ = sprite_->currentFrame();
  sprite_->pause();
}

void Dog::play() { setState(state_, keptFrame_, true); }

void Dog::stop() { setState(DogState::DOG_STANDING, 1, false); }

// The rise's completion and the sound timer capture `this`, so they must be cancelled before the
// dog goes.
void Dog::destroy() {
  deathRise_.cancel();
  deathDrift_.cancel();
  deathSound_.cancel();
  if (sheet_) sheet_->dispose();
}

}  // namespace game
