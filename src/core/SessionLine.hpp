#pragma once
// The session file's content: Base64 of one line of 13 fields separated by ";". Pure text rules, no files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The stored fields of the player's record.
struct SessionRecord {
  double bestScore = 0;
  double totalScore = 0;
  double totalJumpHeight = 0;
  double totalGameplayTime = 0;
  bool tutorialComplete = false;
  bool sound = true;
  std::string selectedDog;
  std::string selectedTheme;
  double launchesCounter = 0;
  double rateMeState = 0;
  std::optional<std::string> language;  // absent until the player chooses
  friend bool operator==(const SessionRecord&, const SessionRecord&) = default;
};

// The ids the record falls back to: the first records of the dog and theme catalogues.
struct SessionDefaults {
  std::string firstDogId;
  std::string firstThemeId;
};

struct DecodedSession {
  SessionRecord record;
  // Field 6 when the line has one: the non-empty ids between its ",".
  std::optional<std::vector<std::string>> announcedAchievements;
  // Why the file's content is damaged (it does not decode, or its fields do not parse); the record then holds
  // what could be read and the defaults for the rest.
  std::optional<std::string> damage;
};

// Reads a line field by field and applies the defaults: an unreadable number among fields 1 to 4 resets
// fields 1 to 5 together; every other field falls back on its own. An empty line gives every default. Values
// no record can hold are cleaned: a negative or non-finite best score or launch counter reads as 0, line
// breaks are dropped from the texts.
DecodedSession decodeSessionLine(std::string_view line, const SessionDefaults& defaults);
// Decodes the file's Base64 first: white space anywhere in it is ignored and missing "=" padding is supplied.
// Content that then does not decode reads as an empty line; a line of other than 12 or 13 fields, a number
// field that is not a number or a flag that is neither "0" nor "1" is read as decodeSessionLine does. Both
// are marked as damage.
DecodedSession decodeSessionFile(std::string_view content, const SessionDefaults& defaults);

std::string encodeSessionLine(const SessionRecord& record, const std::vector<std::string>& announcedAchievements);
std::string encodeSessionFile(const SessionRecord& record, const std::vector<std::string>& announcedAchievements);

// "bestScore = 0", ... one per stored field ("true", "false", and "nil" for an absent language).
std::vector<std::string> sessionFieldLines(const SessionRecord& record);

}  // namespace game
