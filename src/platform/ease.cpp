/*
 * Computes eased values from the elapsed time alone, with no state between calls. Each curve first
 * answers a duration of 0 or less with the end value, then scales t and applies its polynomial or
 * power of two. Time is not clamped, so the caller keeps t within 0..d.
 */
#include "platform/ease.hpp"

#include <cmath>

// Written as the published equations are, step by step, so results match them bit for bit.
namespace platform::ease {

double linear(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  return c * t / d + b;
}

double inQuad(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  t /= d;
  return c * t * t + b;
}

double outQuad(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  t /= d;
  return -c * t * (t - 2) + b;
}

double inOutQuad(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  // Time now runs 0..2, one unit for each half. With b 0, c 100 and d 10, t 7.5 becomes 1.5, then
  // 0.5 in the second half, and gives 87.5.
  t /= d / 2;
  if (t < 1) return c / 2 * t * t + b;
  t -= 1;
  return -c / 2 * (t * (t - 2) - 1) + b;
}

double inCubic(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  t /= d;
  return c * t * t * t + b;
}

double outCubic(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  // Shifted to -1..0, so the cube rises from -1 to 0 and the added 1 makes that 0..1.
  t = t / d - 1;
  return c * (t * t * t + 1) + b;
}

double inOutCubic(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t + b;
  t -= 2;
  return c / 2 * (t * t * t + 2) + b;
}

double inQuart(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  t /= d;
  return c * t * t * t * t + b;
}

double outQuart(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  t = t / d - 1;
  // An even power loses the sign of t, hence the negated form, unlike the cubic.
  return -c * (t * t * t * t - 1) + b;
}

double inOutQuart(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t * t + b;
  t -= 2;
  return -c / 2 * (t * t * t * t - 2) + b;
}

double inExpo(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  // At t = 0 the power is 2^-10, which would start the curve c/1024 away from b.
  return t == 0 ? b : c * std::pow(2.0, 10 * (t / d - 1)) + b;
}

double outExpo(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  // Here the end needs the exact case: the formula stops c/1024 short of b + c.
  return t == d ? b + c : c * (-std::pow(2.0, -10 * t / d) + 1) + b;
}

double inOutExpo(double t, double d, double b, double c) {
  if (d <= 0) return b + c;
  // Both end points are compared before t is rescaled; each half would miss its end by c/2048.
  if (t == 0) return b;
  if (t == d) return b + c;
  t /= d / 2;
  if (t < 1) return c / 2 * std::pow(2.0, 10 * (t - 1)) + b;
  t -= 1;
  return c / 2 * (-std::pow(2.0, -10 * t) + 2) + b;
}

}  // namespace platform::ease
