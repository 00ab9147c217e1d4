/*
 * Computes a decaying sine around the end value.
 */
#include "vandrel/core/action/ease/EaseElasticOut.hpp"

#include <cmath>
#include <numbers>

namespace vandrel {

double EaseElasticOut::ease(double t, double d, double b, double c) const {
  if (d <= 0) return b + c;
  const double p = t / d;
  // At p = 1 the formula would end about 0.0005 × c beyond the target.
  if (p == 0 || p == 1) return b + c * p;
  constexpr double period = 0.3;
  const double e = 1 - std::pow(2, -10 * p) * std::sin((p + period / 4) * 2 * std::numbers::pi / period);
  return b + c * e;
}

}  // namespace vandrel
