/*
 * Compares the extent of an object or group with four edges fixed by the constructor. Objects are
 * measured from their centre outwards, groups by a rectangle from the caller, both after their
 * origin is turned into content coordinates. The full tests join the X and Y tests.
 */
#include "utils/OnScreenDetector.hpp"

#include "platform/display.hpp"
#include "platform/platform.hpp"

namespace game {

namespace {

Rectangle contentArea() {
  const auto& display = platform::current().options().display;
  return {0, 0, display.contentWidth, display.contentHeight};
}

// The content position of the point at (x, y) in the object's parent: where the object's origin lies.
platform::Point originOf(const platform::DisplayObject& object) {
  // x and y are relative to the parent, so the parent converts them; without one they are used as
  // they are.
  if (const platform::Group* parent = object.parent()) return parent->localToContent({object.x(), object.y()});
  return {object.x(), object.y()};
}

// A group's own (0, 0).
platform::Point groupOrigin(const platform::DisplayObject& group) { return group.localToContent({0, 0}); }

}  // namespace

OnScreenDetector::OnScreenDetector(std::optional<Rectangle> bounds) {
  const Rectangle r = bounds.value_or(contentArea());
  left_ = r.x;
  right_ = r.x + r.width;
  top_ = r.y;
  bottom_ = r.y + r.height;
}

bool OnScreenDetector::isOnScreenX(const platform::DisplayObject& object) const {
  const double x = originOf(object).x;
  const double half = object.width() / 2;
  // With a left edge of 0 and a width of 40, x = -20 gives 0 > 0 and is outside, while -19 is on
  // screen.
  return x + half > left_ && x - half < right_;
}

// An object far beyond the right edge passes too; only leaving past the left edge fails it.
bool OnScreenDetector::isOnScreenLeft(const platform::DisplayObject& object) const {
  return originOf(object).x + object.width() / 2 > left_;
}

bool OnScreenDetector::isOnScreenY(const platform::DisplayObject& object) const {
  const double y = originOf(object).y;
  const double half = object.height() / 2;
  return y + half > top_ && y - half < bottom_;
}

bool OnScreenDetector::isOnScreen(const platform::DisplayObject& object) const {
  return isOnScreenX(object) && isOnScreenY(object);
}

bool OnScreenDetector::isGroupOnScreenX(const platform::DisplayObject& group, const Rectangle& rect) const {
  const double x = groupOrigin(group).x + rect.x;
  // A rect with x 10 and width 100 in a group at -110 spans -100 to 0, which is outside a left
  // edge of 0.
  return x + rect.width > left_ && x < right_;
}

bool OnScreenDetector::isGroupOnScreenLeft(const platform::DisplayObject& group, const Rectangle& rect) const {
  return groupOrigin(group).x + rect.x + rect.width > left_;
}

bool OnScreenDetector::isGroupOnScreenY(const platform::DisplayObject& group, const Rectangle& rect) const {
  const double y = groupOrigin(group).y + rect.y;
  return y + rect.height > top_ && y < bottom_;
}

bool OnScreenDetector::isGroupOnScreen(const platform::DisplayObject& group, const Rectangle& rect) const {
  return isGroupOnScreenX(group, rect) && isGroupOnScreenY(group, rect);
}

}  // namespace game
