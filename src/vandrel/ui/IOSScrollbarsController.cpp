/*
 * Builds a bar for each enabled axis of a scroll definition and feeds it the content's size and
 * position on every frame. The view's size is copied once at construction, while the content is
 * measured anew each frame, so content that grows or shrinks is followed. Showing and hiding is a
 * separate path, driven by the owner as motion starts and ends.
 */
#include "vandrel/ui/IOSScrollbarsController.hpp"

#include <cmath>

#include "vandrel/ui/PlatformInput.hpp"

namespace vandrel::ui {

namespace {

// Rounds to the nearest whole number with halves going up: 160.5 gives 161 and -0.5 gives 0.
double whole(double v) { return std::floor(v + 0.5); }

}  // namespace

std::shared_ptr<IOSScrollbarsController> IOSScrollbarsController::create(const ScrollComponentDef& def) {
  auto c = std::make_shared<IOSScrollbarsController>(Token{}, def);
  std::weak_ptr<IOSScrollbarsController> weak = c;
  // The capture is weak because the destructor is what cancels this listener; a strong one would
  // keep the controller alive and the destructor from running.
  c->frameListener_ = input::addFrameListener([weak] {
    if (auto self = weak.lock()) self->frame();
  });
  return c;
}

IOSScrollbarsController::IOSScrollbarsController(Token, const ScrollComponentDef& def)
    : content_(def.content),
      viewWidth_(def.contentBounds ? def.contentBounds->width : 0),
      viewHeight_(def.contentBounds ? def.contentBounds->height : 0) {
  IOSScrollbarSettings settings;
  if (def.vertical && def.horizontal) {
    settings.paddingBottom = 12;
    settings.paddingRight = 12;
  }
  if (def.vertical) {
    vertical_ = IOSScrollbar::create(Orientation::VERTICAL);
    // A view of 320 by 480 puts this bar at (313, 240): 7 in from the right edge and halfway down.
    vertical_->setX(whole(viewWidth_) - 7);
    vertical_->setY(whole(viewHeight_ / 2));
    vertical_->setSettings(settings);
    insert(vertical_);
  }
  if (def.horizontal) {
    horizontal_ = IOSScrollbar::create(Orientation::HORIZONTAL);
    horizontal_->setX(whole(viewWidth_ / 2));
    horizontal_->setY(whole(viewHeight_) - 7);
    horizontal_->setSettings(settings);
    insert(horizontal_);
  }
}

IOSScrollbarsController::~IOSScrollbarsController() { destroy(); }

void IOSScrollbarsController::frame() {
  if (!content_) return;
  if (vertical_) vertical_->update(content_->height(), viewHeight_, content_->y());
  if (horizontal_) horizontal_->update(content_->width(), viewWidth_, content_->x());
}

void IOSScrollbarsController::showScrollbars() {
  if (vertical_) vertical_->show();
  if (horizontal_) horizontal_->show();
}

void IOSScrollbarsController::hideScrollbars() {
  if (vertical_) vertical_->hide();
  if (horizontal_) horizontal_->hide();
}

void IOSScrollbarsController::destroy() { frameListener_.cancel(); }

}  // namespace vandrel::ui
