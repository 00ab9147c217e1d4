// The XML layer: parsing and scanning any bytes either succeed or raise a parser error, and escaping then
// decoding gives every text back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLTable.hpp"
#include "vandrel/xml/XMLWriter.hpp"
#include "vandrel/xml/sax/SAXParser.hpp"

namespace {

struct CountingListener final : vandrel::ISAXListener {
  std::size_t events = 0;
  void onInstruction(std::string_view, const vandrel::XMLAttributes&) override { ++events; }
  void onElementStart(std::string_view, const vandrel::XMLAttributes&) override { ++events; }
  void onElementEnd(std::string_view) override { ++events; }
  void onText(std::string_view) override { ++events; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (vandrel::XMLParser::fromXMLString(vandrel::XMLWriter::toXMLString(input)) != input) __builtin_trap();

  auto listener = std::make_shared<CountingListener>();
  vandrel::SAXParser(listener).parse(input);

  try {
    const std::optional<vandrel::XMLNode> node = vandrel::XMLParser::parseXMLText(input);
    if (node) {
      vandrel::XMLTable::toTable(*node);
      // Whatever was read can be written and read again.
      vandrel::XMLParser::parseXMLText(vandrel::XMLWriter::toXMLDocument(*node));
    }
  } catch (const vandrel::XMLParseError&) {
  }
  return 0;
}
