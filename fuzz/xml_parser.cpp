// The XML layer: parsing and scanning any bytes either succeed or raise a parser error; escaping then decoding
// gives every text back; and whatever was read is written and read again: the writer's output must parse
// (a parse error there is a fault, not an odd input), keep the tree's shape, and be a fixed point after one
// round (the first write settles CDATA white space and numbers beyond 14 digits).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_checks.hpp"
#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLTable.hpp"
#include "vandrel/xml/XMLWriter.hpp"
#include "vandrel/xml/sax/SAXParser.hpp"

namespace {

using fuzzchecks::check;

// The written form indents four spaces per level, so its size grows with depth times lines: deeper trees are
// left to the parser alone.
constexpr std::size_t kRoundTripDepth = 256;

struct CountingListener final : vandrel::ISAXListener {
  std::size_t events = 0;
  void onInstruction(std::string_view, const vandrel::XMLAttributes&) override { ++events; }
  void onElementStart(std::string_view, const vandrel::XMLAttributes&) override { ++events; }
  void onElementEnd(std::string_view) override { ++events; }
  void onText(std::string_view) override { ++events; }
};

// The writer's own output: it must parse and hold an element.
vandrel::XMLNode writtenAndRead(const vandrel::XMLNode& node) {
  std::optional<vandrel::XMLNode> back;
  try {
    back = vandrel::XMLParser::parseXMLText(vandrel::XMLWriter::toXMLDocument(node));
  } catch (const vandrel::XMLParseError&) {
    fuzzchecks::fail();
  }
  check(back.has_value());
  return std::move(*back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check(vandrel::XMLParser::fromXMLString(vandrel::XMLWriter::toXMLString(input)) == input);

  auto listener = std::make_shared<CountingListener>();
  vandrel::SAXParser(listener).parse(input);

  std::optional<vandrel::XMLNode> node;
  try {
    node = vandrel::XMLParser::parseXMLText(input);
  } catch (const vandrel::XMLParseError&) {
    return 0;
  }
  if (!node) return 0;
  vandrel::XMLTable::toTable(*node);
  const vandrel::XMLNode copy = *node;
  check(fuzzchecks::sameTree(copy, *node, true));
  if (fuzzchecks::depthOf(*node) > kRoundTripDepth) return 0;

  const vandrel::XMLNode once = writtenAndRead(*node);
  check(fuzzchecks::sameTree(*node, once, false));
  const vandrel::XMLNode twice = writtenAndRead(once);
  check(fuzzchecks::sameTree(once, twice, true));
  return 0;
}
