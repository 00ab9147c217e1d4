#include <gtest/gtest.h>

#include "platform/contract_error.hpp"
#include "vandrel/core/Table.hpp"

namespace vandrel {
namespace {

TEST(Table, KeysOfEachKindAreDistinctAndOrderIsKept) {
  const Table t = Table::create();
  const Table inner = Table::create();
  t.set("1", "text one");
  t.set(1, "number one");
  t.set(true, "yes");
  t.set(inner, "by identity");
  t.set(-0.0, "zero");
  EXPECT_EQ(t.size(), 5u);
  EXPECT_EQ(t.get("1"), Value("text one"));
  EXPECT_EQ(t.get(1), Value("number one"));
  EXPECT_EQ(t.get(0), Value("zero"));
  EXPECT_EQ(t.get(inner), Value("by identity"));
  EXPECT_TRUE(t.get(Table::create()).isNil());

  t.set("1", "replaced");  // keeps its place
  t.set(1, nullptr);       // removes
  const auto entries = t.entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].first, Value("1"));
  EXPECT_EQ(entries[0].second, Value("replaced"));
  EXPECT_EQ(entries[1].first, Value(true));
  EXPECT_EQ(entries[3].first, Value(0));
  EXPECT_THROW(t.set(Value(), 1), platform::ContractError);
}

// Graphs that reach themselves are owned as a whole: the sanitizer build's leak check fails this test when a
// cycle keeps itself alive.
TEST(Table, CyclesAcrossJoinedGraphsAreFreedAndStayShared) {
  Value kept;
  {
    const Table a = Table::create();
    const Table b = Table::create();
    const Table c = Table::create();
    a.set("b", b);
    b.set("c", c);
    c.set("a", a);
    a.set(a, a);
    kept = b;
  }
  const Table b = kept.asTable();
  const Table a = b.get("c").asTable().get("a").asTable();
  EXPECT_EQ(a.get("b"), Value(b));
  EXPECT_EQ(a.get(a), Value(a));
}

}  // namespace
}  // namespace vandrel
