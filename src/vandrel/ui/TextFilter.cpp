/*
 * Fills placeholders by repeated search and splice: find locates the leftmost one, fill asks the
 * text function for its text, writes that in its place and searches again from the start. Both
 * public replace methods run fill and differ in the name it asks for. Beside the text, fill keeps
 * a record of which names each stretch came from, and so tells a text that leads back to itself
 * from one that just holds many placeholders.
 */
#include "vandrel/ui/TextFilter.hpp"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/contract_error.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "vandrel/core/Messages.hpp"
#include "vandrel/core/NumberText.hpp"

namespace vandrel::ui {

namespace {

std::optional<std::string> platformCodeOf(const std::string& platformName) {
  if (platformName == "iPhone OS" || platformName == "Win") return "ios";
  if (platformName == "Android" || platformName == "Mac OS X") return "android";
  return std::nullopt;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

TextFilter::TextFilter(TextFunctionPtr textFunction, std::optional<std::string> pattern,
                       std::optional<std::string> prefix, std::optional<std::string> suffix)
    : textFunction_(std::move(textFunction)) {
  setRegex(std::move(pattern));
  setPrefix(std::move(prefix));
  setSuffix(std::move(suffix));
  // Read once, here: a filter built before a platform is running has no code and keeps asking for
  // plain names.
  if (platform::hasCurrent()) platformCode_ = platformCodeOf(platform::current().system().platformName());
}

void TextFilter::setRegex(std::optional<std::string> pattern) {
  if (!pattern) {
    pattern_.reset();
    return;
  }
  try {
    // emplace drops the old expression before it compiles the new one, so after a failure the
    // default placeholder form is in force.
    pattern_.emplace(*pattern, std::regex::ECMAScript);
  } catch (const std::regex_error&) {
    throw platform::ContractError(messages::placeholderPatternInvalid(*pattern));
  }
}

void TextFilter::setPrefix(std::optional<std::string> prefix) {
  prefix_ = prefix ? std::move(*prefix) : std::string(kDefaultPrefix);
}

void TextFilter::setSuffix(std::optional<std::string> suffix) {
  suffix_ = suffix ? std::move(*suffix) : std::string(kDefaultSuffix);
}

std::optional<TextFilter::Match> TextFilter::find(const std::string& text) const {
  if (pattern_) {
    std::smatch m;
    // An empty match would be replaced without using up any text, and the search could then find
    // it again and again.
    if (!std::regex_search(text, m, *pattern_, std::regex_constants::match_not_null)) return std::nullopt;
    // A group that took no part in the match counts as absent. With the pattern %(\w+)%, the text
    // "a%title%b" gives position 1, length 7 and the name "title".
    const bool grouped = m.size() > 1 && m[1].matched;
    return Match{static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)),
                 grouped ? m[1].str() : m[0].str()};
  }
  // The leftmost "||" + letters + "||"; scanned by hand, so that a long text costs linear time and no stack.
  std::size_t from = 0;
  while (true) {
    const std::size_t open = text.find("||", from);
    if (open == std::string::npos) return std::nullopt;
    std::size_t end = open + 2;
    while (end < text.size() && isAsciiLetter(text[end])) ++end;
    // At least one letter is needed, so "||||" is no placeholder. In "||title||" open is 0 and end
    // is 7, which gives length 9 and a name of 5 characters from position 2.
    if (end > open + 2 && text.compare(end, 2, "||") == 0) {
      return Match{open, end + 2 - open, text.substr(open + 2, end - open - 2)};
    }
    // Goes on by one character, not two, as bars can overlap: in "|||a||" the try at 0 fails and
    // the one at 1 finds the placeholder.
    from = open + 1;
  }
}

std::string TextFilter::fill(std::string_view text, bool platformSpecific) const {
  std::string result(text);
  // The result in runs of characters, each with the names whose texts it came from. A placeholder's sources
  // are those of every run it touches; its text gets them and its own name. Each such step lengthens the
  // sources of what it writes, so without a name among its own sources filling ends however long the text.
  struct Run {
    std::size_t length;
    std::shared_ptr<const std::set<std::string>> sources;
  };
  // The run lengths add up to result.size() whenever the loop looks for the next match; the
  // splitting below relies on it.
  std::vector<Run> runs{{result.size(), std::make_shared<const std::set<std::string>>()}};
  bool looped = false;
  int replacements = 0;
  while (const auto match = find(result)) {
    // Both conditions are needed: 1500 placeholders without a loop are all filled, while a looping
    // text gets 1000 replacements and fails at the next placeholder.
    if (looped && replacements >= kMaxReplacements) {
      throw platform::ContractError(messages::tooManyReplacements(numberToText(kMaxReplacements)));
    }
    if (!textFunction_) throw platform::ContractError(messages::kTextFunctionNil);
    const std::string name =
        platformSpecific && platformCode_ ? prefix_ + match->name + suffix_ + *platformCode_ : match->name;
    const std::optional<std::string> replacement = textFunction_->call(name);
    if (!replacement) throw platform::ContractError(messages::textFunctionGaveNothing(name));

    // The match covers [from, to). With "a||x||b" as one run of 7, from is 1 and to is 6; the text
    // "hi" for x turns the run into runs of 1, 2 and 1.
    const std::size_t from = match->position, to = match->position + match->length;
    std::vector<Run> next;
    next.reserve(runs.size() + 2);
    auto sources = std::make_shared<std::set<std::string>>();
    std::size_t at = 0;
    bool placed = false;
    for (const Run& run : runs) {
      const std::size_t end = at + run.length;
      if (end <= from || at >= to) {
        // Reached when the match ended exactly on a run boundary, so that no cut run could mark
        // the place.
        if (at >= to && !placed) {
          placed = true;
          next.push_back({0, nullptr});  // the replacement's place, filled in below
        }
        next.push_back(run);
      } else {
        if (at < from) next.push_back({from - at, run.sources});
        sources->insert(run.sources->begin(), run.sources->end());
        // The match ends inside this run, whose rest keeps its old sources.
        if (end > to) {
          placed = true;
          next.push_back({0, nullptr});
          next.push_back({end - to, run.sources});
        }
      }
      at = end;
    }
    // The match reached the end of the text, so no later run marked the place.
    if (!placed) next.push_back({0, nullptr});
    // Must come before the name is added, or every replacement would look like a loop. If the text
    // for a is "||a||", the first pass finds no sources and the second finds a among them.
    looped = looped || sources->contains(name);
    sources->insert(name);
    for (Run& run : next) {
      // Null sources mark the one new run, so the set is moved from just once.
      if (!run.sources) run = {replacement->size(), std::move(sources)};
    }
    // An empty replacement leaves a run of length 0, which would lend its names to a placeholder
    // formed later across that spot.
    std::erase_if(next, [](const Run& run) { return run.length == 0; });
    runs = std::move(next);
    result.replace(from, match->length, *replacement);
    ++replacements;
  }
  return result;
}

std::string TextFilter::replaceText(std::string_view text) const { return fill(text, false); }

std::string TextFilter::replateTextByPlatformSpecification(std::string_view text) const {
  return fill(text, true);
}

}  // namespace vandrel::ui
