/*
 * Computes a vector's length, rescales it and prints it.
 */
#include "vandrel/geom/Vector2.hpp"

#include <cmath>
#include <string>

#include "vandrel/core/NumberText.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace vandrel {

double Vector2::length() const { return std::sqrt(x * x + y * y); }

void Vector2::normalize(double targetLength) {
  // Taken once, before x changes, so both components use the old length: (3, 4) with target 10
  // becomes (6, 8).
  const double current = length();
  x = x / current * targetLength;
  y = y / current * targetLength;
}

void Vector2::trace() const { ConsoleOutput::printLine("[" + numberToText(x) + ", " + numberToText(y) + "]"); }

}  // namespace vandrel
