/*
 * Pins down the text form of the saved session: one line of thirteen fields split by semicolons,
 * which the file holds as base64. Decoding gives a record plus a separate list of announced
 * achievement ids, with gaps filled from defaults; encoding takes the same two parts back to text.
 * The tests work on strings and values alone, with no driver and no disk.
 */
#include <gtest/gtest.h>

#include "core/SessionLine.hpp"
#include "platform/base64.hpp"

namespace game {
namespace {

// Only the dog and the theme come from outside. The other defaults, such as sound being on, are
// the initial values of SessionRecord itself, which is why defaults() sets just these two.
const SessionDefaults kDefaults{"jack_russell", "shanghai"};

SessionRecord defaults() {
  SessionRecord r;
  r.selectedDog = "jack_russell";
  r.selectedTheme = "shanghai";
  return r;
}

// The parameters follow the order of the fields in the line, except that the sixth and seventh are
// left out: the announced ids are not part of the record, and the seventh field is empty in these
// lines.
SessionRecord record(double best, double total, double jump, double time, bool tutorial, bool sound,
                     std::string dog, std::string theme, double launches, double rate,
                     std::optional<std::string> language) {
  return {best,
          total,
          jump,
          time,
          tutorial,
          sound,
          std::move(dog),
          std::move(theme),
          launches,
          rate,
          std::move(language)};
}

using Ids = std::optional<std::vector<std::string>>;

// The first five fields stand or fall together: with "abc" as the second, 12.5 is lost as well and
// the tutorial flag turns false, while the dog, theme and counters after them survive. A bad
// launch or rate counter costs only itself.
TEST(SessionLine, ReadingRules) {
  struct Case {
    const char* name;
    const char* line;
    SessionRecord expected;
    // nullopt means the line ended before the sixth field; an empty list means the field was there
    // but held no ids.
    Ids announced;
  };
  // Absent and empty are different things for texts. A missing language, or the word nil, gives no
  // value, but an empty field stays an empty string, and an empty dog or theme is not replaced by
  // its default. Numbers may carry surrounding spaces, a plus sign, a hexadecimal prefix or an
  // exponent, so "0x10" reads as 16 and "1e3" as 1000.
  const Case cases[] = {
      {"empty line: every default", "", defaults(), std::nullopt},
      {"all 13 fields", "12.5;100;20;60000;1;a,b;;0;corgi;night;7;1;de",
       record(12.5, 100, 20, 60000, true, false, "corgi", "night", 7, 1, "de"), Ids({"a", "b"})},
      {"12 fields: language absent", "12.5;100;20;60000;1;a;;0;corgi;night;7;1",
       record(12.5, 100, 20, 60000, true, false, "corgi", "night", 7, 1, std::nullopt), Ids({"a"})},
      {"nil language", "1;2;3;4;0;;;1;boxer;space;3;0;nil",
       record(1, 2, 3, 4, false, true, "boxer", "space", 3, 0, std::nullopt), Ids(std::vector<std::string>{})},
      {"bad second field resets fields 1 to 5 only", "12.5;abc;20;60000;1;;;0;corgi;night;7;1;en_GB",
       record(0, 0, 0, 0, false, false, "corgi", "night", 7, 1, "en_GB"), Ids(std::vector<std::string>{})},
      {"one field: totals missing, rest default", "5", defaults(), std::nullopt},
      {"five fields", "1;2;3;4;1", record(1, 2, 3, 4, true, true, "jack_russell", "shanghai", 0, 0, std::nullopt),
       std::nullopt},
      {"flags are true only for 1", "1;2;3;4;2;;;yes;corgi;night;1;0;de",
       record(1, 2, 3, 4, false, false, "corgi", "night", 1, 0, "de"), Ids(std::vector<std::string>{})},
      {"empty ids are dropped", "0;0;0;0;0;,a,,b,;;1;corgi;night;1;0;de",
       record(0, 0, 0, 0, false, true, "corgi", "night", 1, 0, "de"), Ids({"a", "b"})},
      {"unreadable counters become 0", "0;0;0;0;0;;;1;corgi;night;x;;de",
       record(0, 0, 0, 0, false, true, "corgi", "night", 0, 0, "de"), Ids(std::vector<std::string>{})},
      {"numbers read as the number rule reads them", " 7 ;0x10;1e3;.5;1;;;1;corgi;night;+2;0;de",
       record(7, 16, 1000, 0.5, true, true, "corgi", "night", 2, 0, "de"), Ids(std::vector<std::string>{})},
      {"extra fields are ignored", "1;2;3;4;1;;;1;corgi;night;1;0;de;extra;more",
       record(1, 2, 3, 4, true, true, "corgi", "night", 1, 0, "de"), Ids(std::vector<std::string>{})},
      {"empty texts stay texts", "1;2;3;4;1;;;1;;;1;0;", record(1, 2, 3, 4, true, true, "", "", 1, 0, ""),
       Ids(std::vector<std::string>{})},
  };
  for (const auto& c : cases) {
    const DecodedSession d = decodeSessionLine(c.line, kDefaults);
    EXPECT_EQ(d.record, c.expected) << c.name;
    EXPECT_EQ(d.announcedAchievements, c.announced) << c.name;
  }
}

// A change in field order, defaults or number form shows up here as a changed byte. The line is 43
// bytes long, one more than a multiple of three, hence the two padding characters that a later
// test leaves off.
TEST(SessionLine, FirstStartUpFileIsByteExact) {
  SessionRecord r = defaults();
  r.launchesCounter = 1;
  EXPECT_EQ(encodeSessionLine(r, {}), "0;0;0;0;0;;;1;jack_russell;shanghai;1;0;nil");
  EXPECT_EQ(encodeSessionFile(r, {}), "MDswOzA7MDswOzs7MTtqYWNrX3J1c3NlbGw7c2hhbmdoYWk7MTswO25pbA==");
}

// Numbers are written with up to 14 significant digits: 0.1 + 0.2 comes out as 0.3, and
// 98765432109876543 as 9.8765432109877e+16.
TEST(SessionLine, NumbersAreWrittenInTheTextFormAndReadBackRounded) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{1234.5, "1234.5"},
                        {0.1 + 0.2, "0.3"},
                        {123.456789012345678, "123.45678901235"},
                        {98765432109876543.0, "9.8765432109877e+16"},
                        {3600000, "3600000"},
                        {-0.25, "-0.25"}};
  for (const auto& c : cases) {
    SessionRecord r = defaults();
    r.totalScore = c.value;
    const std::string line = encodeSessionLine(r, {});
    // The total is the second field and the best score before it is "0", so its text starts at
    // index 2. For 1234.5 the next semicolon is at index 8, which leaves 6 characters.
    EXPECT_EQ(line.substr(2, line.find(';', 2) - 2), c.text);
    const SessionRecord back = decodeSessionLine(line, kDefaults).record;
    // Rounding can change the value, so the texts are compared and not the doubles: writing a
    // number that was already rounded must give the same line, or totals would drift with each
    // save.
    EXPECT_EQ(encodeSessionLine(back, {}), line);
    EXPECT_NE(back.totalScore, 0);
  }
}

