#pragma once
// The one way a number becomes text, for every layer: general floating form with at most 14 significant
// digits, locale-free (5 -> "5", 0.1 -> "0.1", 1e14 -> "1e+14"; infinities and NaN as "inf", "-inf", "nan").
#include <charconv>
#include <string>

namespace platform {

inline std::string numberToText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 14);
  return std::string(buffer, result.ptr);
}

}  // namespace platform
