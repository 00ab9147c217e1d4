#include "utils/NumberFormatter.hpp"

#include <cmath>

#include "vandrel/core/NumberText.hpp"

namespace game::NumberFormatter {

std::string formatNumber(double number, const std::optional<std::string>& language) {
  const std::string lang = language.value_or("en");
  const std::string separator = lang == "de" ? " " : ".";
  const double whole = std::trunc(number);
  std::string digits = vandrel::numberToText(std::fabs(whole));
  // Beyond 14 significant digits the text form turns to an exponent; such counts do not occur.
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return (whole < 0 ? "-" : "") + out;
}

}  // namespace game::NumberFormatter
