/*
 * Builds the layer tree of a run once and then moves it frame by frame. The caller sets trackdX
 * and calls update, which scrolls the track, places the dog and moves pictures that have left the
 * screen to the end of their row. Track objects and the distance mark are put into the scrolling
 * layers as they arrive, with heights turned from upward track coordinates into downward screen
 * ones. The tutorial hint runs on a chain of transitions, and each fade on an animator of its own;
 * destroy ends both.
 */
#include "game/Scene.hpp"

#include <cmath>

#include "core/Setup.hpp"
#include "game/DistanceMark.hpp"
#include "game/Dog.hpp"
#include "game/RunServices.hpp"
#include "game/SceneAnimator.hpp"
#include "game/Track.hpp"
#include "game/TrackObject.hpp"
#include "platform/platform.hpp"
#include "platform/transitions.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game {

// The order of the inserts sets the depth, from back to front: background, foreground row, back
// pictures, dog, front pictures with the decoration, dead dog, hint.
Scene::Scene(Dog& dog, Track& track, const ThemeAttributes& theme, RunServices& services, const Setup& settings)
    : dog_(dog),
      theme_(theme),
      services_(services),
      contentWidth_(platform::current().options().display.contentWidth),
      contentHeight_(platform::current().options().display.contentHeight),
      baseline_(settings.game.scene_baseline),
      parallax_(settings.game.close_city_x_to_position_ratio),
      zoneLeft_(-settings.safeBorder.width),
      zoneRight_(-settings.safeBorder.width + settings.safeZone.width),
      group_(platform::Group::create()) {
  (void)track;
  if (auto bg = services_.getImage(theme.background)) {
    bg->setReferencePoint(platform::ReferencePoint::TopCenter);
    bg->setX(contentWidth_ / 2);
    bg->setY(-settings.safeBorder.height);
    group_->insert(bg);
  }
  auto foregroundLayer = platform::Group::create();
  group_->insert(foregroundLayer);
  // The row starts at the left edge of the safe zone, and each picture begins where the one before
  // it ends.
  double x = -settings.safeBorder.width;
  for (int i = 0; i < 3; ++i) {
    auto fg = services_.getImage(theme.foreground);
    if (!fg) break;
    fg->setReferencePoint(platform::ReferencePoint::TopLeft);
    fg->setX(x);
    fg->setY(10);
    x += fg->width();
    foregroundLayer->insert(fg);
    foreground_.push_back(fg);
  }

  world_ = platform::Group::create();
  world_->setX(settings.game.initial_position_offset);
  world_->setY(-platform::current().screenBounds().yMin);
  group_->insert(world_);
  trackLayer_ = platform::Group::create();
  backLayer_ = platform::Group::create();
  trackLayer_->insert(backLayer_);
  world_->insert(trackLayer_);
  dogLayer_ = platform::Group::create();
  // This layer carries the baseline shift for the dog, so update leaves it out of the dog's y;
  // track objects have it subtracted from their own y instead.
  dogLayer_->setY(-baseline_);
  dogLayer_->insert(dog_.graphics);
  world_->insert(dogLayer_);
  frontLayer_ = platform::Group::create();
  frontPictures_ = platform::Group::create();
  frontLayer_->insert(frontPictures_);
  // The world's own offset cancels the first term, so the first decoration starts 200 left of the
  // group's origin.
  double dx = -settings.game.initial_position_offset - 200;
  for (int i = 0; i < 2; ++i) {
    auto deco = services_.getImage(theme.decoration);
    if (!deco) break;
    deco->setReferencePoint(platform::ReferencePoint::BottomLeft);
    deco->setX(dx);
    deco->setY(contentHeight_);
    dx += deco->width();
    frontLayer_->insert(deco);
    decoration_.push_back(deco);
  }
  world_->insert(frontLayer_);
  deadDogLayer_ = platform::Group::create();
  deadDogLayer_->setY(-baseline_);
  world_->insert(deadDogLayer_);
  hintLayer_ = platform::Group::create();
  group_->insert(hintLayer_);
  if (settings.outline) {
    auto outline = [&](double l, double t, double w, double h) {
      auto r = platform::Rect::create(l, t, w, h);
      r->setFillColor({0, 0, 0, 0});
      r->setStrokeColor({0, 1, 1, 1});
      r->setStrokeWidth(1);
      group_->insert(r);
    };
    outline(0, 0, contentWidth_, contentHeight_);
    outline(zoneLeft_, -settings.safeBorder.height, settings.safeZone.width, settings.safeZone.height);
  }
  hiddenMark_ = std::make_unique<DistanceMark>("", theme_, services_);
  hiddenMark_->group()->setVisible(false);
  group_->insert(hiddenMark_->group());
}

