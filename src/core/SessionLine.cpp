/*
 * Converts between the session file's text and a SessionRecord. Reading goes from
 * decodeSessionFile(), which cleans and decodes the Base64, to decodeSessionLine(), which splits
 * the fields and fills the gaps with defaults. lineDamage() judges the same line separately, so a
 * damaged one still yields whatever can be read. Writing takes the path in reverse, and the order
 * of the list in encodeSessionLine() is what the field numbers, counted from 1, refer to.
 */
#include "core/SessionLine.hpp"

#include <cmath>

#include "platform/base64.hpp"
#include "utils/String.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game {

namespace {

// A best score or launch count no play can make negative; what is not finite is none either.
double nonNegative(double n) { return std::isfinite(n) && n > 0 ? n : 0; }

std::string withoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  return text;
}

// What in a decoded line does not parse, or nothing.
std::optional<std::string> lineDamage(std::string_view line) {
  const std::vector<std::string> f = String::split(line, ";");
  // A line of 12 fields lacks just the language, field 13, and is not damaged.
  if (f.size() != 12 && f.size() != 13) return "its line has " + std::to_string(f.size()) + " fields";
  // Fields 6, 9, 10 and 13 are free text and field 7 is not read, so their content cannot count as
  // damage.
  for (const std::size_t n : {1, 2, 3, 4, 11, 12}) {
    if (!vandrel::parseNumber(f[n - 1])) return "field " + std::to_string(n) + " is not a number";
  }
  for (const std::size_t n : {5, 8}) {
    if (f[n - 1] != "0" && f[n - 1] != "1") return "field " + std::to_string(n) + " is not a flag";
  }
  return std::nullopt;
}

}  // namespace

DecodedSession decodeSessionLine(std::string_view line, const SessionDefaults& defaults) {
  std::optional<double> best, total, jump, time, launches, rateMe;
  std::optional<bool> tutorial, sound;
  std::optional<std::string> dog, theme, language;
  DecodedSession out;
  if (!line.empty()) {
    const std::vector<std::string> f = String::split(line, ";");
    // Takes the field number counted from 1 and gives null past the end of a short line, so that a
    // missing field falls back to its default instead of being read out of bounds.
    const auto piece = [&](std::size_t n) -> const std::string* { return n <= f.size() ? &f[n - 1] : nullptr; };
    const auto number = [&](std::size_t n) -> std::optional<double> {
      const std::string* p = piece(n);
      return p ? vandrel::parseNumber(*p) : std::nullopt;
    };
    best = number(1);
    total = number(2);
    jump = number(3);
    time = number(4);
    // This holds a value for every non-empty line: a missing field 5 reads as false and does not
    // by itself reset the four numbers.
    tutorial = piece(5) && *piece(5) == "1";
    // A field that is present but empty gives an empty list, not an absent one, so the keeper is
    // still initialised, with no ids. "a,,b" gives "a" and "b".
    if (const std::string* p = piece(6)) {
      std::vector<std::string> ids;
      for (auto& id : String::split(withoutLineBreaks(*p), ",")) {
        if (!id.empty()) ids.push_back(std::move(id));
      }
      out.announcedAchievements = std::move(ids);
    }
    if (const std::string* p = piece(8)) sound = *p == "1";
    if (const std::string* p = piece(9)) dog = withoutLineBreaks(*p);
    if (const std::string* p = piece(10)) theme = withoutLineBreaks(*p);
    launches = number(11);
    rateMe = number(12);
    if (const std::string* p = piece(13)) language = withoutLineBreaks(*p);
  }
  SessionRecord& r = out.record;
  // All or nothing: if field 1 is 120 but field 2 does not parse, the 120 is dropped as well and
  // all five keep the struct's initial values.
  if (best && total && jump && time && tutorial) {
    r.bestScore = nonNegative(*best);
    r.totalScore = *total;
    r.totalJumpHeight = *jump;
    r.totalGameplayTime = *time;
    r.tutorialComplete = *tutorial;
  }
  // A missing field leaves the sound on, but a present one turns it off unless it is exactly "1".
  r.sound = sound.value_or(true);
  r.selectedDog = dog.value_or(defaults.firstDogId);
  r.selectedTheme = theme.value_or(defaults.firstThemeId);
  r.launchesCounter = nonNegative(launches.value_or(0));
  r.rateMeState = rateMe.value_or(0);
  // "nil" is what encodeSessionLine() writes for an absent language, so it must not come back as a
  // language named "nil".
  if (language && *language != "nil") r.language = *language;
  return out;
}

DecodedSession decodeSessionFile(std::string_view content, const SessionDefaults& defaults) {
  // A text editor's line breaks and final line feed are not part of the encoding; nor is a lost padding.
  std::string text(content);
  std::erase_if(text, [](char c) { return std::string_view(" \t\n\r\v\f").find(c) != std::string_view::npos; });
  // A length of 10 gets two "=", 11 gets one and 12 none. A remainder of 1 cannot come from lost
  // padding, because a Base64 group has at least two characters before it; such text stays as it
  // is and fails the length test below.
  if (text.size() % 4 != 1) text.append((4 - text.size() % 4) % 4, '=');
  const std::optional<std::string> line = text.size() % 4 == 0 ? platform::base64Decode(text) : std::nullopt;
  DecodedSession out = decodeSessionLine(line ? std::string_view(*line) : std::string_view(), defaults);
  // An empty file, or one of white space alone, gives the defaults without being marked as
  // damaged, so initSession() leaves it in place.
  if (!text.empty()) out.damage = line ? lineDamage(*line) : "it is not Base64";
  return out;
}

// Nothing is escaped: a ";" inside an id would shift every later field, and a "," inside an
// achievement id would split it in two. Field 7 is written empty to hold its place, so that the
// fields after it keep their numbers.
std::string encodeSessionLine(const SessionRecord& r, const std::vector<std::string>& announcedAchievements) {
  using vandrel::numberToText;
  const std::vector<std::string> fields = {numberToText(r.bestScore),
                                           numberToText(r.totalScore),
                                           numberToText(r.totalJumpHeight),
                                           numberToText(r.totalGameplayTime),
                                           r.tutorialComplete ? "1" : "0",
                                           String::chain(announcedAchievements, ","),
                                           "",
                                           r.sound ? "1" : "0",
                                           r.selectedDog,
                                           r.selectedTheme,
                                           numberToText(r.launchesCounter),
                                           numberToText(r.rateMeState),
                                           r.language.value_or("nil")};
  return String::chain(fields, ";");
}

std::string encodeSessionFile(const SessionRecord& record, const std::vector<std::string>& announcedAchievements) {
  return platform::base64Encode(encodeSessionLine(record, announcedAchievements));
}

std::vector<std::string> sessionFieldLines(const SessionRecord& r) {
  using vandrel::numberToText;
  const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  return {"bestScore = " + numberToText(r.bestScore),
          "totalScore = " + numberToText(r.totalScore),
          "totalJumpHeight = " + numberToText(r.totalJumpHeight),
          "totalGameplayTime = " + numberToText(r.totalGameplayTime),
          "tutorialComplete = " + flag(r.tutorialComplete),
          "sound = " + flag(r.sound),
          "selectedDog = " + r.selectedDog,
          "selectedTheme = " + r.selectedTheme,
          "launchesCounter = " + numberToText(r.launchesCounter),
          "rateMeState = " + numberToText(r.rateMeState),
          "language = " + r.language.value_or("nil")};
}

}  // namespace game
