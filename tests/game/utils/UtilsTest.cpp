/*
 * Pins down the edge cases of the small shared helpers: splitting and joining text, grouping
 * digits, the queue, and a rectangle's text form. The splitting and digit-grouping tests run
 * through tables, so a new case is one more row. The session test writes the static
 * Session::language and has to reset it, or later tests in the process would inherit "de". The
 * queue tests alter the queue while its iterator is in use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Session.hpp"
#include "platform/contract_error.hpp"
#include "utils/NumberFormatter.hpp"
#include "utils/String.hpp"
#include "utils/collection/Queue.hpp"
#include "utils/geom/Rectangle.hpp"

namespace game {
namespace {

using Pieces = std::vector<std::string>;

TEST(String, Split) {
  struct Case {
    const char* text;
    const char* separator;
    // A maximum cuts the list and drops the rest: "a.b.c" with 2 gives "a" and "b", not "b.c".
    // Both no value and 0 mean no limit.
    std::optional<int> maximum;
    Pieces pieces;
  };
  const Case cases[] = {
      {"a;;b", ";", {}, {"a", "", "b"}},  {"a;", ";", {}, {"a", ""}},           {"", ";", {}, {""}},
      {"abc", ".", {}, {"abc"}},          {"a.b.c", ".", {}, {"a", "b", "c"}},  {"a.b.c", ".", 2, {"a", "b"}},
      {"a.b.c", ".", 5, {"a", "b", "c"}}, {"a.b", ".", 2, {"a", "b"}},          {"a.b.", ".", 2, {"a", "b"}},
      {"a.b.c", ".", 0, {"a", "b", "c"}}, {"x<>y<>", "<>", {}, {"x", "y", ""}}, {"%a%", "%", {}, {"", "a", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(String::split(c.text, c.separator, c.maximum), c.pieces) << c.text;
  EXPECT_THROW(String::split("a", ""), platform::ContractError);
}

// Joining undoes splitting for "a;;b", but not for an empty list: that joins to "", which splits
// into one empty piece.
TEST(String, Chain) {
  EXPECT_EQ(String::chain(Pieces{}, ","), "");
  EXPECT_EQ(String::chain(Pieces{"a"}, ","), "a");
  EXPECT_EQ(String::chain(Pieces{"a", "", "b"}, ";"), "a;;b");
}

TEST(NumberFormatter, GroupsOfThree) {
  struct Case {
    double number;
    const char* language;
    const char* text;
  };
  // Among these languages only "de" groups with spaces. Fractions are cut off, not rounded:
  // 12345.9 becomes 12 345.
  const Case cases[] = {{0, "en_GB", "0"},         {999, "en_US", "999"},           {1000, "en_GB", "1.000"},
                        {1000, "de", "1 000"},     {1000005, "en_US", "1.000.005"}, {1000005, "de", "1 000 005"},
                        {123456, "fr", "123.456"}, {12345.9, "de", "12 345"}};
  for (const auto& c : cases) EXPECT_EQ(NumberFormatter::formatNumber(c.number, std::string(c.language)), c.text);
}

TEST(NumberFormatter, FollowsTheLanguageChosenInTheSession) {
  Session::language = "de";
  EXPECT_EQ(NumberFormatter::formatNumber(25000), "25 000");
  Session::language.reset();
  EXPECT_EQ(NumberFormatter::formatNumber(25000), "25.000");
}

// A walk by index would miss items here: with 1 removed, index 1 would already hold 3.
TEST(Queue, IteratingWhileDequeuingVisitsEveryItemOnce) {
  Queue<int> q;
  for (int i = 1; i <= 4; ++i) q.enqueue(i);
  std::vector<int> seen;
  const auto next = q.iterator();
  while (const auto item = next()) {
    seen.push_back(*item);
    q.dequeue();
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(q.empty());
}

TEST(Queue, RemoveByIdentityAndTheTail) {
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
  Queue<std::shared_ptr<int>> q;
  EXPECT_FALSE(q.remove(a));
  q.enqueue(a);
  q.enqueue(b);
  q.enqueue(c);
  // Another pointer to an equal value does not match.
  EXPECT_FALSE(q.remove(std::make_shared<int>(2)));
  EXPECT_EQ(q.size(), 3u);
  EXPECT_TRUE(q.remove(c));  // the tail
  auto d = std::make_shared<int>(4);
  // Had the queue kept c as its tail, d would be attached to a removed item and lost.
  q.enqueue(d);  // goes after the new tail b
  std::vector<int> order;
  const auto next = q.iterator();
  while (const auto item = next()) {
    order.push_back(**item);
    if (*item == b) q.remove(b);  // the item just handed out
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(q.size(), 2u);
  EXPECT_EQ(q.dequeue(), a);
  EXPECT_EQ(q.dequeue(), d);
  EXPECT_EQ(q.dequeue(), std::nullopt);
  EXPECT_EQ(q.front(), std::nullopt);
}

TEST(Rectangle, Text) { EXPECT_EQ((Rectangle{-15, 5, 38, 18.5}).toString(), "x=-15, y=5, width=38, height=18.5"); }

}  // namespace
}  // namespace game
