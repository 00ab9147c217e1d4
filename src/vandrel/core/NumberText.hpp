#pragma once
// The one way numbers become text and text becomes numbers, everywhere in the framework and the game.
// Both directions are locale-free.
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

// General floating form with at most 14 significant digits: 5 -> "5", 0.1 -> "0.1", 1e14 -> "1e+14",
// 0.00001 -> "1e-05"; infinities and NaN as "inf", "-inf", "nan".
std::string numberToText(double value);

// Space, tab, line feed, carriage return, vertical tab and form feed.
bool isWhitespace(char c);
std::string_view trimWhitespace(std::string_view text);

// The number a text reads as: apart from surrounding whitespace, a decimal number (optional sign, digits,
// optional fraction, optional exponent; ".5" and "5." count) or an integer in hexadecimal after "0x" (with an
// optional sign). nullopt for anything else, and for a decimal whose value lies outside the range of double,
// so that no infinity enters the data from a text.
std::optional<double> parseNumber(std::string_view text);

}  // namespace vandrel
