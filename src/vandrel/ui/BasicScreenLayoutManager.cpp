#include "vandrel/ui/BasicScreenLayoutManager.hpp"

#include <utility>

namespace vandrel::ui {

BasicScreenLayoutManager::BasicScreenLayoutManager(Orientation orientation, double step)
    : orientation_(orientation), step_(step), container_(platform::Group::create()) {}

void BasicScreenLayoutManager::setScreenSlideShowController(std::weak_ptr<IScreenSlideShowController> controller) {
  controller_ = std::move(controller);
}

int BasicScreenLayoutManager::getMaxIndex() const { return screens_.empty() ? 0 : screens_.rbegin()->first; }

void BasicScreenLayoutManager::setPosition(double position) {
  position_ = position;
  if (orientation_ == Orientation::HORIZONTAL) {
    container_->setX(dx_ - position);
  } else {
    container_->setY(dy_ - position);
  }
}

void BasicScreenLayoutManager::insertScreenAt(std::shared_ptr<platform::DisplayObject> screen, int index) {
  if (!screen) return;
  screens_[index] = screen;
  container_->insert(screen);
  const double along = (index - 1) * step_;
  if (orientation_ == Orientation::HORIZONTAL) {
    screen->setX(along);
    screen->setY(0);
  } else {
    screen->setX(0);
    screen->setY(along);
  }
}

void BasicScreenLayoutManager::removeScreenFrom(int index) { screens_.erase(index); }

void BasicScreenLayoutManager::setScreensContainer(platform::Group& container) { container.insert(container_); }

void BasicScreenLayoutManager::setPositionDelta(double dx, double dy) {
  container_->setX(container_->x() + dx - dx_);
  container_->setY(container_->y() + dy - dy_);
  dx_ = dx;
  dy_ = dy;
}

std::shared_ptr<platform::DisplayObject> BasicScreenLayoutManager::screenAt(int index) const {
  auto it = screens_.find(index);
  return it == screens_.end() ? nullptr : it->second;
}

}  // namespace vandrel::ui
