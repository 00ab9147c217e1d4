/*
 * Converts element trees to tables and back and checks the key convention that links them:
 * "__name" and "__value" for the element itself, "@" before an attribute name, and the child's
 * name for a child. Children sharing a name become a list that starts at 1. Deep and wide trees
 * check that neither nesting nor the number of names is a limit.
 */
#include <gtest/gtest.h>

#include "platform/contract_error.hpp"
#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLTable.hpp"
#include "vandrel/xml/XMLWriter.hpp"

namespace vandrel {
namespace {

TEST(XMLTable, ElementTreeToTables) {
  const XMLNode a = *XMLParser::parseXMLText("<a k=\"v\"><b>1</b><c>x</c><c><d/></c></a>");
  const Value v = XMLTable::toTable(a);
  ASSERT_TRUE(v.isTable());
  const Table& t = v.asTable();
  EXPECT_EQ(t.get("__name"), Value("a"));
  EXPECT_EQ(t.get("__value"), Value(""));
  EXPECT_EQ(t.get("@k"), Value("v"));
  EXPECT_EQ(t.get("b"), Value(1));  // a single plain child is its value
  // Both c children share one key and become a list. The first is plain and shrinks to its value,
  // while the second has a child and so stays a table.
  const Table c = t.get("c").asTable();
  EXPECT_EQ(c.size(), 2u);
  EXPECT_EQ(c.get(1), Value("x"));
  EXPECT_EQ(c.get(2).asTable().get("__name"), Value("c"));
  EXPECT_EQ(c.get(2).asTable().get("d"), Value(""));
  // An element with no value, attributes or children becomes an empty string, not a table.
  EXPECT_EQ(XMLTable::toTable(XMLNode{"empty"}), Value(""));
}

TEST(XMLTable, TablesToElementTree) {
  const Table t = Table::create();
  t.set("__name", "root");
  // Every "@" is removed from the key, not just the first, so the attribute is called ab.
  t.set("@a@b", 5);
  t.set("plain", true);
  const Table list = Table::create();
  list.set(1, "one");
  list.set(2, "two");
  // Index 3 is absent, so the list ends after 2 and this entry is not written.
  list.set(4, "after a gap");
  t.set("item", list);
  const Table sub = Table::create();
  // Without a "__name" the element takes its name from the key it is stored under.
  sub.set("__value", "inner");
  t.set("sub", sub);
  EXPECT_EQ(XMLWriter::toXMLText(XMLTable::toXMLNode(t)),
            "<root ab=\"5\">\n"
            "    <plain>true</plain>\n"
            "    <item>one</item>\n"
            "    <item>two</item>\n"
            "    <sub>inner</sub>\n"
            "</root>");
  EXPECT_EQ(XMLWriter::toXMLText(XMLTable::toXMLNode(3, "n")), "<n>3</n>");
}

TEST(XMLTable, ATableThatReachesItselfHasNoTree) {
  const Table t = Table::create();
  const Table shared = Table::create();
  t.set("x", shared);
  t.set("y", shared);  // shared, not a cycle
  EXPECT_NO_THROW(XMLTable::toXMLNode(t));
  // A table is a shared handle, so this change is also seen through t and closes the loop from t
  // over x and back to t.
  shared.set("back", t);
  EXPECT_THROW(XMLTable::toXMLNode(t), platform::ContractError);
}

TEST(XMLTable, DeepTreesConvertWithoutRecursion) {
  constexpr int kDepth = 100'000;
  XMLNode root{"d"};
  XMLNode* at = &root;
  for (int i = 0; i < kDepth; ++i) {
    at->childNodes.emplace_back("d");
    at = &at->childNodes.back();
  }
  // An attribute at the bottom makes the last element a table; a bare one would become an empty
  // string and fail the isTable check after the loop.
  at->attributes.set("n", 1);
  const Value table = XMLTable::toTable(root);
  Value t = table;
  for (int i = 0; i < kDepth; ++i) {
    ASSERT_TRUE(t.isTable());
    t = t.asTable().get("d");
  }
  ASSERT_TRUE(t.isTable());
  EXPECT_EQ(t.asTable().get("@n"), Value(1));

  // And back: the nested tables give the same tree.
  const XMLNode back = XMLTable::toXMLNode(table, "ignored");
  const XMLNode* b = &back;
  EXPECT_EQ(b->name, "d");
  for (int i = 0; i < kDepth; ++i) {
    ASSERT_EQ(b->childNodes.size(), 1u);
    b = &b->childNodes.front();
    ASSERT_EQ(b->name, "d");
  }
  EXPECT_TRUE(b->childNodes.empty());
  EXPECT_EQ(b->attributes.get("n"), Scalar(1.0));
}

TEST(XMLTable, ManyChildrenOfManyNamesKeepTheirOrder) {
  XMLNode root{"r"};
  constexpr int kChildren = 200'000;
  for (int i = 0; i < kChildren; ++i) {
    // Each name occurs twice, 100,000 apart: c5 holds 5 and 100005.
    root.childNodes.emplace_back("c" + std::to_string(i % 100'000));
    root.childNodes.back().value = i;
  }
  const Table t = XMLTable::toTable(root).asTable();
  // The 2 stands for "__name" and "__value", which come before the children; therefore entry 2 is
  // the first child name.
  EXPECT_EQ(t.size(), 2u + 100'000u);
  EXPECT_EQ(t.entries()[2].first, Value("c0"));
  EXPECT_EQ(t.entries().back().first, Value("c99999"));
  const Table list = t.get("c5").asTable();
  EXPECT_EQ(list.get(1), Value(5));
  EXPECT_EQ(list.get(2), Value(100'005));
}

}  // namespace
}  // namespace vandrel
