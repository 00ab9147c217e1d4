/*
 * Owns a rectangle that starts switched off and is fitted over the scene each time the scene is
 * made inactive. Its place is worked out at that moment, so children added or moved afterwards are
 * not covered until setActive(false) runs again.
 */
#include "vandrel/graphics/scene/Scene.hpp"

#include "vandrel/core/PlatformEvents.hpp"

namespace vandrel {

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() : blocker_(platform::Rect::create(0, 0, 0, 0)) {
  blocker_->setVisible(false);
  blocker_->setHitTestable(false);
  insert(blocker_);
  PlatformEvents::swallowTouches(*blocker_, touch_, tap_);
}

Scene::~Scene() = default;

void Scene::setActive(bool active) {
  if (active) {
    blocker_->setHitTestable(false);
    return;
  }
  const double w = width();
  const double h = height();
  const auto bounds = contentBounds();
  const platform::Point topLeft =
      bounds ? contentToLocal({bounds->xMin, bounds->yMin}) : platform::Point{blocker_->x(), blocker_->y()};
  blocker_->setWidth(w);
  blocker_->setHeight(h);
  // The rectangle is placed by its centre: a left edge at 0 and a width of 320 put x at 160.
  blocker_->setX(topLeft.x + w / 2);
  blocker_->setY(topLeft.y + h / 2);
  blocker_->setHitTestable(true);
  // Inserting it again brings it above children added since the constructor ran.
  insert(blocker_);
}

}  // namespace vandrel
