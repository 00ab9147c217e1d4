#pragma once
// Whole numbers in groups of three digits: "1 000" for German, "1.000" for every other language.
#include <optional>
#include <string>

namespace game::NumberFormatter {

// The language is the one given, else the session's chosen language, else the default language ("en").
// The number is taken as its whole part; a negative one keeps its sign in front of the groups.
std::string formatNumber(double number, const std::optional<std::string>& language = std::nullopt);

}  // namespace game::NumberFormatter
