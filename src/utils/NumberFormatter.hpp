#pragma once
// Whole numbers in groups of three digits: "1 000" for German, "1.000" for every other language.
#include <optional>
#include <string>

namespace game::NumberFormatter {

// `language` is the player's chosen language (the caller passes `Session::language`); none gives the default
// language, "en". The number is taken as its whole part; a negative one keeps its sign in front of the groups.
std::string formatNumber(double number, const std::optional<std::string>& language);

}  // namespace game::NumberFormatter
