/*
 * Feeds short XML texts to the tree parser and compares names, values, attributes and error
 * messages with the expected ones, partly after a trip through the writer. Further tests drive the
 * event-based parser with a listener that turns each callback into a string, so order and content
 * are compared as a list. Most tests loop over a case table and stream the input into the check,
 * which names the failing case. Very large inputs guard the running time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLWriter.hpp"
#include "vandrel/xml/sax/SAXParser.hpp"

namespace vandrel {
namespace {

// A missing node is recorded as a failure without ending the test, and an empty node is returned
// so that the caller's remaining checks still run.
XMLNode parse(std::string_view text) {
  std::optional<XMLNode> node = XMLParser::parseXMLText(text);
  EXPECT_TRUE(node) << text;
  return node ? std::move(*node) : XMLNode{};
}

TEST(XMLParser, ElementValues) {
  struct Case {
    const char* text;
    Scalar value;
  };
  // Plain text has its blanks collapsed, while CDATA content is kept byte for byte. In the sixth
  // case "  x " gives "x ", the section adds " y " and the blank tail is dropped, which makes "x
  // y ". A reference above one byte, such as &#x100;, stays as written, and a blank element has a
  // nil value rather than an empty string.
  const Case cases[] = {
      {"<a>5</a>", 5},
      {"<a>true</a>", true},
      {"<a>007</a>", 7},
      {"<a>  lots   of \t\n space  </a>", "lots of space"},
      {"<a><![CDATA[  keep  <b> & </b>  ]]></a>", "  keep  <b> & </b>  "},
      {"<a>  x <![CDATA[ y ]]>  </a>", "x  y "},
      {"<a> &#x20;<![CDATA[ z ]]>&#x9; </a>", " z "},
      {"<a>x<b/>y</a>", "xy"},
      {"<a>1<b/>2</a>", "12"},
      {"<a>&lt;&amp;lt;&#65;&#x42;</a>", "<&lt;AB"},
      {"<a><!-- <b>hidden</b> -->shown</a>", "shown"},
      {"<a><![CDATA[<!-- kept? -->]]>x</a>", "x"},
      {"<a>&#x100;</a>", "&#x100;"},
      {"<a></a>", Scalar()},
      {"<a>   </a>", Scalar()},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.text).value, c.value) << c.text;
}

// Mark-up is what the text says, never what its entities decode to: the writer escapes a value holding
// "<![CDATA[" and the escaped form must read back as that value.
TEST(XMLParser, WrittenTextReadsBackAsItself) {
  struct Case {
    const char* text;
    Scalar value;
  };
  // In the second case the text only spells a CDATA section once the pieces around the child are
  // joined, so the joined value must not be scanned for mark-up again. In the third, references
  // inside CDATA stay undecoded.
  const Case cases[] = {
      {"<a>&lt;![CDATA[x]]&gt;</a>", "<![CDATA[x]]>"},
      {"<a>&lt;![CDATA[x<b/>]]&gt;</a>", "<![CDATA[x]]>"},
      {"<a><![CDATA[&lt;![CDATA[y]]&gt;]]></a>", "&lt;![CDATA[y]]&gt;"},
  };
  for (const auto& c : cases) {
    const XMLNode read = parse(c.text);
    EXPECT_EQ(read.value, c.value) << c.text;
    // Writing the parsed tree and reading it again brings the writer's escaping under the same
    // expectation.
    const XMLNode again = parse(XMLWriter::toXMLDocument(read));
    EXPECT_EQ(again.value, c.value) << c.text;
  }
}

TEST(XMLParser, AttributesAreDecodedTypedAndKeepTheirText) {
  // The second x replaces the first, the prefix of xml:lang is cut off, and w does not count
  // because of the blanks around its equals sign. That leaves x, y, z and lang, hence the size of
  // 4.
  const XMLNode a = parse("<a x='1' y=\"two\" z=\"&lt;3\" xml:lang=\"en\" w = \"no\" x=\"007\"/>");
  EXPECT_EQ(a.attributes.get("x"), Scalar(7));
  // The typed value is 7, but the text keeps the leading zeros.
  EXPECT_EQ(a.attributes.find("x")->text, "007");
  EXPECT_EQ(a.attributes.get("y"), Scalar("two"));
  EXPECT_EQ(a.attributes.get("z"), Scalar("<3"));
  EXPECT_EQ(a.attributes.get("lang"), Scalar("en"));
  EXPECT_EQ(a.attributes.find("w"), nullptr);
  EXPECT_EQ(a.attributes.size(), 4u);
}

TEST(XMLParser, TreeShapeAndWhatIsDropped) {
  // The result is the first complete top-level element; the declaration, the doctype, the second
  // element and the trailing text leave no trace in it. Line feeds and indentation between the
  // children must not become a value of root.
  const XMLNode root = parse(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE x>\n<root a=\"1\">\n  <one/>\n  <two>t</two>\n  <one></one>\n</root>"
      "<second/> trailing");
  EXPECT_EQ(root.name, "root");
  ASSERT_EQ(root.childNodes.size(), 3u);
  EXPECT_EQ(root.childNodes[0].name, "one");
  EXPECT_EQ(root.childNodes[1].value, Scalar("t"));
  EXPECT_TRUE(root.childNodes[2].value.isNil());
  EXPECT_TRUE(root.value.isNil());
  EXPECT_EQ(parse("a < b <x/>").name, "x");  // "< " starts no tag
}

TEST(XMLParser, NothingToParse) {
  // Input without any element is not an error: the result is an empty optional, and no exception
  // is thrown.
  for (const char* text :
       {"", "   ", "<?xml version=\"1.0\" encoding=\"us-ascii\"?>", "just text", "<!-- <a/> -->"}) {
    EXPECT_FALSE(XMLParser::parseXMLText(text)) << text;
  }
}

TEST(XMLParser, ErrorMessages) {
  struct Case {
    const char* text;
    const char* message;
  };
  // When several elements are open at the end, the innermost is named, so "<a><b>" reports b. A
  // stray closing tag is still an error after a complete root.
  const Case cases[] = {
      {"</b>", "XMLParser: nothing to close with b"},
      {"<a></a></c>", "XMLParser: nothing to close with c"},
      {"<a><b></a>", "XMLParser: trying to close b with a"},
      {"<a>", "XMLParser: unclosed a"},
      {"<a><b>", "XMLParser: unclosed b"},
      {"<a><b></b>", "XMLParser: unclosed a"},
  };
  for (const auto& c : cases) {
    try {
      XMLParser::parseXMLText(c.text);
      // Reached only if the parser did not throw; without it a missing error would pass unnoticed.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const XMLParseError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(XMLParser, WrittenTreesReadBack) {
  XMLNode root{"r"};
  // The line feed comes back because the writer turns it into a reference; quotes, angle brackets
  // and the ampersand also need escaping inside an attribute.
  root.attributes.set("text", "a \"quoted\" <b> & 'c'\n\ttab");
  root.attributes.set("n", -2.5);
  XMLNode child{"c"};
  // The two bytes of one UTF-8 character must come back unchanged. The hex escape ends before the
  // y, as y is no hex digit.
  child.value = "x\xc3\xa9y";
  root.childNodes.push_back(child);
  const XMLNode back = parse(XMLWriter::toXMLDocument(root));
  EXPECT_EQ(back.attributes.find("text")->text, "a \"quoted\" <b> & 'c'\n\ttab");
  EXPECT_EQ(back.attributes.get("n"), Scalar(-2.5));
  ASSERT_EQ(back.childNodes.size(), 1u);
  EXPECT_EQ(back.childNodes[0].value, Scalar("x\xc3\xa9y"));
}

// Damaged files of the shapes that made the parser quadratic. Each input is large enough that a parser which
// rescans, searches or re-copies per piece would not finish (hours), while a linear one reads it at once.
TEST(XMLParser, DamagedInputReadsInLinearTime) {
  constexpr std::size_t kRun = 4'000'000;
  // A tag holding one long run of letters with no "=".
  EXPECT_TRUE(parse("<a " + std::string(kRun, 'x') + "/>").attributes.empty());
  // The same run followed by an equals sign is a single attribute with a name of four million
  // letters.
  EXPECT_EQ(parse("<a " + std::string(kRun, 'x') + "=\"1\"/>").attributes.size(), 1u);

  constexpr int kAttributes = 1'000'000;
  std::string many = "<a";
  for (int i = 0; i < kAttributes; ++i) many += " n" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  const XMLNode manyAttributes = parse(many + " n7=\"again\"/>");
  EXPECT_EQ(manyAttributes.attributes.size(), std::size_t(kAttributes));
  EXPECT_EQ(manyAttributes.attributes.get("n999999"), Scalar(999999.0));
  EXPECT_EQ(manyAttributes.attributes.get("n7"), Scalar("again"));  // a later one replaces, in place
  // n0 has index 0, so n7 still being at index 7 shows that the repeated attribute kept its first
  // position.
  EXPECT_EQ(manyAttributes.attributes.begin()[7].name, "n7");

  constexpr int kPieces = 1'000'000;
  std::string pieces = "<r>";
  // Each round adds one text piece and one child, so the value of r is assembled from a million
  // pieces plus the final 7.
  for (int i = 0; i < kPieces; ++i) pieces += "t<b/>";
  const XMLNode joined = parse(pieces + "7</r>");
  EXPECT_EQ(joined.value, Scalar(std::string(kPieces, 't') + "7"));
  EXPECT_EQ(joined.childNodes.size(), std::size_t(kPieces));
}

TEST(XMLParser, TextPiecesJoinAsText) {
  EXPECT_EQ(parse("<r>1<b/>2</r>").value, Scalar("12"));
  // With a single non-blank piece the value is still typed, so 1.5 is a number although a child
  // follows it.
  EXPECT_EQ(parse("<r> 1.5 <b/></r>").value, Scalar(1.5));
  EXPECT_EQ(parse("<r>true<b/>x<c/>5</r>").value, Scalar("truex5"));
  // The pieces of a must be finished at its closing tag, or the 3 that belongs to r would run into
  // them.
  EXPECT_EQ(parse("<r><a>1<b/>2</a>3</r>").childNodes[0].value, Scalar("12"));
}

TEST(XMLParser, FileThatCannotBeOpenedGivesTheReason) {
  // The parent directory does not exist either, so opening fails; the failure arrives as a message
  // in the result, with no node.
  const auto path = std::filesystem::temp_directory_path() / "vandrel-no-such-dir" / "x.xml";
  const XMLFileParse result = XMLParser::parseXMLFile(path);
  EXPECT_FALSE(result.node);
  EXPECT_NE(result.message.find("No such file or directory"), std::string::npos) << result.message;
}

// Names and texts arrive as views, so each event is copied into a string of its own that can be
// read after the parse.
struct Recorder final : ISAXListener {
  std::vector<std::string> events;
  static std::string attributes(const XMLAttributes& a) {
    std::string out;
    for (const auto& x : a) out += " " + x.name + "=" + x.value.toText();
    return out;
  }
  void onInstruction(std::string_view name, const XMLAttributes& a) override {
    events.push_back("instruction " + std::string(name) + attributes(a));
  }
  void onElementStart(std::string_view name, const XMLAttributes& a) override {
    events.push_back("start " + std::string(name) + attributes(a));
  }
  void onElementEnd(std::string_view name) override { events.push_back("end " + std::string(name)); }
  void onText(std::string_view text) override { events.push_back("text " + std::string(text)); }
};

TEST(SAXParser, ReportsTokensInOrder) {
  struct Case {
    std::string text;
    std::vector<std::string> events;
  };
  // This level passes text on undecoded, so &amp; stays as it is, and a self-closing tag gives a
  // start and an end. An element left open is no error here. Comments and things that only
  // resemble tags, such as "< b>", are reported as text. Invalid UTF-8 bytes vanish from plain
  // text but remain in the malformed tag "<\x80x>".
  const Case cases[] = {
      {"<p>Hi &amp; bye<br/></p>", {"start p", "text Hi &amp; bye", "start br", "end br", "end p"}},
      {"<?xml version=\"1.0\"?><a x='1'>", {"instruction xml version=1", "start a x=1"}},
      {"<!-- c --> < b> <", {"text <!-- c -->", "text  ", "text < b>", "text  ", "text <"}},
      {"a\xc0\x80z\xff<b>\xe2\x82\xac", {"text az", "start b", "text \xe2\x82\xac"}},
      {"<\x80x>", {"text <\x80x>"}},
      {"</>", {"text </>"}},
  };
  for (const auto& c : cases) {
    auto recorder = std::make_shared<Recorder>();
    // The test keeps its own shared pointer, as the parser is a temporary that is gone when the
    // events are compared.
    SAXParser(recorder).parse(c.text);
    EXPECT_EQ(recorder->events, c.events) << c.text;
  }
}

TEST(SAXParser, ListenerCanBeReplacedAndRemoved) {
  auto first = std::make_shared<Recorder>();
  auto second = std::make_shared<Recorder>();
  SAXParser parser(first);
  parser.parse("<a>");
  parser.registerListener(second);
  parser.parse("x");
  parser.removeListener();
  // With no listener registered, parsing must still run through, and neither recorder may receive
  // an event.
  parser.parse("<b/>");
  EXPECT_EQ(first->events, std::vector<std::string>{"start a"});
  EXPECT_EQ(second->events, std::vector<std::string>{"text x"});
}

}  // namespace
}  // namespace vandrel
