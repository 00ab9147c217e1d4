/*
 * Places a rounded box by its top-left corner but keeps its position as the centre, and hands the
 * drawing to shape_drawing.
 */
#include "platform/rounded_rect.hpp"

#include "platform/shape_drawing.hpp"

namespace platform {

std::shared_ptr<RoundedRect> RoundedRect::create(double left, double top, double w, double h, double radius) {
  return std::make_shared<RoundedRect>(left, top, w, h, radius);
}

RoundedRect::RoundedRect(double left, double top, double w, double h, double radius)
    : width_(w), height_(h), radius_(radius < 0 ? 0 : radius) {
  // Left 10 and w 40 give x 30; a later setWidth() leaves this centre where it is.
  setX(left + w / 2);
  setY(top + h / 2);
}

void RoundedRect::render(DrawBatcher& context, const Affine& world, float alpha) const {
  shape_drawing::renderRoundedBox(context, shape_drawing::centredBox(width_, height_), radius_, *this, world,
                                  alpha);
}

}  // namespace platform
