#pragma once
// Internal to the shapes: how rectangles, rounded rectangles, circles and images are turned into triangles.
#include "platform/draw_batcher.hpp"
#include "platform/shape.hpp"
#include "platform/types.hpp"

namespace platform::shape_drawing {

// `c` with its alpha multiplied by `alpha`.
Color withAlpha(Color c, float alpha);
// Fill and inner stroke of a rounded box (radius 0 is a plain rectangle) in the shape's colours.
void renderRoundedBox(DrawBatcher& ctx, const Bounds& box, double radius, const Shape& shape, const Affine& world,
                      float alpha);
// A w × h box centred on the origin.
Bounds centredBox(double w, double h);

}  // namespace platform::shape_drawing
