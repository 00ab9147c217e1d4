#include "vandrel/util/TimeFormatter.hpp"

#include <charconv>
#include <cmath>

namespace vandrel {

namespace {

// A whole number with at least two digits (a leading zero below 10, as "%02d" writes it).
std::string twoDigits(double whole) {
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0).ptr;
  std::string text(buffer, end);
  if (text.size() < 2) text.insert(0, 1, '0');
  return text;
}

}  // namespace

std::string TimeFormatter::formatMinSec(double seconds, std::string_view separator) {
  if (!std::isfinite(seconds)) return "--" + std::string(separator) + "--";
  const double minutes = std::floor(seconds / 60) + 0.0;  // no "-0"
  double remainder = std::fmod(seconds, 60);
  if (remainder < 0) remainder += 60;
  return twoDigits(minutes) + std::string(separator) + twoDigits(std::floor(remainder));
}

}  // namespace vandrel
