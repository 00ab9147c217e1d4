#pragma once
// Internal to the scene graph: the geometry display objects and groups share.
#include <optional>

#include "platform/types.hpp"

namespace platform {

class DisplayObject;

namespace detail {

// sin and cos of a clockwise turn in degrees, exact at multiples of 90 degrees.
void sinCosDegrees(double degrees, double& s, double& c);
// Grows `acc` by the box of the object's leaves mapped through `toTarget`.
void accumulateBounds(const DisplayObject& object, const Affine& toTarget, std::optional<Bounds>& acc);

}  // namespace detail
}  // namespace platform
