/*
 * Writes, compares and hashes typed values, and makes them from text. Equality and hash() must
 * change together, because equal values have to hash alike for Scalar to work as a key in hashed
 * containers.
 */
#include "vandrel/core/Scalar.hpp"

#include <cmath>

#include "vandrel/core/NumberText.hpp"

namespace vandrel {

std::string Scalar::toText() const {
  if (isBool()) return asBool() ? "true" : "false";
  if (isNumber()) return numberToText(asNumber());
  if (isText()) return asText();
  return {};
}

bool operator==(const Scalar& a, const Scalar& b) {
  if (a.data_.index() != b.data_.index()) return false;
  if (a.isNumber()) {
    const double x = a.asNumber(), y = b.asNumber();
    return x == y || (std::isnan(x) && std::isnan(y));
  }
  return a.data_ == b.data_;
}

std::size_t Scalar::hash() const {
  if (isBool()) return asBool() ? 0x9e3779b9u : 0x7f4a7c15u;
  if (isNumber()) {
    const double x = asNumber();
    // NaN has many bit patterns that all compare equal here, so they share one fixed hash;
    // likewise both zeros are hashed as 0.0.
    if (std::isnan(x)) return 0x5bd1e995u;
    return std::hash<double>{}(x == 0 ? 0.0 : x);
  }
  if (isText()) return std::hash<std::string>{}(asText()) ^ 0x27d4eb2fu;
  return 0;
}

// parseNumber() trims but the boolean tests do not: " 5 " becomes 5, while " true" stays text. The
// spelling of a number is lost, so "1.50" is written back as "1.5".
Scalar typedValue(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  if (auto number = parseNumber(text)) return *number;
  return std::string(text);
}

}  // namespace vandrel
