/*
 * Cuts a text at a literal separator and joins texts with one, each in a single pass from left to
 * right.
 */
#include "utils/String.hpp"

#include "platform/contract_error.hpp"

namespace game::String {

std::vector<std::string> split(std::string_view text, std::string_view separator, std::optional<int> maximum) {
  if (separator.empty()) throw platform::ContractError("String.split: the separator must not be empty");
  // An absent, zero or negative maximum becomes 0, which means no limit.
  const std::size_t limit = maximum && *maximum >= 1 ? static_cast<std::size_t>(*maximum) : 0;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
    // "a,b,c" with maximum 2 returns here with "a" and "b"; "a,b" has one separator only, so its
    // "b" comes from the tail below.
    if (limit != 0 && pieces.size() == limit) return pieces;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string chain(std::span<const std::string> list, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += separator;
    out += list[i];
  }
  return out;
}

}  // namespace game::String
