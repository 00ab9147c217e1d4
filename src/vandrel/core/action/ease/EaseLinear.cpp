/*
 * Hands the calculation to the platform, zero durations included.
 */
#include "vandrel/core/action/ease/EaseLinear.hpp"

#include "platform/ease.hpp"

namespace vandrel {

double EaseLinear::ease(double t, double d, double b, double c) const {
  return platform::ease::linear(t, d, b, c);
}

}  // namespace vandrel
