/*
 * Builds colours from packed numbers and "#" texts, and scales them for the platform; the text
 * form is parsed to a number and split by newFromNumber.
 */
#include "vandrel/geom/Color.hpp"

#include <cmath>
#include <string>

#include "platform/contract_error.hpp"
#include "vandrel/core/Messages.hpp"

namespace vandrel {

// Peels off red, then green, and leaves blue as the rest: 660510 gives 10, the remaining 5150
// gives 20, and 30 is left.
Color Color::newFromNumber(double number) {
  const double r = std::floor(number / 65536);
  const double g = std::floor((number - r * 65536) / 256);
  const double b = number - r * 65536 - g * 256;
  return {r, g, b, 255};
}

Color Color::newFromHTML(std::string_view text) {
  // At most 13 hexadecimal digits keep the number exact in a double.
  const std::string_view digits = text.empty() ? text : text.substr(1);
  const bool valid = !text.empty() && text.front() == '#' && !digits.empty() && digits.size() <= 13 &&
                     digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
  if (!valid) throw platform::ContractError(messages::colorNotHTML(text));
  double number = 0;
  for (const char c : digits) {
    // The digits are already checked, so anything above '9' is a letter; the OR with 0x20 lowers
    // its case, and 'F' gives 15.
    const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    number = number * 16 + digit;
  }
  return newFromNumber(number);
}

platform::Color Color::toPlatform() const {
  return {static_cast<float>(r / 255), static_cast<float>(g / 255), static_cast<float>(b / 255),
          static_cast<float>(a / 255)};
}

}  // namespace vandrel
