/*
 * Measures, moves and covers laid-out text in its parent's coordinates; moveTopLeftTo shifts an
 * object from the corner that boundsInParent reports.
 */
#include "vandrel/ui/TextLayoutGeometry.hpp"

#include <utility>

#include "platform/platform.hpp"
#include "platform/system.hpp"

namespace vandrel::ui {

std::optional<platform::Bounds> TextLayoutGeometry::boundsInParent(const platform::DisplayObject& object) {
  const auto local = object.localBounds();
  if (!local) return std::nullopt;
  return object.localTransform().mapBox(*local);
}

void TextLayoutGeometry::moveTopLeftTo(platform::DisplayObject& object, double left, double top) {
  const auto bounds = boundsInParent(object);
  if (!bounds) {
    object.setX(left);
    object.setY(top);
    return;
  }
  // Shifts by the distance the corner has to go, so the reference point needs no handling: with x
  // at 50, the left edge at 30 and a wanted left of 10, x becomes 30.
  object.setX(object.x() + left - bounds->xMin);
  object.setY(object.y() + top - bounds->yMin);
}

std::shared_ptr<platform::Rect> TextLayoutGeometry::linkArea(const platform::Bounds& area, std::string url) {
  auto rect = platform::Rect::create(area.xMin, area.yMin, area.width(), area.height());
  rect->setVisible(false);
  rect->setHitTestable(true);
  // The rectangle keeps its listener for its whole life.
  rect->addTapListener([url = std::move(url)](platform::TapEvent&) {
        // The platform is looked up at the tap, not when the area is made.
        platform::current().system().openURL(url);
        return true;
      })
      .release();
  return rect;
}

}  // namespace vandrel::ui
