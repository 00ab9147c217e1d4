/*
 * Runs a dialog through show and dismiss, each driven by an animation object whose completion
 * leads to onShown or onDismissed. Both go through animate, which disables the body first; onShown
 * enables it again, while a dismissed dialog stays disabled and leaves its parent. animation_
 * holds the current animation, and a completion from a replaced one is ignored.
 */
#include "vandrel/ui/Dialog.hpp"

#include <utility>

#include "platform/platform.hpp"

namespace vandrel::ui {

std::shared_ptr<Dialog> Dialog::create(std::shared_ptr<platform::DisplayObject> body,
                                       std::shared_ptr<platform::DisplayObject> background) {
  return std::make_shared<Dialog>(Token{}, std::move(body), std::move(background));
}

Dialog::Dialog(Token, std::shared_ptr<platform::DisplayObject> body,
               std::shared_ptr<platform::DisplayObject> background)
    : body_(body ? std::move(body) : platform::Group::create()),
      background_(background ? std::move(background) : platform::Group::create()) {
  insert(background_);
  insert(body_);
  blocker_ = makeCatcher(handles_);
  disabler_ = makeCatcher(handles_);
}

Dialog::~Dialog() { destroy(); }

std::shared_ptr<platform::Rect> Dialog::makeCatcher(std::vector<platform::Handle>& handles) {
  auto rect = platform::Rect::create(0, 0, 0, 0);
  rect->setVisible(false);
  rect->setHitTestable(true);
  handles.push_back(rect->addTouchListener([](platform::TouchEvent&) { return true; }));
  // Taps are a separate event: with the touch listener alone they could reach what lies beneath.
  handles.push_back(rect->addTapListener([](platform::TapEvent&) { return true; }));
  return rect;
}

// With the references at 0, x and y are the rectangle's centre: left 100 and width 200 put it at x
// 200.
void Dialog::cover(platform::Rect& rect, double left, double top, double width, double height) {
  rect.setWidth(width);
  rect.setHeight(height);
  rect.setXReference(0);
  rect.setYReference(0);
  rect.setX(left + width / 2);
  rect.setY(top + height / 2);
}

void Dialog::show(const Rect& area, std::shared_ptr<DialogAnimation> animation, Callback shown) {
  animation_ = std::move(animation);
  shown_ = std::move(shown);
  cover(*blocker_, area.x, area.y, area.width, area.height);
  auto& stage = platform::current().stage();
  stage.insert(blocker_);
  stage.insert(shared_from_this());
  animate(true);
}

void Dialog::showAboveGroup(platform::Group& group, std::shared_ptr<DialogAnimation> animation, Callback shown) {
  animation_ = std::move(animation);
  shown_ = std::move(shown);
  const auto bounds = group.contentBounds();
  const platform::Point corner = bounds ? group.contentToLocal({bounds->xMin, bounds->yMin}) : platform::Point{};
  cover(*blocker_, corner.x, corner.y, group.width(), group.height());
  group.insert(blocker_);
  // The dialog's coordinates are read as screen ones here: x 160 in an unscaled group at 50
  // becomes 110.
  const platform::Point at = group.contentToLocal({x(), y()});
  setX(at.x);
  setY(at.y);
  group.insert(shared_from_this());
  animate(true);
}

void Dialog::dismiss(std::shared_ptr<DialogAnimation> animation, Callback dismissed) {
  if (showing_ && animation_) {
    // The show is over: it must neither report nor go on moving the body.
    animation_->destroy();
    shown_ = nullptr;
    showing_ = false;
  }
  animation_ = std::move(animation);
  dismissed_ = std::move(dismissed);
  animate(false);
}

void Dialog::animate(bool showing) {
  setEnabled(false);
  showing_ = showing;
  if (!animation_) {
    // Without an animation the callback runs before show or dismiss returns.
    showing ? onShown() : onDismissed();
    return;
  }
  std::weak_ptr<Dialog> weak = std::static_pointer_cast<Dialog>(shared_from_this());
  // This copy keeps the animation alive during start, even if its completion runs at once and a
  // callback replaces animation_.
  const std::shared_ptr<DialogAnimation> animation = animation_;
  animation->start(std::static_pointer_cast<Dialog>(shared_from_this()),
                   [weak, showing, expected = std::weak_ptr<DialogAnimation>(animation)](DialogAnimation& done) {
                     auto self = weak.lock();
                     if (!self || expected.lock().get() != &done || self->animation_.get() != &done) return;
                     showing ? self->onShown() : self->onDismissed();
                   });
}

void Dialog::onShown() {
  showing_ = false;
  setEnabled(true);
  // The callback is taken out before the call, so it runs once and may itself start a dismiss or
  // another show.
  if (auto cb = std::exchange(shown_, nullptr)) cb(*this);
}

void Dialog::onDismissed() {
  auto self = shared_from_this();  // the callback or the removal may drop the last reference
  blocker_->removeSelf();
  // The callback still finds the dialog in its parent, with the blocker already gone.
  if (auto cb = std::exchange(dismissed_, nullptr)) cb(*this);
  destroy();
  removeSelf();
}

void Dialog::setEnabled(bool enabled) {
  if (enabled) {
    disabler_->setHitTestable(false);
    return;
  }
  // A body that is no group cannot hold it: the disabler then lies over the body in the dialog itself.
  platform::Group* holder = body_->asGroup() ? body_->asGroup() : this;
  const auto bounds = body_->contentBounds();
  const platform::Point corner = bounds ? holder->contentToLocal({bounds->xMin, bounds->yMin}) : platform::Point{};
  cover(*disabler_, corner.x, corner.y, body_->width(), body_->height());
  disabler_->setHitTestable(true);
  // Inserting it each time puts it back on top of children the body has gained since.
  holder->insert(disabler_);
}

// onDismissed and the destructor can both reach the same animation, so its destroy must bear a
// second call.
void Dialog::destroy() {
  if (animation_) animation_->destroy();
}

}  // namespace vandrel::ui
