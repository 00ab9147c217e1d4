#include "petShop/SlideShow.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vandrel/ui/ScrollComponent.hpp"
#include "vandrel/ui/ScrollComponentDef.hpp"

namespace game {

std::shared_ptr<SlideShow> SlideShow::create(const std::vector<std::shared_ptr<platform::DisplayObject>>& views,
                                             double itemWidth, double gap, const vandrel::Rect& touchArea,
                                             const vandrel::Rect& window) {
  auto strip = std::make_shared<SlideShow>(Token{}, itemWidth, gap, window, views.size());
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (!views[i]) continue;
    strip->content_->insert(views[i]);
    views[i]->setX(static_cast<double>(i) * strip->pitch());
    views[i]->setY(0);
  }
  // The component stands at the window's corner, so that its view, the scrollbar's place and the knob's
  // position all count from the window; the strip's own coordinates are kept by the offset.
  vandrel::ui::ScrollComponentDef def;
  def.content = strip->content_;
  def.contentBounds = vandrel::Rect{0, 0, window.width, window.height};
  def.interactiveRect =
      vandrel::Rect{touchArea.x - window.x, touchArea.y - window.y, touchArea.width, touchArea.height};
  def.horizontal = true;
  def.vertical = false;
  def.useIOSScrollbars = true;
  strip->scroll_ = vandrel::ui::ScrollComponent::create(def);
  // The strip's length is its slots', whatever a picture or text overhangs.
  strip->scroll_->positionController()->setScrollableWidth(strip->contentWidth());
  strip->scroll_->setX(window.x);
  strip->scroll_->setY(window.y);
  strip->insert(strip->scroll_);
  return strip;
}

SlideShow::SlideShow(Token, double itemWidth, double gap, const vandrel::Rect& window, std::size_t count)
    : itemWidth_(itemWidth), gap_(gap), window_(window), count_(count), content_(platform::Group::create()) {}

SlideShow::~SlideShow() { destroy(); }

int SlideShow::getSelectedScreenIndex() const {
  const double q = (getContentX() - window_.x + itemWidth_ / 2) / pitch();
  const double r = std::floor(q + 0.5);  // an exact half goes to the larger number
  const double index = std::clamp(1 - r, 1.0, std::max(1.0, static_cast<double>(count_)));
  return static_cast<int>(index);
}

void SlideShow::setSelectedScreenIndex(int index) {
  const double left = window_.x;
  double x = std::min(left - pitch() * (index - 1), left);
  x = std::max(x, left + window_.width - contentWidth());
  x = std::min(x, left);  // narrower than the window: at its left edge, not at its right
  if (scroll_) scroll_->stopScrolling();
  content_->setX(x - window_.x);
}

double SlideShow::getContentX() const { return window_.x + content_->x(); }

void SlideShow::setTouchEventCallback(std::function<void(const vandrel::ui::TouchEvent&)> callback) {
  if (scroll_) scroll_->registerTouchEventCallback(std::move(callback));
}

void SlideShow::destroy() {
  if (scroll_) scroll_->destroy();
}

double SlideShow::contentWidth() const { return count_ > 0 ? static_cast<double>(count_) * pitch() - gap_ : 0; }

}  // namespace game
