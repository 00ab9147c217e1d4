/*
 * Checks how numbers become text and texts become typed values, and how Scalar compares the
 * results. Numbers are written with at most 14 significant digits, so text and value need not
 * match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vandrel/core/NumberText.hpp"
#include "vandrel/core/Scalar.hpp"

namespace vandrel {
namespace {

TEST(NumberText, WritesAtMostFourteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // Exponent form starts where 14 digits no longer reach: 99999999999999 is written out, 1e14 is
  // not. On the small side 0.0001 is still plain and 0.00001 becomes "1e-05".
  const Case cases[] = {
      {5, "5"},
      {-3, "-3"},
      {0, "0"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.33333333333333"},
      {2.0 / 3.0, "0.66666666666667"},
      {1e14, "1e+14"},
      {99999999999999, "99999999999999"},
      {123456789012345678.0, "1.2345678901235e+17"},
      {0.00001, "1e-05"},
      {0.0001, "0.0001"},
      {1234.5, "1234.5"},
      {12345678.901234567, "12345678.901235"},
      {1e-300, "1e-300"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberToText(c.value), c.text) << c.text;
}

TEST(NumberText, TextFormReadsBackAsTheRoundedValue) {
  for (double v : {1.0 / 3.0, 0.1 + 0.2, 123456.78901234567, -9.87654321098765e-7, 6.02214076e23}) {
    const std::string text = numberToText(v);
    const std::optional<double> back = parseNumber(text);
    ASSERT_TRUE(back) << text;
    // The texts are compared, not the doubles: 0.1 + 0.2 is written as "0.3", which reads back as
    // a slightly different number but gives "0.3" again.
    EXPECT_EQ(numberToText(*back), text);
  }
}

// Value typing decides on the texts that are easy to get wrong.
TEST(ValueTyping, AmbiguousTexts) {
  struct Case {
    const char* text;
    Scalar expected;
  };
  // Whatever is not fully a number or a lower-case boolean stays text, unchanged. Blanks around a
  // number are accepted, around "true" they are not. Overflow keeps "1e400" as text, while
  // "1e-400" underflows to 0.
  const Case cases[] = {
      {"true", true}, {"false", false},   {"True", "True"},   {"FALSE", "FALSE"}, {" true", " true"},
      {"5", 5},       {"007", 7},         {" 42 ", 42},       {"\t-3\n", -3},     {"+5", 5},
      {"1.", 1},      {".5", 0.5},        {"-.5", -0.5},      {"1e3", 1000},      {"1E-2", 0.01},
      {"0x1F", 31},   {"-0x10", -16},     {"0X1F", "0X1F"},   {"0x", "0x"},       {"0x1.8", "0x1.8"},
      {"1e", "1e"},   {"e5", "e5"},       {".", "."},         {"-", "-"},         {"", ""},
      {"  ", "  "},   {"1,5", "1,5"},     {"1 000", "1 000"}, {"5px", "5px"},     {"inf", "inf"},
      {"nan", "nan"}, {"1e400", "1e400"}, {"1e-400", 0},      {"nil", "nil"},
  };
  for (const auto& c : cases) EXPECT_EQ(typedValue(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Scalar, KindsNeverCompareEqualAndZeroHasOneKey) {
  EXPECT_NE(Scalar("1"), Scalar(1));
  EXPECT_NE(Scalar(true), Scalar(1));
  EXPECT_NE(Scalar(), Scalar(""));
  EXPECT_EQ(Scalar(0.0), Scalar(-0.0));
  // Equal keys need equal hashes, or a hashed lookup with -0.0 would miss an entry stored under
  // 0.0.
  EXPECT_EQ(Scalar(0.0).hash(), Scalar(-0.0).hash());
  EXPECT_EQ(Scalar(false).toText(), "false");
  EXPECT_EQ(Scalar(0.5).toText(), "0.5");
}

}  // namespace
}  // namespace vandrel
