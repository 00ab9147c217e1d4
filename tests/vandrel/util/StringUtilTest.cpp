/*
 * Checks the text helpers, the minute and second format and the unit factors, mostly by tables of
 * input and expected result. Helpers that change a text return it with a count, and both are
 * compared. Functions without an implementation are expected to raise an error with a fixed
 * message. To cover a new edge case, add a row to the table concerned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/contract_error.hpp"
#include "vandrel/math/UnitConverter.hpp"
#include "vandrel/util/StringUtil.hpp"
#include "vandrel/util/TimeFormatter.hpp"

namespace vandrel {
namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtil, Split) {
  struct Case {
    std::string text, separator;
    std::optional<int> maximum;
    Pieces pieces;
  };
  // Without a limit there is one piece more than there are separators, so a separator at an end or
  // next to another gives an empty piece. A limit drops the rest of the text: "a.b.c" with 2 gives
  // "a" and "b", not "a" and "b.c".
  const Case cases[] = {
      {"a.b.c", ".", std::nullopt, {"a", "b", "c"}},
      {"a.b.c", ".", 2, {"a", "b"}},
      {"a.b.c", ".", 5, {"a", "b", "c"}},
      {"a.b.c", ".", 0, {"a", "b", "c"}},  // below 1: no limit
      {"a.b.c", ".", 1, {"a"}},
      {"abc", ".", std::nullopt, {"abc"}},
      {"a.", ".", std::nullopt, {"a", ""}},
      {".a", ".", std::nullopt, {"", "a"}},
      {"", ".", std::nullopt, {""}},
      {"a..b", ".", std::nullopt, {"a", "", "b"}},
      {"one, two, three", ", ", std::nullopt, {"one", "two", "three"}},
      {"abc", "", std::nullopt, {"abc"}},  // an empty separator leaves the text whole
      {"graphics/x/ss_tiles.png", ".", std::nullopt, {"graphics/x/ss_tiles", "png"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtil::split(c.text, c.separator, c.maximum), c.pieces) << c.text << " " << c.separator;
  }
}

TEST(StringUtil, Parse) {
  const auto ws = StringUtil::SeparatorClass::whitespace();
  struct Case {
    std::string text;
    StringUtil::SeparatorClass separators;
    Pieces runs;
  };
  // Unlike split(), the separators are kept, and neighbouring ones form one run: "a,b,,c" has ",,"
  // as a single piece. An empty text still gives one empty run.
  const Case cases[] = {
      {"hello  big world", ws, {"hello", "  ", "big", " ", "world"}},
      {" hi", ws, {" ", "hi"}},
      {"\tx y", ws, {"\t", "x", " ", "y"}},
      {"hi ", ws, {"hi", " "}},
      {"word", ws, {"word"}},
      {"a \n b", ws, {"a", " \n ", "b"}},
      {"a,b,,c", StringUtil::SeparatorClass::character(','), {"a", ",", "b", ",,", "c"}},
      {"", ws, {""}},
  };
  for (const Case& c : cases) {
    const Pieces runs = StringUtil::parse(c.text, c.separators);
    EXPECT_EQ(runs, c.runs) << c.text;
    // The runs put together must give the text back, so nothing may be lost or doubled.
    std::string joined;
    for (const auto& r : runs) joined += r;
    EXPECT_EQ(joined, c.text);
  }
}

TEST(StringUtil, TrimRemoveAndReplaceWithTheirCounts) {
  EXPECT_EQ(StringUtil::trim(" \t\n x y \r\v\f"), "x y");
  EXPECT_EQ(StringUtil::trim(" \t "), "");
  // The count tells whether anything was cut off, not how many characters: two spaces go here and
  // the count is 1. remove() and replace() count the matches instead.
  EXPECT_EQ(StringUtil::ltrim("  x "), (StringUtil::Counted{"x ", 1}));
  EXPECT_EQ(StringUtil::ltrim("x "), (StringUtil::Counted{"x ", 0}));
  EXPECT_EQ(StringUtil::rtrim("  x \n"), (StringUtil::Counted{"  x", 1}));
  EXPECT_EQ(StringUtil::remove("a-b-c", "-"), (StringUtil::Counted{"abc", 2}));
  EXPECT_EQ(StringUtil::replace("a.b.c", ".", "::"), (StringUtil::Counted{"a::b::c", 2}));
  // The search goes from left to right and continues behind each match: the first "aa" becomes
  // "b", and the single "a" left over does not match.
  EXPECT_EQ(StringUtil::replace("aaa", "aa", "b"), (StringUtil::Counted{"ba", 1}));
  EXPECT_EQ(StringUtil::replace("x", "y", "z"), (StringUtil::Counted{"x", 0}));
  // An empty search text changes nothing.
  EXPECT_EQ(StringUtil::remove("abc", ""), (StringUtil::Counted{"abc", 0}));
  EXPECT_EQ(StringUtil::replace("abc", "", "-"), (StringUtil::Counted{"abc", 0}));
}

TEST(StringUtil, TheUnimplementedOnesRaise) {
  // Returns the error's text, or an empty string if nothing was raised, which then fails the
  // comparison. Exceptions of other types pass through and fail the test.
  const auto message = [](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const platform::ContractError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(message([] { StringUtil::beginsWith("ab", "a"); }),
            "Metoda 'StringUtil.beginsWith' neni implementovana");
  EXPECT_EQ(message([] { StringUtil::endsWith("ab", "b"); }), "Metoda 'StringUtil.endsWith' neni implementovana");
  EXPECT_EQ(message([] { StringUtil::toLowerCase("A"); }), "Metoda 'StringUtil.toLowerCase' neni implementovana");
  EXPECT_EQ(message([] { StringUtil::toUpperCase("a"); }), "Metoda 'StringUtil.toUpperCase' neni implementovana");
}

TEST(TimeFormatter, MinutesAndSeconds) {
  struct Case {
    double seconds;
    const char* separator;
    const char* text;
  };
  // Seconds are cut down, not rounded: 59.9 stays 00:59. For -5 the minutes round down to -1 and
  // the remainder is 55, as -60 + 55 = -5. The row 6e20 has 1e19 minutes, more than a signed
  // 64-bit integer can hold. Values that are not finite show dashes but keep the separator.
  const Case cases[] = {
      {125, ":", "02:05"},
      {59.9, ":", "00:59"},
      {6000, ":", "100:00"},
      {0, ":", "00:00"},
      {60, " min ", "01 min 00"},
      {-5, ":", "-1:55"},  // the remainder is taken non-negative
      {std::numeric_limits<double>::quiet_NaN(), ":", "--:--"},
      {std::numeric_limits<double>::infinity(), ":", "--:--"},
      {-std::numeric_limits<double>::infinity(), "'", "--'--"},
      {6e20, ":", "10000000000000000000:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeFormatter::formatMinSec(c.seconds, c.separator), c.text) << c.seconds;
}

TEST(UnitConverter, DecimalFactors) {
  // The factor between steps is 1000 and not 1024: 2500000 / 1000000 = 2.5.
  EXPECT_EQ(UnitConverter::convert_Bytes_To_Megabytes(2500000), 2.5);
  EXPECT_EQ(UnitConverter::convert_Seconds_To_Milliseconds(1.5), 1500);
  EXPECT_EQ(UnitConverter::convert_Bytes_To_Kilobytes(2000), 2);
  EXPECT_EQ(UnitConverter::convert_Kilobytes_To_Bytes(3), 3000);
  EXPECT_EQ(UnitConverter::convert_Kilobytes_To_Megabyte(4000), 4);
}

}  // namespace
}  // namespace vandrel