// The hint's callbacks capture this scene, so the pulse has to be cancelled before the members go.
// A fade still running gets its on-done call here, while the members are intact.
Scene::~Scene() { destroy(); }

// An object that only touches an edge of the zone counts as off screen, and so does one without
// bounds.
bool Scene::onScreenX(const platform::DisplayObject& object) const {
  // The object's reference is its left edge here; its extent runs over its width from the content x of that.
  const auto b = object.contentBounds();
  if (!b) return false;
  return b->xMax > zoneLeft_ && b->xMin < zoneRight_;
}

void Scene::update() {
  trackLayer_->setX(trackLayer_->x() + trackdX);
  // Back and front pictures sit in separate layers so that the dog fits between them; copying x
  // keeps the two halves of an object aligned.
  frontLayer_->setX(trackLayer_->x());
  // Rounds to a whole unit: with a content height of 320, a dog at 100.3 gives floor(220.2), so
  // 220.
  dog_.graphics->setY(std::floor(-dog_.collisionRect.y + contentHeight_ + 0.5));
  if (!foreground_.empty()) {
    // Only the first picture is moved by the scroll step. The others are laid against it again
    // each frame, so no gaps build up between them.
    foreground_[0]->setX(foreground_[0]->x() + parallax_ * trackdX);
    if (!onScreenX(*foreground_[0])) std::rotate(foreground_.begin(), foreground_.begin() + 1, foreground_.end());
    for (std::size_t i = 1; i < foreground_.size(); ++i) {
      foreground_[i]->setX(foreground_[i - 1]->x() + foreground_[i - 1]->width());
    }
  }
  // The decoration already scrolls with its layer, so only the picture that has left is moved:
  // with widths of 500 and pictures at 0 and 500, the first goes to 1000. The swap needs exactly
  // two, and fewer may have loaded.
  if (decoration_.size() == 2 && !onScreenX(*decoration_[0])) {
    std::swap(decoration_[0], decoration_[1]);
    decoration_[1]->setX(decoration_[0]->x() + decoration_[0]->width());
  }
  if (mark_) {
    const platform::Point origin = mark_->group()->localToContent({0, 0});
    // Only the left edge is tested, so a mark still waiting beyond the right edge stays.
    if (!(origin.x + mark_->boundsRect.x + mark_->boundsRect.width > zoneLeft_)) {
      mark_->group()->removeSelf();
      mark_.reset();
    }
  }
}

void Scene::onTrackObjectLoaded(const std::shared_ptr<TrackObject>& object) { insertTrackObject(*object); }

void Scene::insertTrackObject(const TrackObject& object) {
  const double x = object.collisionRect.x + object.offsetX;
  // With y 100, offsetY 20, content height 320 and baseline 40, the picture lands at -80 + 320 -
  // 40 = 200.
  const double y = -(object.collisionRect.y - object.offsetY) + contentHeight_ - baseline_;
  object.graphicsBack->setX(x);
  object.graphicsBack->setY(y);
  backLayer_->insert(object.graphicsBack);
  object.graphicsFront->setX(x);
  object.graphicsFront->setY(y);
  frontPictures_->insert(object.graphicsFront);
  // Inserted again after each new back picture, so that the mark is not covered by it.
  if (mark_) backLayer_->insert(mark_->group());
}

// There is one mark at a time: a new one replaces the old even if that is still visible. The
// position uses the same conversion as the track objects.
void Scene::displayDistanceMark(double x, double y, double label) {
  if (mark_) mark_->group()->removeSelf();
  mark_ = std::make_unique<DistanceMark>(vandrel::numberToText(label), theme_, services_);
  mark_->group()->setX(x);
  mark_->group()->setY(-y + contentHeight_ - baseline_);
  backLayer_->insert(mark_->group());
}

void Scene::passCheckpoint() {
  if (mark_) mark_->setActive(true);
}

// Moves the dog's picture in front of the front pictures. Both dog layers have the same baseline
// shift and neither scrolls, so the dog keeps its place on screen; resetDog moves it back.
void Scene::onDogDied() { deadDogLayer_->insert(dog_.graphics); }

