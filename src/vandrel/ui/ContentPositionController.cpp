/*
 * Moves a content object by three routes: drag steps set its position directly, the frame step
 * integrates a decelerating glide, and transitions carry it to a stop point or back into the view.
 * The calls for one touch are stopScrolling, scrollByDelta for the moves, then scrollByVelocity on
 * release. The edge states tie the routes together: the frame step starts a bounce when an enabled
 * axis leaves Inside, and the bounce's completion puts the state back. Positions fall as the
 * content scrolls on, from the view's start to its end minus the content's length.
 */
#include "vandrel/ui/ContentPositionController.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ease.hpp"
#include "platform/platform.hpp"
#include "platform/transitions.hpp"
#include "vandrel/ui/PlatformInput.hpp"

namespace vandrel::ui {

namespace {

// Halves round up.
double whole(double v) { return std::floor(v + 0.5); }

}  // namespace

std::shared_ptr<ContentPositionController> ContentPositionController::create(
    std::shared_ptr<platform::DisplayObject> content, Rect view, bool horizontal, bool vertical) {
  auto c = std::make_shared<ContentPositionController>(Token{}, std::move(content), view, horizontal, vertical);
  // shared_from_this needs an owning shared_ptr, which does not exist yet inside the constructor,
  // so the frame listener is added here.
  c->start();
  return c;
}

ContentPositionController::ContentPositionController(Token, std::shared_ptr<platform::DisplayObject> content,
                                                     Rect view, bool horizontal, bool vertical)
    : content_(std::move(content)), view_(view), horizontal_(horizontal), vertical_(vertical) {
  content_->setX(whole(view_.x));
  content_->setY(whole(view_.y));
}

ContentPositionController::~ContentPositionController() { destroy(); }

void ContentPositionController::start() {
  lastFrameTime_ = input::now();
  // The listener holds a weak reference: a strong one would keep the controller alive, and the
  // destructor that cancels the listener would not run.
  std::weak_ptr<ContentPositionController> weak = shared_from_this();
  frameListener_ = input::addFrameListener([weak] {
    if (auto self = weak.lock()) self->frame();
  });
}

void ContentPositionController::destroy() {
  destroyed_ = true;
  frameListener_.cancel();
  xTransition_.cancel();
  yTransition_.cancel();
}

void ContentPositionController::registerStopPointSelectedCallback(std::function<void(double)> callback) {
  stopPointSelected_ = std::move(callback);
}

void ContentPositionController::registerContentMoveFinishedCallback(std::function<void()> callback) {
  moveFinished_ = std::move(callback);
}

double ContentPositionController::contentWidth() const { return scrollableWidth_.value_or(content_->width()); }
double ContentPositionController::contentHeight() const { return scrollableHeight_.value_or(content_->height()); }

// View 0 to 100, content 300 long: x 5 is Right, -200 is Inside, -205 is Left, as the content then
// ends at 95. Content shorter than the view is never Inside.
void ContentPositionController::updateXState() {
  const double x = content_->x();
  if (x > view_.x) {
    xState_ = EdgeState::Right;
  } else if (x + contentWidth() < view_.x + view_.width) {
    xState_ = EdgeState::Left;
  } else {
    xState_ = EdgeState::Inside;
  }
}

void ContentPositionController::updateYState() {
  const double y = content_->y();
  if (y > view_.y) {
    yState_ = EdgeState::Bottom;
  } else if (y + contentHeight() < view_.y + view_.height) {
    yState_ = EdgeState::Top;
  } else {
    yState_ = EdgeState::Inside;
  }
}

// The states are taken before the move, so the step that crosses an edge keeps its full size and
// the next is halved: from -4 with the edge at 0, two steps of 10 lead to 6, then 11. A glide is
// not ended here; stopScrolling does that.
void ContentPositionController::scrollByDelta(double dx, double dy, bool) {
  xTransition_.cancel();
  yTransition_.cancel();
  updateXState();
  updateYState();
  if (horizontal_)
    dragX_ = dragTo(*content_, platform::Property::X, dragX_, xState_ == EdgeState::Inside ? dx : dx / 2);
  if (vertical_)
    dragY_ = dragTo(*content_, platform::Property::Y, dragY_, yState_ == EdgeState::Inside ? dy : dy / 2);
}

double ContentPositionController::dragTo(platform::DisplayObject& content, platform::Property axis, double exact,
                                         double move) {
  // The position shown is the exact one rounded; anything else moved the content since, and the drag goes on
  // from where it stands.
  const double shown = content.get(axis);
  // Three steps of 0.4 from 10 give 10.4, 10.8 and 11.2, shown as 10, 11 and 11; adding to the
  // shown value would stay at 10.
  if (whole(exact) != shown) exact = shown;
  exact += move;
  content.set(axis, whole(exact));
  return exact;
}

void ContentPositionController::stopScrolling() {
  xTransition_.cancel();
  yTransition_.cancel();
  // A new touch drags from where the content stands.
  dragX_ = content_->x();
  dragY_ = content_->y();
  direction_.reset();
  snapping_ = false;
}

platform::Handle ContentPositionController::transitionTo(platform::Property property, double target, double timeMs,
                                                         double (*ease)(double, double, double, double),
                                                         std::function<void()> done) {
  platform::TransitionParams params;
  params.time = timeMs;
  params.ease = ease;
  std::weak_ptr<ContentPositionController> weak = shared_from_this();
  // The lock keeps the controller alive while done runs, so the callers' lambdas may hold a plain
  // pointer to it.
  params.onComplete = [weak, done = std::move(done)] {
    if (auto self = weak.lock()) done();
  };
  return platform::current().transitions().to(content_, {{property, target}}, std::move(params));
}

void ContentPositionController::scrollByVelocity(double vx, double vy, bool) {
  xTransition_.cancel();
  yTransition_.cancel();
  Vector2 velocity{horizontal_ ? vx : 0, vertical_ ? vy : 0};
  motionTime_ = 0;
  // Content released beyond an edge counts as Inside again, so that a following frame notices the
  // crossing and starts the bounce.
  xState_ = EdgeState::Inside;
  yState_ = EdgeState::Inside;
  initialSpeed_ = velocity.length();
  speed_ = initialSpeed_;
  Vector2 direction = velocity;
  if (initialSpeed_ > 0) {
    direction.normalize();
  } else {
    direction = Vector2{0, 0};
  }
  direction_ = direction;
  // A fresh release: the steering of an earlier one is over (its transition was cancelled above).
  snapping_ = false;
  targetStopPoint_ = chooseStopPoint(direction);
  if (!targetStopPoint_) return;
  snapping_ = true;
  const double target = *targetStopPoint_;
  // The time a constant deceleration takes to stop: 1200 units/s gives 600 ms, 400 gives 200 and
  // is raised to 300.
  const double time = std::max(minAnimationTime, initialSpeed_ / deceleration * 1000);
  auto* self = this;
  platform::Handle& slot = horizontal_ ? xTransition_ : yTransition_;
  slot = transitionTo(horizontal_ ? platform::Property::X : platform::Property::Y, target, time,
                      platform::ease::outQuad, [self, target] {
                        if (auto cb = self->stopPointSelected_) cb(target);
                      });
}

// A free glide covers v²/2a, so 1200 units/s gives 360. With points 0, -300, -600, -900, a release
// at -100 towards the negative side projects to -460 and gets -300, the last point before that
// rest, though -600 is nearer. On nullopt the content glides freely.
std::optional<double> ContentPositionController::chooseStopPoint(const Vector2& direction) const {
  if (!hasStopPoints() || (horizontal_ && vertical_)) return std::nullopt;
  const double projection = initialSpeed_ * initialSpeed_ / (2 * deceleration);
  const double position = horizontal_ ? content_->x() : content_->y();
  const double component = horizontal_ ? direction.x : direction.y;
  if (initialSpeed_ < snapSpeedThreshold) return nearestSearch(*stopPoints_, position);
  if (component >= 0) return upwardSearch(reversedStopPoints_, position + projection);
  return downwardSearch(*stopPoints_, position - projection);
}

// Returns the last point not below t. A t above the list gives the first point; a t at or below
// the last one gives nullopt.
std::optional<double> ContentPositionController::downwardSearch(const std::vector<double>& descending, double t) {
  if (descending.empty()) return std::nullopt;
  double previous = descending.front();
  for (double p : descending) {
    if (p < t) return previous;
    previous = p;
  }
  return std::nullopt;
}

// The mirror image on the ascending list: -900, -600, -300, 0 with t -460 gives -600.
std::optional<double> ContentPositionController::upwardSearch(const std::vector<double>& ascending, double t) {
  if (ascending.empty()) return std::nullopt;
  double previous = ascending.front();
  for (double p : ascending) {
    if (p > t) return previous;
    previous = p;
  }
  return std::nullopt;
}

std::optional<double> ContentPositionController::nearestSearch(const std::vector<double>& descending, double t) {
  if (descending.empty()) return std::nullopt;
  double previous = descending.front();
  for (double p : descending) {
    // A tie goes to the higher point: between 0 and -300, t -150 gives 0.
    if (p < t) return std::abs(p - t) < std::abs(previous - t) ? p : previous;
    previous = p;
  }
  return std::nullopt;
}

// The points must come in descending order, as 0, -300, -600: nothing sorts them, the searches
// stop at the first point past t, and the bounces take the front as the start and the back as the
// far end.
void ContentPositionController::setScrollStopPoints(std::optional<std::vector<double>> points) {
  stopPoints_ = std::move(points);
  reversedStopPoints_.clear();
  if (!stopPoints_) return;
  reversedStopPoints_.assign(stopPoints_->rbegin(), stopPoints_->rend());
  scrollByVelocity(0, 0);
}

void ContentPositionController::scrollToStopPoint(double point, bool animated) {
  stopScrolling();
  if (!hasStopPoints() || (horizontal_ && vertical_)) return;
  if (!horizontal_ && !vertical_) return;
  const platform::Property property = horizontal_ ? platform::Property::X : platform::Property::Y;
  if (!animated) {
    content_->set(property, whole(point));
    if (auto cb = stopPointSelected_) cb(point);
    return;
  }
  // The distance's magnitude: a point above the position would otherwise give the root of a negative number.
  const double distance = std::abs(content_->get(property) - point);
  // From rest, a distance d takes sqrt(2d/a): 400 units give about 632 ms; below 90 units the
  // minimum of 300 ms holds.
  const double time = std::max(minAnimationTime, std::sqrt(2 * distance / deceleration) * 1000);
  snapping_ = true;
  auto* self = this;
  platform::Handle& slot = horizontal_ ? xTransition_ : yTransition_;
  slot = transitionTo(property, point, time, platform::ease::outQuad, [self, point] {
    if (auto cb = self->stopPointSelected_) cb(point);
  });
}

void ContentPositionController::moveFinished() {
  if (auto cb = moveFinished_) cb();
}

void ContentPositionController::frame() {
  auto keepAlive = shared_from_this();  // callbacks may drop the last reference
  const double now = input::now();
  const double dt = (now - lastFrameTime_) / 1000;
  lastFrameTime_ = now;

  if (direction_ && !snapping_) {
    speed_ = initialSpeed_ - deceleration * motionTime_;
    if (speed_ <= 0) {
      direction_.reset();
      moveFinished();
      // The callback may have called destroy or started a new scroll, so the edge check waits for
      // the next frame.
      return;
    }
    motionTime_ += dt;
    if (xState_ == EdgeState::Inside) content_->setX(whole(content_->x() + direction_->x * speed_ * dt));
    if (yState_ == EdgeState::Inside) content_->setY(whole(content_->y() + direction_->y * speed_ * dt));
  }

  // A bounce starts once, on leaving Inside; while it runs the state stays outside, so later
  // frames do not restart it.
  if (xState_ == EdgeState::Inside) {
    updateXState();
    if (xState_ != EdgeState::Inside && horizontal_) bounceX();
  }
  if (yState_ == EdgeState::Inside) {
    updateYState();
    if (yState_ != EdgeState::Inside && vertical_) bounceY();
  }
}

void ContentPositionController::bounceX() {
  xTransition_.cancel();
  const double length = contentWidth();
  double target;
  // Content shorter than the view goes back to its start from either side.
  if (length < view_.width || xState_ == EdgeState::Right) {
    target = hasStopPoints() ? stopPoints_->front() : view_.x;
  } else {
    target = hasStopPoints() ? stopPoints_->back() : view_.x + view_.width - length;
  }
  if (direction_) {
    direction_->x = 0;
    // With no motion left on the other axis the glide is over; the bounce's completion then
    // reports the finish in place of the frame step.
    if (direction_->y == 0) direction_.reset();
  }
  auto* self = this;
  xTransition_ = transitionTo(platform::Property::X, target, bounceTime, platform::ease::outExpo, [self] {
    if (auto cb = self->stopPointSelected_) cb(self->content_->x());
    // The callback may have called destroy; nothing more may be reported then.
    if (self->destroyed_) return;
    self->xState_ = EdgeState::Inside;
    self->xTransition_.release();
    // When both axes spring back, the first to end leaves the report to the other.
    if (!self->yTransition_.active()) self->moveFinished();
  });
}

// As bounceX, with Bottom for Right and Top for Left; the stop points, when set, serve this axis
// too.
void ContentPositionController::bounceY() {
  yTransition_.cancel();
  const double length = contentHeight();
  double target;
  if (length < view_.height || yState_ == EdgeState::Bottom) {
    target = hasStopPoints() ? stopPoints_->front() : view_.y;
  } else {
    target = hasStopPoints() ? stopPoints_->back() : view_.y + view_.height - length;
  }
  if (direction_) {
    direction_->y = 0;
    if (direction_->x == 0) direction_.reset();
  }
  auto* self = this;
  yTransition_ = transitionTo(platform::Property::Y, target, bounceTime, platform::ease::outExpo, [self] {
    if (auto cb = self->stopPointSelected_) cb(self->content_->y());
    if (self->destroyed_) return;
    self->yState_ = EdgeState::Inside;
    self->yTransition_.release();
    if (!self->xTransition_.active()) self->moveFinished();
  });
}

}  // namespace vandrel::ui
