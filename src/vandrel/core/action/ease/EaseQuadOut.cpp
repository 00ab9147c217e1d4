/*
 * Computes a slowing curve: half the time already covers 0.75 of c.
 */
#include "vandrel/core/action/ease/EaseQuadOut.hpp"

namespace vandrel {

double EaseQuadOut::ease(double t, double d, double b, double c) const {
  if (d <= 0) return b + c;
  const double p = t / d;
  return b - c * p * (p - 2);
}

}  // namespace vandrel
