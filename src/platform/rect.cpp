/*
 * Places a rectangle by its centre, so create(10, 20, 100, 50) puts the origin at (60, 45), and
 * draws it through the rounded-box routine shared with other shapes.
 */
#include "platform/rect.hpp"

#include "platform/shape_drawing.hpp"

namespace platform {

std::shared_ptr<Rect> Rect::create(double left, double top, double w, double h) {
  return std::make_shared<Rect>(left, top, w, h);
}

Rect::Rect(double left, double top, double w, double h) : width_(w), height_(h) {
  setX(left + w / 2);
  setY(top + h / 2);
}

void Rect::render(DrawBatcher& context, const Affine& world, float alpha) const {
  shape_drawing::renderRoundedBox(context, shape_drawing::centredBox(width_, height_), 0, *this, world, alpha);
}

}  // namespace platform
