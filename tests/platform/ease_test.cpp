/*
 * Checks the easing functions in two ways: against a table of worked values, and at the limits of
 * their time range. The first test walks the samples, while the other two run the whole curve list
 * through the start, the end and durations that are not positive. Both tables pair a function with
 * a name that serves only to label failures.
 */
#include "platform/ease.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Curve {
  const char* name;
  Ease fn;
};

// The start, end and zero-duration tests cover just the curves listed here, so a new curve needs a
// row.
const Curve kCurves[] = {
    {"linear", ease::linear},         {"inQuad", ease::inQuad},   {"outQuad", ease::outQuad},
    {"inOutQuad", ease::inOutQuad},   {"inCubic", ease::inCubic}, {"outCubic", ease::outCubic},
    {"inOutCubic", ease::inOutCubic}, {"inQuart", ease::inQuart}, {"outQuart", ease::outQuart},
    {"inOutQuart", ease::inOutQuart}, {"inExpo", ease::inExpo},   {"outExpo", ease::outExpo},
    {"inOutExpo", ease::inOutExpo},
};

struct Sample {
  const char* name;
  Ease fn;
  // Elapsed time, duration, start value and change, in call order. c is a difference, not the
  // target: b = 10 with c = -20 ends at -10.
  double t, d, b, c;
  // For outQuad at 250 of 1000 the progress is 1 - 0.75² = 0.4375, which gives 43.75 for b = 0, c
  // = 100 and 10 - 8.75 = 1.25 for b = 10, c = -20.
  double expected;
};

// Values of the published equations, worked out by hand.
const Sample kSamples[] = {
    {"linear", ease::linear, 250, 1000, 0, 100, 25},
    {"linear", ease::linear, 500, 1000, 10, -20, 0},
    {"inQuad", ease::inQuad, 250, 1000, 0, 100, 6.25},
    {"inQuad", ease::inQuad, 500, 1000, 0, 100, 25},
    {"outQuad", ease::outQuad, 250, 1000, 0, 100, 43.75},
    {"outQuad", ease::outQuad, 500, 1000, 0, 100, 75},
    {"outQuad", ease::outQuad, 250, 1000, 10, -20, 1.25},
    {"inOutQuad", ease::inOutQuad, 250, 1000, 0, 100, 12.5},
    {"inOutQuad", ease::inOutQuad, 500, 1000, 0, 100, 50},
    {"inOutQuad", ease::inOutQuad, 750, 1000, 0, 100, 87.5},
    {"inCubic", ease::inCubic, 250, 1000, 0, 100, 1.5625},
    {"inCubic", ease::inCubic, 500, 1000, 0, 100, 12.5},
    {"outCubic", ease::outCubic, 250, 1000, 0, 100, 57.8125},
    {"outCubic", ease::outCubic, 500, 1000, 0, 100, 87.5},
    {"inOutCubic", ease::inOutCubic, 250, 1000, 0, 100, 6.25},
    {"inOutCubic", ease::inOutCubic, 750, 1000, 0, 100, 93.75},
    {"inQuart", ease::inQuart, 500, 1000, 0, 100, 6.25},
    {"outQuart", ease::outQuart, 250, 1000, 0, 100, 68.359375},
    {"outQuart", ease::outQuart, 500, 1000, 0, 100, 93.75},
    {"inOutQuart", ease::inOutQuart, 250, 1000, 0, 100, 3.125},
    {"inOutQuart", ease::inOutQuart, 750, 1000, 0, 100, 96.875},
    {"inExpo", ease::inExpo, 500, 1000, 0, 100, 3.125},
    {"inExpo", ease::inExpo, 900, 1000, 0, 100, 50},
    {"inExpo", ease::inExpo, 500, 1000, 10, -20, 9.375},
    {"outExpo", ease::outExpo, 100, 1000, 0, 100, 50},
    {"outExpo", ease::outExpo, 500, 1000, 0, 100, 96.875},
    {"inOutExpo", ease::inOutExpo, 250, 1000, 0, 100, 1.5625},
    {"inOutExpo", ease::inOutExpo, 500, 1000, 0, 100, 50},
    {"inOutExpo", ease::inOutExpo, 750, 1000, 0, 100, 98.4375},
};

TEST(Ease, CurvesMatchThePublishedEquations) {
  for (const Sample& s : kSamples)
    EXPECT_DOUBLE_EQ(s.fn(s.t, s.d, s.b, s.c), s.expected) << s.name << " at t=" << s.t << " b=" << s.b;
}

// The exponential curves make this more than a formality: a bare 2^(10(t/d - 1)) is still 2^-10 at
// t = 0, which would start inExpo near 7.04 instead of 7.
TEST(Ease, EveryCurveStartsAtBeginAndEndsAtTarget) {
  for (const Curve& curve : kCurves) {
    EXPECT_DOUBLE_EQ(curve.fn(0, 300, 7, 40), 7) << curve.name;
    EXPECT_DOUBLE_EQ(curve.fn(300, 300, 7, 40), 47) << curve.name;
  }
}

TEST(Ease, ZeroDurationGivesTheEndValue) {
  for (const Curve& curve : kCurves) {
    // Dividing 0 by 0 would give NaN, so the duration has to be tested before the division; the
    // end value wins even at t = 0.
    EXPECT_DOUBLE_EQ(curve.fn(0, 0, 7, 40), 47) << curve.name;
    // A negative duration also counts as finished; plain linear arithmetic would give 7 + 40 * -5
    // = -193.
    EXPECT_DOUBLE_EQ(curve.fn(5, -1, 7, 40), 47) << curve.name;
  }
}

}  // namespace
}  // namespace platform
