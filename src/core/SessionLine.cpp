#include "core/SessionLine.hpp"

#include "platform/base64.hpp"
#include "utils/String.hpp"
#include "vandrel/core/NumberText.hpp"

namespace game {

DecodedSession decodeSessionLine(std::string_view line, const SessionDefaults& defaults) {
  std::optional<double> best, total, jump, time, launches, rateMe;
  std::optional<bool> tutorial, sound;
  std::optional<std::string> dog, theme, language;
  DecodedSession out;
  if (!line.empty()) {
    const std::vector<std::string> f = String::split(line, ";");
    const auto piece = [&](std::size_t n) -> const std::string* { return n <= f.size() ? &f[n - 1] : nullptr; };
    const auto number = [&](std::size_t n) -> std::optional<double> {
      const std::string* p = piece(n);
      return p ? vandrel::parseNumber(*p) : std::nullopt;
    };
    best = number(1);
    total = number(2);
    jump = number(3);
    time = number(4);
    tutorial = piece(5) && *piece(5) == "1";
    if (const std::string* p = piece(6)) {
      std::vector<std::string> ids;
      for (auto& id : String::split(*p, ",")) {
        if (!id.empty()) ids.push_back(std::move(id));
      }
      out.announcedAchievements = std::move(ids);
    }
    if (const std::string* p = piece(8)) sound = *p == "1";
    if (const std::string* p = piece(9)) dog = *p;
    if (const std::string* p = piece(10)) theme = *p;
    launches = number(11);
    rateMe = number(12);
    if (const std::string* p = piece(13)) language = *p;
  }
  SessionRecord& r = out.record;
  if (best && total && jump && time && tutorial) {
    r.bestScore = *best;
    r.totalScore = *total;
    r.totalJumpHeight = *jump;
    r.totalGameplayTime = *time;
    r.tutorialComplete = *tutorial;
  }
  r.sound = sound.value_or(true);
  r.selectedDog = dog.value_or(defaults.firstDogId);
  r.selectedTheme = theme.value_or(defaults.firstThemeId);
  r.launchesCounter = launches.value_or(0);
  r.rateMeState = rateMe.value_or(0);
  if (language && *language != "nil") r.language = *language;
  return out;
}

DecodedSession decodeSessionFile(std::string_view content, const SessionDefaults& defaults) {
  // A text editor's final line feed (or any trailing white space) is not part of the encoding.
  while (!content.empty() && std::string_view(" \t\n\r\v\f").find(content.back()) != std::string_view::npos) {
    content.remove_suffix(1);
  }
  const std::optional<std::string> line = platform::base64Decode(content);
  return decodeSessionLine(line ? std::string_view(*line) : std::string_view(), defaults);
}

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
