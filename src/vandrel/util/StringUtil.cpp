/*
 * Text helpers that scan their input view and return newly built strings, so results do not depend
 * on the caller's buffer. The counted forms pair the text with the number of changes, and remove
 * is replace with an empty replacement. The last four functions always throw.
 */
#include "vandrel/util/StringUtil.hpp"

#include "platform/contract_error.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/core/NumberText.hpp"

namespace vandrel {

std::string StringUtil::trim(std::string_view text) { return std::string(trimWhitespace(text)); }

StringUtil::Counted StringUtil::ltrim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && isWhitespace(text[begin])) ++begin;
  // The whole leading run counts as one replacement, so three leading spaces give 1, not 3.
  return {std::string(text.substr(begin)), begin > 0 ? 1 : 0};
}

StringUtil::Counted StringUtil::rtrim(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && isWhitespace(text[end - 1])) --end;
  return {std::string(text.substr(0, end)), end < text.size() ? 1 : 0};
}

StringUtil::Counted StringUtil::remove(std::string_view text, std::string_view search) {
  return replace(text, search, "");
}

StringUtil::Counted StringUtil::replace(std::string_view text, std::string_view search,
                                        std::string_view replacement) {
  // An empty search would be found at every position without moving pos forward, and the loop
  // would never end.
  if (search.empty()) return {std::string(text), 0};
  std::string result;
  int count = 0;
  std::size_t pos = 0;
  for (std::size_t found = text.find(search); found != std::string_view::npos; found = text.find(search, pos)) {
    result.append(text.substr(pos, found - pos));
    result.append(replacement);
    // The search resumes after the match in the source text, so matches do not overlap and
    // inserted text is not searched: replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
    pos = found + search.size();
    ++count;
  }
  result.append(text.substr(pos));
  return {result, count};
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator,
                                           std::optional<int> maximum) {
  if (separator.empty() || text.find(separator) == std::string_view::npos) return {std::string(text)};
  // 0 stands for no limit, which covers an absent, zero or negative maximum.
  const int limit = maximum && *maximum >= 1 ? *maximum : 0;
  std::vector<std::string> pieces;
  std::size_t pos = 0;
  for (std::size_t found = text.find(separator); found != std::string_view::npos;
       found = text.find(separator, pos)) {
    pieces.emplace_back(text.substr(pos, found - pos));
    pos = found + separator.size();
    // Returning here skips the tail: "a,b,c" cut at "," with a maximum of 2 gives "a" and "b",
    // while 3 also gives "c" through the final append.
    if (limit > 0 && static_cast<int>(pieces.size()) == limit) return pieces;
  }
  pieces.emplace_back(text.substr(pos));
  return pieces;
}

std::vector<std::string> StringUtil::parse(std::string_view text, SeparatorClass separators) {
  const auto inClass = [&separators](char c) {
    return separators.isWhitespace ? isWhitespace(c) : c == separators.c;
  };
  std::vector<std::string> runs;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    // The end test comes first, so text[i] is not read past the end and the last run is still
    // closed. With whitespace as the class, "a  b" gives "a", two spaces, "b".
    if (i == text.size() || inClass(text[i]) != inClass(text[start])) {
      runs.emplace_back(text.substr(start, i - start));
      start = i;
    }
  }
  // An empty text gives one empty run, so callers get at least one element.
  if (runs.empty()) runs.emplace_back();
  return runs;
}

bool StringUtil::beginsWith(std::string_view, std::string_view) {
  throw platform::ContractError(messages::notImplemented("beginsWith"));
}

bool StringUtil::endsWith(std::string_view, std::string_view) {
  throw platform::ContractError(messages::notImplemented("endsWith"));
}

std::string StringUtil::toLowerCase(std::string_view) {
  throw platform::ContractError(messages::notImplemented("toLowerCase"));
}

std::string StringUtil::toUpperCase(std::string_view) {
  throw platform::ContractError(messages::notImplemented("toUpperCase"));
}

}  // namespace vandrel
