/*
 * Builds a list of line and curve segments, then walks a display object along it, one step per
 * frame event. run shares out the time among the segments and subscribes step; step compares
 * elapsed_ with the bounds of the current segment and ends in finish, which hands over to
 * complete. mark_ is the clock reading from which the next frame's time is counted, so resume
 * resets it. Segments have to be added before the first run or complete.
 */
#include "vandrel/core/action/ActionPath.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "vandrel/core/PlatformEvents.hpp"

namespace vandrel {

std::shared_ptr<ActionPath> ActionPath::create(std::shared_ptr<platform::DisplayObject> object,
                                               ActionPathParams params, const GroupPath& groupPath) {
  return registered(std::make_shared<ActionPath>(Key{}, std::move(object), params, groupPath));
}

ActionPath::ActionPath(Key, std::shared_ptr<platform::DisplayObject> object, ActionPathParams params,
                       const GroupPath& groupPath)
    : Action(groupPath),
      object_(std::move(object)),
      params_(params),
      beginX_(object_->x()),
      beginY_(object_->y()),
      beginRotation_(object_->rotation()),
      finalRotation_(object_->rotation()) {
  // Tests whether a value is present, not what it is: an explicit false stays false.
  if (!params_.rotationOn) params_.rotationOn = true;
}

double ActionPath::heading(Point2D a, Point2D b) {
  return std::round(std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi);
}

Point2D ActionPath::curvePoint(Point2D start, Point2D control, Point2D end, double u) {
  const double v = 1 - u;
  return {v * v * start.x + 2 * v * u * control.x + u * u * end.x,
          v * v * start.y + 2 * v * u * control.y + u * u * end.y};
}

Point2D ActionPath::position() const { return {object_->x(), object_->y()}; }

void ActionPath::place(Point2D p) {
  object_->setX(p.x);
  object_->setY(p.y);
}

Point2D ActionPath::pathEnd() const { return segments_.empty() ? position() : segments_.back().end; }

void ActionPath::addLine(Point2D point) {
  Segment s;
  s.type = SegmentType_Line;
  s.start = pathEnd();
  s.end = point;
  s.vector = Point2D::sub(s.start, s.end);
  s.length = std::sqrt(s.vector.x * s.vector.x + s.vector.y * s.vector.y);
  totalLength_ += s.length;
  segments_.push_back(s);
}

void ActionPath::addBezier3(Point2D control, Point2D end) {
  Segment s;
  s.type = SegmentType_Bezier;
  s.start = pathEnd();
  s.control = control;
  s.end = end;
  // A point just past the start gives the direction there; at u = 0 both points would coincide and
  // show none.
  const double h0 = heading(s.start, curvePoint(s.start, control, end, 0.001));
  if (!haveCurve_) {
    haveCurve_ = true;
    finalRotation_ = object_->rotation();
    heading_ = firstHeading_ = h0;
  }
  Point2D previous = s.start;
  double lastChordHeading = h0;
  for (int i = 1; i <= 100; ++i) {
    const Point2D p = curvePoint(s.start, control, end, i / 100.0);
    s.length += Point2D::distance(previous, p);
    if (i == 100) lastChordHeading = heading(previous, p);
    previous = p;
  }
  totalLength_ += s.length;
  // Adds the turn within this curve alone, so corners between segments do not count. From (0, 0)
  // by control (100, 0) to (100, 100), h0 is 0 and the last chord heads 90, which adds 90.
  finalRotation_ += lastChordHeading - h0;
  segments_.push_back(s);
}

void ActionPath::computeTimes() {
  if (timesComputed_) return;
  timesComputed_ = true;
  for (Segment& s : segments_) {
    // With lengths 30 and 10 and a time of 400, the segments get 300 and 100 ms.
    s.time = totalLength_ > 0 ? s.length / totalLength_ * params_.time : 0;
    if (s.type == SegmentType_Line) {
      // The vector runs from end to start, so step subtracts it. Dividing it a second time would
      // slow the line, hence the timesComputed_ guard.
      s.vector = s.time > 0 ? Point2D{s.vector.x / s.time, s.vector.y / s.time} : Point2D{0, 0};
    }
  }
}

void ActionPath::subscribe() {
  frames_ = PlatformEvents::onEnterFrame(
      [weak = std::weak_ptr<ActionPath>(std::static_pointer_cast<ActionPath>(shared_from_this()))](double t) {
        if (const auto self = weak.lock()) self->step(t);
      });
}

bool ActionPath::run() {
  // Checked before Action::run, so an empty path is refused with the state untouched and front()
  // below has an element.
  if (segments_.empty()) return false;
  if (!Action::run()) return false;
  computeTimes();
  elapsed_ = 0;
  current_ = 0;
  segmentStart_ = 0;
  segmentEnd_ = segments_.front().time;
  remainingDelay_ = params_.delay.value_or(0);
  mark_ = PlatformEvents::now();
  subscribe();
  moving_ = true;
  return true;
}

void ActionPath::step(double t) {
  const auto self = shared_from_this();
  if (remainingDelay_ > 0) {
    remainingDelay_ -= t - mark_;
    if (remainingDelay_ > 0) {
      mark_ = t;
      return;
    }
    // With 10 ms left, a mark of 100 and a frame at 116, the mark becomes 110, and the 6 ms over
    // already count as motion.
    mark_ = t + remainingDelay_;  // the instant the delay ran out
  }
  const double dt = t - mark_;
  mark_ = t;
  elapsed_ += dt;

  if (elapsed_ >= params_.time) {
    place(segments_.back().end);
    finish();
    return;
  }
  const Segment& s = segments_[current_];
  if (elapsed_ > segmentEnd_) {
    if (s.type == SegmentType_Bezier && rotationOn()) {
      // Measured before place, from the point last drawn; u = 1.001 lies slightly beyond the end,
      // so a direction remains even when that point is the end itself.
      object_->setRotation(object_->rotation() +
                           heading(position(), curvePoint(s.start, s.control, s.end, 1.001)) - heading_);
    }
    place(s.end);
    mark_ += elapsed_ - segmentEnd_;
    if (current_ + 1 == segments_.size()) {
      finish();
      return;
    }
    ++current_;
    const Segment& next = segments_[current_];
    segmentStart_ = segmentEnd_;
    segmentEnd_ = segmentStart_ + next.time;
    // Takes the new curve's own starting heading, so a corner between segments does not turn the
    // object.
    if (next.type == SegmentType_Bezier && rotationOn()) {
      heading_ = heading(next.start, curvePoint(next.start, next.control, next.end, 0.001));
    }
    return;
  }
  if (s.type == SegmentType_Line) {
    place({object_->x() - s.vector.x * dt, object_->y() - s.vector.y * dt});
    return;
  }
  const double u = s.time > 0 ? (elapsed_ - segmentStart_) / s.time : 1;
  const Point2D p = curvePoint(s.start, s.control, s.end, u);
  if (rotationOn()) {
    const double h = heading(position(), p);
    object_->setRotation(object_->rotation() + h - heading_);
    heading_ = h;
  }
  place(p);
}

void ActionPath::finish() {
  frames_.cancel();
  moving_ = false;
  // Tells complete that the motion reached the end by itself, so it leaves position and rotation
  // alone.
  finished_ = true;
  complete();
}

bool ActionPath::pause() {
  if (!Action::pause()) return false;
  frames_.cancel();
  moving_ = false;
  return true;
}

bool ActionPath::resume() {
  if (!Action::resume()) return false;
  mark_ = PlatformEvents::now();
  moving_ = true;
  subscribe();
  return true;
}

bool ActionPath::stop() {
  if (!Action::stop()) return false;
  frames_.cancel();
  moving_ = false;
  object_->setX(beginX_);
  object_->setY(beginY_);
  object_->setRotation(beginRotation_);
  heading_ = firstHeading_;
  remainingDelay_ = params_.delay.value_or(0);
  return true;
}

bool ActionPath::cancel() {
  const auto self = shared_from_this();
  if (!Action::cancel()) return false;
  // Brings the object up to the present moment instead of leaving it where the last frame put it.
  if (moving_) step(PlatformEvents::now());
  frames_.cancel();
  moving_ = false;
  return true;
}

bool ActionPath::complete() {
  const auto self = shared_from_this();
  if (!Action::complete()) return false;
  if (!finished_) {
    frames_.cancel();
    moving_ = false;
    computeTimes();
    if (!segments_.empty()) {
      place(segments_.back().end);
      if (rotationOn()) object_->setRotation(finalRotation_);
    }
  }
  completed();
  return true;
}

}  // namespace vandrel
