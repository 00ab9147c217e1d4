/*
 * Assembles a scrollable view from a definition and passes scroll calls on to its position
 * controller. Touches on the input rectangle reach the input controller, which drives this
 * component as an IScrollable; the position controller then moves the content. The start of a
 * motion shows the scrollbars and its end hides them. Scrollbars, touch area and mask are each
 * optional.
 */
#include "vandrel/ui/ScrollComponent.hpp"

#include <utility>

namespace vandrel::ui {

std::shared_ptr<ScrollComponent> ScrollComponent::create(ScrollComponentDef& def) {
  // Must come first: content and contentBounds are dereferenced below without further checks.
  def.validate();
  auto c = std::make_shared<ScrollComponent>(Token{});
  std::weak_ptr<ScrollComponent> weak = c;

  c->content_ = def.content;
  // Set before the coordinates, so that (0, 0) places the content's top-left corner at the
  // component's origin.
  c->content_->setReferencePoint(platform::ReferencePoint::TopLeft);
  c->insert(c->content_);
  c->content_->setX(0);
  c->content_->setY(0);
  c->position_ = ContentPositionController::create(c->content_, *def.contentBounds, def.horizontal, def.vertical);
  c->position_->registerContentMoveFinishedCallback([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->scrollbars_) self->scrollbars_->hideScrollbars();
    // Calls a copy, so the owner may register another callback from inside this one without
    // destroying the function being run.
    if (auto cb = self->moveFinished_) cb();
  });

  if (def.useIOSScrollbars) {
    c->scrollbars_ = IOSScrollbarsController::create(def);
    c->insert(c->scrollbars_);
  }

  if (def.interactiveRect) {
    const Rect& r = *def.interactiveRect;
    c->inputRect_ = platform::Rect::create(r.x, r.y, r.width, r.height);
    // Not drawn, yet still hit by touches: hit testing is switched on explicitly because the
    // rectangle is invisible.
    c->inputRect_->setVisible(false);
    c->inputRect_->setHitTestable(true);
    c->insert(c->inputRect_);
    c->input_ = UserInputController::create(std::static_pointer_cast<IScrollable>(c), c->inputRect_);
    c->input_->registerContentMoveStartedCallback([weak] {
      auto self = weak.lock();
      if (self && self->scrollbars_) self->scrollbars_->showScrollbars();
    });
  }

  if (def.mask) {
    if (!def.maskPosition) def.maskPosition = Point2D{0, 0};
    c->setMask(def.mask->getVandraMask());
    // The mask is placed by its centre, so half its size is added: a mask 200 wide at position 10
    // moves maskX by 110.
    c->setMaskX(c->maskX() + def.mask->getWidth() / 2 + def.maskPosition->x);
    c->setMaskY(c->maskY() + def.mask->getHeight() / 2 + def.maskPosition->y);
  }
  return c;
}

ScrollComponent::~ScrollComponent() { destroy(); }

void ScrollComponent::scrollByDelta(double dx, double dy, bool flag) { position_->scrollByDelta(dx, dy, flag); }
void ScrollComponent::scrollByVelocity(double vx, double vy, bool flag) {
  position_->scrollByVelocity(vx, vy, flag);
}
void ScrollComponent::stopScrolling() { position_->stopScrolling(); }
void ScrollComponent::setScrollStopPoints(std::optional<std::vector<double>> points) {
  position_->setScrollStopPoints(std::move(points));
}
void ScrollComponent::scrollToStopPoint(double point, bool animated) {
  position_->scrollToStopPoint(point, animated);
}
void ScrollComponent::registerStopPointSelectedCallback(std::function<void(double)> callback) {
  position_->registerStopPointSelectedCallback(std::move(callback));
}
// Kept here instead of being passed on, because the position controller's callback is already
// taken by the one that hides the scrollbars and then calls this.
void ScrollComponent::registerContentMoveFinishedCallback(std::function<void()> callback) {
  moveFinished_ = std::move(callback);
}

void ScrollComponent::cancelScrolling() {
  if (input_) input_->cancelScrolling();
}

void ScrollComponent::registerTouchEventCallback(std::function<void(const TouchEvent&)> callback) {
  if (input_) input_->registerTouchEventCallback(std::move(callback));
}

// Input ends first, so no further touch starts a motion while the position controller shuts down.
// The destructor calls this again after an owner's own call, and the checks cover parts that were
// not built.
void ScrollComponent::destroy() {
  if (input_) input_->destroy();
  if (position_) position_->destroy();
  if (scrollbars_) scrollbars_->destroy();
}

}  // namespace vandrel::ui
