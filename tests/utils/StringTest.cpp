/*
 * Checks that String::split cuts text at a literal separator and keeps empty pieces, and that
 * String::chain joins pieces again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/contract_error.hpp"
#include "utils/String.hpp"

namespace game {
namespace {

using Pieces = std::vector<std::string>;

TEST(String, Split) {
  struct Case {
    const char* text;
    const char* separator;
    std::optional<int> maximum;
    Pieces pieces;
  };
  // A maximum of 2 turns "a.b.c" into "a" and "b" and drops the rest instead of leaving it in the
  // last piece. A maximum of 0 means no limit, like an absent one.
  const Case cases[] = {
      {"a;;b", ";", {}, {"a", "", "b"}},  {"a;", ";", {}, {"a", ""}},           {"", ";", {}, {""}},
      {"abc", ".", {}, {"abc"}},          {"a.b.c", ".", {}, {"a", "b", "c"}},  {"a.b.c", ".", 2, {"a", "b"}},
      {"a.b.c", ".", 5, {"a", "b", "c"}}, {"a.b", ".", 2, {"a", "b"}},          {"a.b.", ".", 2, {"a", "b"}},
      {"a.b.c", ".", 0, {"a", "b", "c"}}, {"x<>y<>", "<>", {}, {"x", "y", ""}}, {"%a%", "%", {}, {"", "a", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(String::split(c.text, c.separator, c.maximum), c.pieces) << c.text;
  // An empty separator is a contract error, not a split into characters.
  EXPECT_THROW(String::split("a", ""), platform::ContractError);
}

TEST(String, Chain) {
  EXPECT_EQ(String::chain(Pieces{}, ","), "");
  EXPECT_EQ(String::chain(Pieces{"a"}, ","), "a");
  EXPECT_EQ(String::chain(Pieces{"a", "", "b"}, ";"), "a;;b");
}

}  // namespace
}  // namespace game
