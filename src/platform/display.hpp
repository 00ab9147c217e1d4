#pragma once
// The display-object scene graph as a whole: groups, shapes, images and text, their transforms and bounds,
// object listeners and the hit test. Each class has its own header; this one brings them all.
//
// Objects are owned by std::shared_ptr; a group holds its children and each child knows its parent by a plain
// pointer (cleared when the parent goes away). An object maps its local coordinates into its parent's as
//   parent point = (x, y) + R(rotation) · S(xScale, yScale) · (local − reference)
// with rotation in degrees, clockwise (y grows downwards). Shapes, images and text have their origin at their
// centre; a group's origin is (0, 0) of its own coordinates.
#include "platform/circle.hpp"
#include "platform/display_object.hpp"
#include "platform/group.hpp"
#include "platform/hit_test.hpp"
#include "platform/image.hpp"
#include "platform/rect.hpp"
#include "platform/rounded_rect.hpp"
#include "platform/shape.hpp"
#include "platform/stage.hpp"
#include "platform/text.hpp"
