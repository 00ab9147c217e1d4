/*
 * Reads numbers in two stages: a strict check of the text's form, then the conversion.
 * parseNumber() trims the text, takes off one sign and chooses the hexadecimal or the decimal
 * branch; the sign is put back at the end. Checking the form first keeps out spellings that
 * std::from_chars would accept, such as inf and nan. The opposite direction is left to the
 * platform.
 */
#include "vandrel/core/NumberText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/number_text.hpp"

namespace vandrel {

std::string numberToText(double value) { return platform::numberToText(value); }

// A fixed set of characters, unlike std::isspace, whose answer depends on the locale.
bool isWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimWhitespace(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isWhitespace(text[begin])) ++begin;
  while (end > begin && isWhitespace(text[end - 1])) --end;
  // A view into the caller's characters, valid as long as they are. For a text of blanks only,
  // begin has reached end and the view is empty.
  return text.substr(begin, end - begin);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Requires a character that isHexDigit() accepts, because whatever fails the first two tests is
// taken for A to F. For example c gives 12.
int hexDigitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Whether `text` is exactly: digits [ "." digits* ] | "." digits, then an optional exponent.
bool isDecimalBody(std::string_view text) {
  std::size_t i = 0;
  std::size_t intDigits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++intDigits;
  std::size_t fracDigits = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++fracDigits;
  }
  // One digit on either side of the point is enough, so "5." and ".5" pass while "." and the empty
  // text fail.
  if (intDigits + fracDigits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++expDigits;
    // An exponent mark needs digits after it: "1e" and "1e+" are rejected here.
    if (expDigits == 0) return false;
  }
  // Anything left over, such as the second point in "1.2.3", makes the text invalid.
  return i == text.size();
}

// The decimal exponent of the leading significant digit of a valid decimal body (clamped), used only to tell
// underflow from overflow.
long long decimalMagnitude(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t i = e + 1;
    bool minus = false;
    // Reading text[i] is within bounds because isDecimalBody() has already required a digit after
    // the exponent mark.
    if (text[i] == '+' || text[i] == '-') minus = text[i++] == '-';
    // Clamping at every step keeps a very long exponent from overflowing the integer.
    for (; i < text.size(); ++i) exponent = std::min<long long>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
    if (minus) exponent = -exponent;
  }
  const std::size_t dot = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, dot);
  const std::size_t firstNonZero = whole.find_first_not_of('0');
  // Counts from the first nonzero digit before the point: 123.4e2 gives 2 + 3 - 0 - 1 = 4,
  // matching 1.234e4.
  if (firstNonZero != std::string_view::npos)
    return exponent + static_cast<long long>(whole.size() - firstNonZero) - 1;
  if (dot == std::string_view::npos) return exponent;
  const std::string_view fraction = mantissa.substr(dot + 1);
  const std::size_t firstFrac = fraction.find_first_not_of('0');
  if (firstFrac == std::string_view::npos) return exponent;
  // With nothing but zeros before the point, the zeros after it count downwards: 0.005e-400 gives
  // -400 - 2 - 1 = -403.
  return exponent - static_cast<long long>(firstFrac) - 1;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  text = trimWhitespace(text);
  bool negative = false;
  // Taken off by hand because from_chars does not accept a plus. A second sign then fails the form
  // check, so "--5" is no number.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // More than two characters are required, so a bare "0x" falls through to the decimal check and
  // fails there. Only the lower-case x counts.
  if (text.size() > 2 && text[0] == '0' && text[1] == 'x') {
    const std::string_view digits = text.substr(2);
    double value = 0;
    for (char c : digits) {
      if (!isHexDigit(c)) return std::nullopt;
      // Built up digit by digit: 0x1F goes 1, then 1 * 16 + 15 = 31. As a double, it rounds beyond
      // 53 significant bits and can reach infinity, which is refused after the loop.
      value = value * 16 + hexDigitValue(c);
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
  }
  if (!isDecimalBody(text)) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars gives the same error for both ends of the range, so the magnitude decides: 1e-400
  // gives -400 and reads as zero with its sign kept, 1e400 gives 400 and yields nullopt.
  if (result.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is no number (see the header).
    return decimalMagnitude(text) < 0 ? std::optional<double>(negative ? -0.0 : 0.0) : std::nullopt;
  }
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace vandrel
