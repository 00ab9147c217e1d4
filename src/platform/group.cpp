/*
 * Keeps an ordered list of children in step with each child's link to its parent. Children are
 * owned through shared pointers while parent_ is a plain pointer back, so the two must change
 * together: insertion sets both, and detach() undoes both for every removal and move. The mask and
 * bounds functions only compute from current state and cache nothing.
 */
#include "platform/group.hpp"

#include <algorithm>
#include <cmath>

#include "platform/contract_error.hpp"
#include "platform/display_geometry.hpp"
#include "platform/error_messages.hpp"

namespace platform {

std::shared_ptr<Group> Group::create() { return std::make_shared<Group>(); }

Group::Group() { group_ = this; }

Group::~Group() {
  // A child held elsewhere can outlive the group, and its parent_ would then dangle.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Group::insert(std::shared_ptr<DisplayObject> object) {
  insert(static_cast<int>(children_.size()) + 1, std::move(object));
}

void Group::insert(int index, std::shared_ptr<DisplayObject> object) {
  if (!object) throw ContractError(errors::kInsertNull);
  // Walks from this group up to the root. Both checks come before any change, so a refused
  // insertion leaves the old and new parents untouched.
  for (const DisplayObject* p = this; p; p = p->parent_) {
    if (p == object.get()) throw ContractError(errors::kInsertCycle);
  }
  if (Group* old = object->parent_) old->detach(old->indexOf(*object));
  // Clamped after the detach, which may have shortened this very list. Inserting A into [A, B, C]
  // without an index asks for 4; once A has left, that becomes 2 and gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(children_.size()));
  // Must precede the move below, which empties `object`.
  object->parent_ = this;
  children_.insert(children_.begin() + index, std::move(object));
}

std::shared_ptr<DisplayObject> Group::child(int i) const {
  if (i < 0 || i >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(i)];
}

void Group::remove(int i) {
  if (i >= 0 && i < numChildren()) detach(i);
}

// An object that is not a child gives -1, which the index overload ignores.
void Group::remove(const DisplayObject& object) { remove(indexOf(object)); }

int Group::indexOf(const DisplayObject& object) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &object) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<DisplayObject> Group::findByName(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const auto& child : children_) {
    // A child is tested before its own descendants, and the group itself is not tested.
    if (child->name() == name) return child;
    if (const Group* g = child->asGroup())
      if (auto found = g->findByName(name)) return found;
  }
  return nullptr;
}

// Expects a valid index; callers check it or take it from a child's own parent.
void Group::detach(int i) {
  // The caller may hold the child only through this group: keep it alive until it is fully detached.
  const auto child = children_[static_cast<std::size_t>(i)];
  children_.erase(children_.begin() + i);
  child->parent_ = nullptr;
}

std::optional<Bounds> Group::maskRect() const {
  if (!mask_) return std::nullopt;
  const double hw = std::abs(mask_->width * maskXScale_) / 2, hh = std::abs(mask_->height * maskYScale_) / 2;
  double s = 0, c = 1;
  detail::sinCosDegrees(maskRotation_, s, c);
  // Half extents of the turned box. A 100 by 40 mask turned by 90 degrees has hw 50 and hh 20,
  // giving ex 20 and ey 50.
  const double ex = hw * std::abs(c) + hh * std::abs(s), ey = hw * std::abs(s) + hh * std::abs(c);
  return Bounds{maskX_ - ex, maskY_ - ey, maskX_ + ex, maskY_ + ey};
}

bool Group::maskContains(Point local) const {
  if (!mask_) return true;
  double s = 0, c = 1;
  detail::sinCosDegrees(maskRotation_, s, c);
  // Into the mask's own frame: undo its offset, then its clockwise turn.
  const double dx = local.x - maskX_, dy = local.y - maskY_;
  // Turning the point back allows a plain comparison with the half sizes, edges included. With
  // that same mask centred at the origin, (0, 45) becomes u = 45, v = 0 and is inside, while (45,
  // 0) gives v = -45 and is outside.
  const double u = c * dx + s * dy, v = -s * dx + c * dy;
  return std::abs(u) <= std::abs(mask_->width * maskXScale_) / 2 &&
         std::abs(v) <= std::abs(mask_->height * maskYScale_) / 2;
}

std::optional<Bounds> Group::localBounds() const {
  std::optional<Bounds> acc;
  for (const auto& child : children_) detail::accumulateBounds(*child, child->localTransform(), acc);
  return acc;
}

// Recomputed from the children on each call; without any bounds the width is 0.
double Group::width() const {
  const auto b = localBounds();
  return b ? b->width() : 0;
}

double Group::height() const {
  const auto b = localBounds();
  return b ? b->height() : 0;
}

}  // namespace platform
