/*
 * Compares formatted numbers with their expected texts: thousands are grouped by a space for "de"
 * and by a dot for the other languages tried, and fractions are dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "utils/NumberFormatter.hpp"

namespace game {
namespace {

TEST(NumberFormatter, GroupsOfThree) {
  struct Case {
    double number;
    const char* language;
    const char* text;
  };
  const Case cases[] = {{0, "en_GB", "0"},         {999, "en_US", "999"},           {1000, "en_GB", "1.000"},
                        {1000, "de", "1 000"},     {1000005, "en_US", "1.000.005"}, {1000005, "de", "1 000 005"},
                        {123456, "fr", "123.456"}, {12345.9, "de", "12 345"}};
  for (const auto& c : cases) EXPECT_EQ(NumberFormatter::formatNumber(c.number, std::string(c.language)), c.text);
}

TEST(NumberFormatter, NoChosenLanguageGivesTheDefault) {
  EXPECT_EQ(NumberFormatter::formatNumber(25000, std::nullopt), "25.000");
  // The fraction is cut off towards zero; rounding down would give -25.001.
  EXPECT_EQ(NumberFormatter::formatNumber(-25000.7, std::nullopt), "-25.000");
}

}  // namespace
}  // namespace game
