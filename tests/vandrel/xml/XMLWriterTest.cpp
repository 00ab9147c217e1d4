/*
 * Compares the writer's output with exact strings: the escaping of single bytes, the layout at
 * four spaces per level, and the declaration in front of a document. Escaped text is also decoded
 * again to show that nothing is lost. The last tests copy and free very deep trees, where a
 * recursive copy or destructor would exhaust the stack.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/contract_error.hpp"
#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLWriter.hpp"

namespace vandrel {
namespace {

TEST(XMLWriter, Escaping) {
  struct Case {
    std::string text;
    const char* escaped;
  };
  // Escaping works on bytes, so a two-byte UTF-8 character gives two references. A tab stays as it
  // is, while line feed and carriage return are replaced. The zero byte is built with a length,
  // since a literal would end at it.
  const Case cases[] = {
      {"a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
      {"\n", "&#xA;"},
      {"\r", "&#xD;"},
      {"'", "'"},
      {"\t x", "\t x"},
      {std::string(1, '\0'), "&#x0;"},
      {"\x7f", "&#x7F;"},
      {"\xc3\xa9", "&#xC3;&#xA9;"},
      {"&amp;", "&amp;amp;"},
      {"a>b", "a&gt;b"},
  };
  for (const auto& c : cases) EXPECT_EQ(XMLWriter::toXMLString(c.text), c.escaped) << c.escaped;
}

TEST(XMLWriter, EveryByteSurvivesEscapingAndDecoding) {
  std::string all;
  // The counter is an int because a char could never reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string escaped = XMLWriter::toXMLString(all);
  for (char c : escaped) {
    // Where char is signed, bytes from 0x80 up would compare as negative numbers, hence the cast.
    const auto u = static_cast<unsigned char>(c);
    EXPECT_TRUE((u >= 0x20 && u < 0x7f) || u == '\t') << int(u);
  }
  EXPECT_EQ(XMLParser::fromXMLString(escaped), all);
  // Reference-like texts come back as written, too.
  for (const std::string text : {"&lt;", "&amp;lt;", "&#x41;", "&#65;", "&#x26;#65;", "&quot;&apos;"}) {
    EXPECT_EQ(XMLParser::fromXMLString(XMLWriter::toXMLString(text)), text) << text;
  }
}

// Without a second argument the value is nil, which is written like an empty string: as a
// self-closed tag.
XMLNode leaf(const char* name, Scalar value = {}) {
  XMLNode n{name};
  n.value = std::move(value);
  return n;
}

TEST(XMLWriter, ElementLayout) {
  struct Case {
    const char* name;
    XMLNode node;
    const char* text;
  };
  XMLNode rootWithChild{"root"};
  rootWithChild.childNodes.push_back(leaf("child", 1));
  XMLNode twoSelfClosed{"a"};
  twoSelfClosed.childNodes.push_back(leaf("b"));
  twoSelfClosed.childNodes.push_back(leaf("c", ""));
  XMLNode withAttributes = leaf("e", false);
  withAttributes.attributes.set("x", 0.5);
  withAttributes.attributes.set("y", "a\"b");
  XMLNode nested{"a"};
  nested.value = "v";
  nested.childNodes.push_back(XMLNode{"b"});
  nested.childNodes.back().childNodes.push_back(leaf("c", "<"));
  // The value directly follows the start tag and children go on lines of their own, so the closing
  // tag moves to its own line only if there are children. Numbers are written with 14 significant
  // digits, as 1.0 / 3.0 shows. False is a value and does not close the tag early.
  const Case cases[] = {
      {"no value", leaf("n"), "<n/>"},
      {"empty value", leaf("n", ""), "<n/>"},
      {"value false", leaf("n", false), "<n>false</n>"},
      {"number", leaf("n", 1.0 / 3.0), "<n>0.33333333333333</n>"},
      {"root with child", rootWithChild, "<root>\n    <child>1</child>\n</root>"},
      {"two self-closed", twoSelfClosed, "<a>\n    <b/>\n    <c/>\n</a>"},
      {"attributes", withAttributes, "<e x=\"0.5\" y=\"a&quot;b\">false</e>"},
      {"nested with value", nested, "<a>v\n    <b>\n        <c>&lt;</c>\n    </b>\n</a>"},
  };
  for (const auto& c : cases) EXPECT_EQ(XMLWriter::toXMLText(c.node), c.text) << c.name;
  // The second argument is the starting level: 2 levels of four spaces put eight spaces before the
  // first line too.
  EXPECT_EQ(XMLWriter::toXMLText(leaf("n"), 2), "        <n/>");
  // A node without a name cannot be written as a tag and is refused with an exception.
  EXPECT_THROW(XMLWriter::toXMLText(XMLNode{}), platform::ContractError);
}

TEST(XMLWriter, DocumentHasTheDeclarationAndNoFinalLineFeed) {
  XMLNode a{"a"};
  a.childNodes.push_back(leaf("b"));
  a.childNodes.push_back(leaf("c"));
  EXPECT_EQ(XMLWriter::toXMLDocument(a),
            "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<a>\n    <b/>\n    <c/>\n</a>");
}

TEST(XMLNode, DeepTreeIsCopiedWithoutRecursion) {
  constexpr int kDepth = 100'000;
  XMLNode root{"d"};
  XMLNode* at = &root;
  for (int i = 0; i < kDepth; ++i) {
    at->childNodes.emplace_back("d" + std::to_string(i));
    at->childNodes.back().attributes.set("i", i);
    // The pointer stays valid, since later rounds add only to the vectors further down.
    at = &at->childNodes.back();
  }
  at->value = "bottom";
  XMLNode copy = root;
  // Unlike the construction above, the assignment also has to release the tree that copy already
  // holds.
  copy = root;  // assignment over a tree of the same depth
  const XMLNode* c = &copy;
  for (int i = 0; i < kDepth; ++i) {
    // The fatal form of the check ends the test before front() would be called on an empty vector.
    ASSERT_EQ(c->childNodes.size(), 1u);
    c = &c->childNodes.front();
    ASSERT_EQ(c->name, "d" + std::to_string(i));
    ASSERT_EQ(c->attributes.get("i"), Scalar(double(i)));
  }
  EXPECT_EQ(c->value, Scalar("bottom"));
  EXPECT_TRUE(c->childNodes.empty());
}

TEST(XMLNode, DeepTreeIsFreedWithoutRecursion) {
  XMLNode root{"d"};
  XMLNode* at = &root;
  // Nothing is checked explicitly: the test passes if the destructor of root gets through a
  // million levels when the scope ends.
  for (int i = 0; i < 1'000'000; ++i) {
    at->childNodes.emplace_back("d");
    at = &at->childNodes.back();
  }
}

}  // namespace
}  // namespace vandrel
