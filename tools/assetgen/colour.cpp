/*
 * Computes colours channel by channel on doubles without clamping; lighter and darker are mixes
 * with white and black.
 */
#include "colour.hpp"

#include <cstdint>

namespace assetgen {

Rgba rgb(std::uint32_t hex, double alpha) {
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

Rgba mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The target takes c's alpha, so transparency stays unchanged.
Rgba lighter(Rgba c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgba darker(Rgba c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgba withAlpha(Rgba c, double alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace assetgen