TEST(SessionLine, AnnouncedIdsAndLanguageRoundTrip) {
  SessionRecord r = record(1, 2, 3, 4, true, false, "corgi", "train", 9, 1, "en_US");
  const std::string line = encodeSessionLine(r, {"x", "y"});
  EXPECT_EQ(line, "1;2;3;4;1;x,y;;0;corgi;train;9;1;en_US");
  const DecodedSession d = decodeSessionLine(line, kDefaults);
  EXPECT_EQ(d.record, r);
  EXPECT_EQ(d.announcedAchievements, Ids({"x", "y"}));
  EXPECT_EQ(encodeSessionLine(decodeSessionLine("0;0;0;0;0;;;1;a;b;1;0;nil", kDefaults).record, {}),
            "0;0;0;0;0;;;1;a;b;1;0;nil");
}

TEST(SessionLine, ContentThatIsNotBase64GivesDefaults) {
  for (const char* content : {"", "not base64!", "MDsw\n"}) {
    EXPECT_EQ(decodeSessionFile(content, kDefaults).record, defaults()) << content;
  }
  // Missing padding is supplied.
  EXPECT_EQ(decodeSessionFile("MDswOzA7MDswOzs7MTtqYWNrX3J1c3NlbGw7c2hhbmdoYWk7MTswO25pbA", kDefaults)
                .record.launchesCounter,
            1);
  // Five fields complete the first group, so the best score of 3 is kept although the rest of the
  // line is missing.
  EXPECT_EQ(decodeSessionFile(platform::base64Encode("3;0;0;0;1"), kDefaults).record.bestScore, 3);
}

// A file saved by a text editor ends with a line feed; it must not reset the whole record.
TEST(SessionLine, TrailingWhiteSpaceIsIgnored) {
  const std::string encoded = platform::base64Encode("12;0;0;0;1;;;0;corgi;night;4;1;de");
  for (const char* tail : {"\n", "\r\n", " \t\n\n", "\v\f"}) {
    const DecodedSession d = decodeSessionFile(encoded + tail, kDefaults);
    EXPECT_EQ(d.record.bestScore, 12) << tail;
    EXPECT_EQ(d.record.selectedDog, "corgi") << tail;
    EXPECT_EQ(d.record.language, "de") << tail;
  }
  EXPECT_EQ(decodeSessionFile("\n", kDefaults).record, defaults());
  EXPECT_EQ(decodeSessionFile("\n" + encoded, kDefaults).record.selectedDog, "corgi");  // leading space too
}

// The announced ids get no line because they are not in the record. Flags are spelled out as
// words, and a missing language appears as nil, as it does in the file.
TEST(SessionLine, FieldLinesForTheLog) {
  SessionRecord r = defaults();
  r.bestScore = 2.5;
  EXPECT_EQ(sessionFieldLines(r),
            (std::vector<std::string>{"bestScore = 2.5", "totalScore = 0", "totalJumpHeight = 0",
                                      "totalGameplayTime = 0", "tutorialComplete = false", "sound = true",
                                      "selectedDog = jack_russell", "selectedTheme = shanghai",
                                      "launchesCounter = 0", "rateMeState = 0", "language = nil"}));
}

}  // namespace
}  // namespace game
