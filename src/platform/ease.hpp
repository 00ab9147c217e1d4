#pragma once
// Easing curves of the published (Penner) form f(t, d, b, c): t is the time since the start (0..d), d the
// duration, b the start value and c the change (end − start). Every curve gives b at t = 0 and b + c at t = d;
// a duration of 0 or less gives b + c (the end state) instead of a division by zero.
namespace platform {

using Ease = double (*)(double t, double d, double b, double c);

namespace ease {

double linear(double t, double d, double b, double c);

double inQuad(double t, double d, double b, double c);
double outQuad(double t, double d, double b, double c);
double inOutQuad(double t, double d, double b, double c);

double inCubic(double t, double d, double b, double c);
double outCubic(double t, double d, double b, double c);
double inOutCubic(double t, double d, double b, double c);

double inQuart(double t, double d, double b, double c);
double outQuart(double t, double d, double b, double c);
double inOutQuart(double t, double d, double b, double c);

// The exponential curves jump to their end points exactly at t = 0 and t = d, as published.
double inExpo(double t, double d, double b, double c);
double outExpo(double t, double d, double b, double c);
double inOutExpo(double t, double d, double b, double c);

}  // namespace ease
}  // namespace platform
