/*
 * Implements what display objects have in common: property access by enum, transforms, bounds, and
 * listener dispatch. Transforms and bounds are computed on each call from the stored position,
 * scale, rotation and reference, so setters have nothing to invalidate. Content coordinates come
 * from multiplying local transforms up the parent chain, while content bounds walk down through
 * the children and box the leaves. Touch and tap listeners sit in a separate structure that is
 * made on the first registration and stays null until then.
 */
#include "platform/display_object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/contract_error.hpp"
#include "platform/display_geometry.hpp"
#include "platform/error_messages.hpp"
#include "platform/group.hpp"
#include "platform/listener_list.hpp"

namespace platform {

struct DisplayObject::Listeners {
  ConsumerList<bool(TouchEvent&)> touch;
  ConsumerList<bool(TapEvent&)> tap;
};

namespace detail {

// Exact values at multiples of 90 degrees, so that quarter turns map grid points onto grid points.
void sinCosDegrees(double degrees, double& s, double& c) {
  // Angles already in [0, 360) skip fmod. The remainder keeps its sign, so -90 stays -90 and 450
  // becomes 90.
  const double turns = degrees >= 0 && degrees < 360 ? degrees : std::fmod(degrees, 360.0);
  const double quarter = turns / 90.0;
  if (quarter == std::floor(quarter)) {
    // Adding 4 brings negative quarters into 0 to 3: -90 degrees is quarter -1, which becomes 3
    // and gives s = -1, c = 0.
    switch ((static_cast<int>(quarter) % 4 + 4) % 4) {
      case 0:
        s = 0, c = 1;
        return;
      case 1:
        s = 1, c = 0;
        return;
      case 2:
        s = 0, c = -1;
        return;
      default:
        s = -1, c = 0;
        return;
    }
  }
  const double rad = turns * std::numbers::pi / 180.0;
  s = std::sin(rad);
  c = std::cos(rad);
}

}  // namespace detail

namespace {

using detail::sinCosDegrees;

// y grows downwards, so the top edge is yMin and the bottom edge yMax.
Point referenceOf(const Bounds& b, ReferencePoint rp) {
  const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
  switch (rp) {
    case ReferencePoint::TopLeft:
      return {b.xMin, b.yMin};
    case ReferencePoint::TopCenter:
      return {cx, b.yMin};
    case ReferencePoint::TopRight:
      return {b.xMax, b.yMin};
    case ReferencePoint::CenterLeft:
      return {b.xMin, cy};
    case ReferencePoint::Center:
      return {cx, cy};
    case ReferencePoint::CenterRight:
      return {b.xMax, cy};
    case ReferencePoint::BottomLeft:
      return {b.xMin, b.yMax};
    case ReferencePoint::BottomCenter:
      return {cx, b.yMax};
    case ReferencePoint::BottomRight:
      return {b.xMax, b.yMax};
  }
  return {cx, cy};
}

}  // namespace

DisplayObject::DisplayObject() = default;
// Defined here because destroying the unique_ptr needs the complete Listeners type, which the
// header only declares.
DisplayObject::~DisplayObject() = default;

void DisplayObject::setAlpha(double v) { alpha_ = std::clamp(v, 0.0, 1.0); }

// Without overrides the size is 0, and localBounds() then gives a point-sized box at the origin,
// not nullopt.
double DisplayObject::width() const { return 0; }
double DisplayObject::height() const { return 0; }
void DisplayObject::setWidth(double) {}
void DisplayObject::setHeight(double) {}

double DisplayObject::get(Property p) const {
  switch (p) {
    case Property::X:
      return x_;
    case Property::Y:
      return y_;
    case Property::XScale:
      return xScale_;
    case Property::YScale:
      return yScale_;
    case Property::Rotation:
      return rotation_;
    case Property::Alpha:
      return alpha_;
    case Property::Width:
      return width();
    case Property::Height:
      return height();
    case Property::MaskX:
      return group_ != nullptr ? asGroup()->maskX() : 0;
    case Property::MaskY:
      return group_ != nullptr ? asGroup()->maskY() : 0;
    case Property::MaskRotation:
      return group_ != nullptr ? asGroup()->maskRotation() : 0;
    case Property::MaskXScale:
      return group_ != nullptr ? asGroup()->maskXScale() : 1;
    case Property::MaskYScale:
      return group_ != nullptr ? asGroup()->maskYScale() : 1;
  }
  return 0;
}

// Alpha goes through its setter and so stays clamped, and width and height go through the virtual
// setters, so a subclass decides what a write does.
void DisplayObject::set(Property p, double value) {
  switch (p) {
    case Property::X:
      x_ = value;
      break;
    case Property::Y:
      y_ = value;
      break;
    case Property::XScale:
      xScale_ = value;
      break;
    case Property::YScale:
      yScale_ = value;
      break;
    case Property::Rotation:
      rotation_ = value;
      break;
    case Property::Alpha:
      setAlpha(value);
      break;
    case Property::Width:
      setWidth(value);
      break;
    case Property::Height:
      setHeight(value);
      break;
    case Property::MaskX:
      if (Group* g = asGroup()) g->setMaskX(value);
      break;
    case Property::MaskY:
      if (Group* g = asGroup()) g->setMaskY(value);
      break;
    case Property::MaskRotation:
      if (Group* g = asGroup()) g->setMaskRotation(value);
      break;
    case Property::MaskXScale:
      if (Group* g = asGroup()) g->setMaskXScale(value);
      break;
    case Property::MaskYScale:
      if (Group* g = asGroup()) g->setMaskYScale(value);
      break;
  }
}

void DisplayObject::setReferencePoint(ReferencePoint rp) {
  const auto bounds = localBounds();
  const Point ref = bounds ? referenceOf(*bounds, rp) : Point{0, 0};
  // The old reference maps to (x, y); the new one must map to where it already is on screen.
  const Point moved = localTransform().apply(ref);
  // Reference and position change together, after the transform was read from the old values. An
  // unrotated 100 × 50 box centred at (200, 100) and set to TopLeft gets reference (-50, -25) and
  // position (150, 75); its translation is still 150 + 50 = 200 and 75 + 25 = 100.
  xReference_ = ref.x;
  yReference_ = ref.y;
  x_ = moved.x;
  y_ = moved.y;
}

void DisplayObject::removeSelf() {
  // The group may hold the last shared_ptr to this object, so no member may be touched after this
  // call.
  if (parent_) parent_->remove(*this);
}

std::optional<Bounds> DisplayObject::localBounds() const {
  const double w = width(), h = height();
  return Bounds{-w / 2, -h / 2, w / 2, h / 2};
}

namespace {

void addCorners(const Bounds& b, const Affine& m, std::optional<Bounds>& acc) {
  const Bounds box = m.mapBox(b);
  // An empty `acc` means no leaf so far. The first box is taken as it is; growing from a zero box
  // would wrongly pull the origin into the result.
  if (!acc) {
    acc = box;
  } else {
    acc->xMin = std::min(acc->xMin, box.xMin);
    acc->yMin = std::min(acc->yMin, box.yMin);
    acc->xMax = std::max(acc->xMax, box.xMax);
    acc->yMax = std::max(acc->yMax, box.yMax);
  }
}

}  // namespace

// Leaves are boxed through their full transform, so a rotated group's box stays tight around its children.
void detail::accumulateBounds(const DisplayObject& object, const Affine& toTarget, std::optional<Bounds>& acc) {
  // `toTarget` must already include the object's own local transform, which is why each child's is
  // multiplied in before the descent. A group adds no box of its own, so an empty one leaves `acc`
  // untouched. Visibility is not consulted: hidden children count as well.
  if (const Group* g = object.asGroup()) {
    for (const auto& child : g->children())
      detail::accumulateBounds(*child, toTarget * child->localTransform(), acc);
    return;
  }
  if (const auto b = object.localBounds()) addCorners(*b, toTarget, acc);
}

std::optional<Bounds> DisplayObject::contentBounds() const {
  std::optional<Bounds> acc;
  detail::accumulateBounds(*this, contentTransform(), acc);
  return acc;
}

Point DisplayObject::localToContent(Point local) const { return contentTransform().apply(local); }

Point DisplayObject::contentToLocal(Point content) const { return contentTransform().inverse().apply(content); }

Affine DisplayObject::localTransform() const {
  // Most objects are never turned: no trigonometry for them.
  if (rotation_ == 0) {
    // The general form below with s = 0 and c = 1.
    return {xScale_, 0, 0, yScale_, x_ - xScale_ * xReference_, y_ - yScale_ * yReference_};
  }
  double s = 0, c = 1;
  sinCosDegrees(rotation_, s, c);
  // A point maps to (a·x + c·y + tx, b·x + d·y + ty). At 90 degrees and scale 1 this is a = 0, b =
  // 1, c = -1, d = 0, so local (1, 0) turns to (0, 1): right becomes down, which is clockwise on
  // screen.
  Affine m{c * xScale_, s * xScale_, -s * yScale_, c * yScale_, 0, 0};
  // The translation is whatever makes the reference point land exactly on (x, y).
  m.tx = x_ - (m.a * xReference_ + m.c * yReference_);
  m.ty = y_ - (m.b * xReference_ + m.d * yReference_);
  return m;
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  // Each ancestor is multiplied on the left, nearest first, so a point passes through the object's
  // own transform before its parent's. The cost grows with the depth on every call.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Handle DisplayObject::addTouchListener(TouchListener listener) {
  // Refused at registration, so dispatch never meets an empty function.
  if (!listener) throw ContractError(errors::kEmptyTouchListener);
  if (!listeners_) listeners_ = std::make_unique<Listeners>();
  return listeners_->touch.add(std::move(listener));
}

Handle DisplayObject::addTapListener(TapListener listener) {
  if (!listener) throw ContractError(errors::kEmptyTapListener);
  if (!listeners_) listeners_ = std::make_unique<Listeners>();
  return listeners_->tap.add(std::move(listener));
}

bool DisplayObject::dispatchTouch(TouchEvent& event) {
  // Returns before the event is touched: without listeners event.target keeps its earlier value.
  if (!listeners_ || listeners_->touch.empty()) return false;
  // A listener may drop the last outside reference to this object, for example by removing it from
  // its group; this one keeps listeners_ alive until the walk ends. lock() gives null for an
  // object no shared_ptr owns, where shared_from_this() would throw.
  const auto keepAlive = weak_from_this().lock();
  event.target = weak_from_this();
  return listeners_->touch.dispatch(event);
}

bool DisplayObject::dispatchTap(TapEvent& event) {
  if (!listeners_ || listeners_->tap.empty()) return false;
  // Holds the object for the whole walk, as in dispatchTouch.
  const auto keepAlive = weak_from_this().lock();
  event.target = weak_from_this();
  return listeners_->tap.dispatch(event);
}

bool DisplayObject::hasTouchListener() const { return listeners_ && !listeners_->touch.empty(); }
bool DisplayObject::hasTapListener() const { return listeners_ && !listeners_->tap.empty(); }

// The point is in local coordinates, so the box test stays exact for rotated and scaled objects.
// Without bounds nothing is hit.
bool DisplayObject::hitTestLocal(Point local) const {
  const auto b = localBounds();
  return b && b->contains(local.x, local.y);
}

// Draws nothing, so an object with no picture of its own need not override it.
void DisplayObject::render(DrawBatcher&, const Affine&, float) const {}

}  // namespace platform