void Scene::resetDog() { dogLayer_->insert(dog_.graphics); }

void Scene::setTutorialEnabled(bool on) {
  if (!on) {
    // Only the flag changes here. The running pulse sees it at its next start and then fades the
    // hint out and drops it.
    hintOn_ = false;
    return;
  }
  if (hintOn_) return;
  hintOn_ = true;
  if (!hint_) {
    hint_ = services_.getImage("graphics/gameScreen/TouchToJump.png");
    if (!hint_) return;
    hint_->setX(contentWidth_ / 2);
    hint_->setY(contentHeight_ * 0.28);
    hintLayer_->insert(hint_);
  }
  // After a quick off and on, the old chain may still be running; without the cancel, two chains
  // would change the alpha of the same hint.
  hintPulse_.cancel();
  pulse();
}

// One cycle dims the hint to 0.2 and brings it back to 1, then calls this method again. The flag
// is read only here, so a switch-off can wait for up to 350 + 350 of transition time before the
// last fade begins.
void Scene::pulse() {
  if (!hint_) return;
  platform::TransitionParams p;
  platform::Transitions& transitions = platform::current().transitions();
  if (!hintOn_) {
    p.time = 380;
    p.ease = platform::ease::inQuad;
    p.onComplete = [this] {
      if (hint_) hint_->removeSelf();
      hint_.reset();
      hintPulse_.release();
    };
    hintPulse_ = transitions.to(hint_, {{platform::Property::Alpha, 0}}, p);
    return;
  }
  p.time = 350;
  p.ease = platform::ease::inQuad;
  p.onComplete = [this] {
    platform::TransitionParams back;
    back.time = 350;
    back.ease = platform::ease::outQuad;
    back.onComplete = [this] { pulse(); };
    hintPulse_ = platform::current().transitions().to(hint_, {{platform::Property::Alpha, 1}}, back);
  };
  hintPulse_ = transitions.to(hint_, {{platform::Property::Alpha, 0.2}}, p);
}

// A fade still running is ended first, so its on-done call comes before the new cover is created.
void Scene::startFade(double inTime, double outTime, platform::Color colour, std::function<void()> onCovered,
                      std::function<void()> onDone) {
  if (animator_) {
    // Kept until its own callbacks have returned.
    const std::shared_ptr<SceneAnimator> previous = animator_;
    previous->completeFadeOutAndIn();
  }
  animator_ = std::make_shared<SceneAnimator>();
  animator_->fadeOutAndIn(group_.get(), inTime, outTime, colour, std::move(onCovered), std::move(onDone));
}

void Scene::fadeOutAndIn(std::function<void()> onCovered, std::function<void()> onDone) {
  startFade(1500, 2000, {0, 0, 0, 1}, std::move(onCovered), std::move(onDone));
}

void Scene::flash(std::function<void()> onCovered, std::function<void()> onDone) {
  // Colour parts are fractions of 1, so 230 / 255 is about 0.9: a pale blue, with shorter times
  // than the black fade.
  startFade(300, 700, {230 / 255.0f, 240 / 255.0f, 1, 1}, std::move(onCovered), std::move(onDone));
}

void Scene::displayLabel(double x, const std::string& text) {
  auto label = platform::Group::create();
  auto t = platform::Text::create(text, 0, 0, "", 40);
  t->setTextColor({200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1});
  t->setX(0);
  t->setY(0);
  // The box is half the text's size and centred on the origin: a text 100 wide gets a box from -25
  // to 25.
  auto r = platform::Rect::create(-t->width() / 4, -t->height() / 4, t->width() / 2, t->height() / 2);
  r->setFillColor({50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1});
  label->insert(r);
  label->insert(t);
  label->setReferencePoint(platform::ReferencePoint::TopLeft);
  label->setX(x);
  label->setY(250);
  // This layer scrolls with the track, so x is a track position, while the height is fixed.
  frontPictures_->insert(label);
}

void Scene::destroy() {
  if (animator_) {
    // The member is emptied before the on-done callback runs, so a nested or later call to destroy
    // finds no fade to end.
    const std::shared_ptr<SceneAnimator> animator = std::move(animator_);
    animator->completeFadeOutAndIn();
  }
  // The hint's pulse ends with its scene.
  hintPulse_.cancel();
}

}  // namespace game
