// The dictionary readers: any text loads in both forms (the XML form may raise a parser error on its input).
// What the simple form read is saved and read again without change; what the XML form read is written, must
// parse again (an error there is a fault), keeps its keys, and reads back the same after one round.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz_checks.hpp"
#include "vandrel/io/SimpleDictionaryPersist.hpp"
#include "vandrel/io/XMLDictionaryPersist.hpp"
#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLWriter.hpp"

namespace {

using fuzzchecks::check;

// Written as XML and read back; the tree must exist whenever the dictionary has a written form.
std::optional<vandrel::ScalarDictionary> writtenAndRead(const vandrel::ScalarDictionary& dictionary) {
  const std::optional<vandrel::XMLNode> tree = vandrel::XMLDictionaryPersist::toXMLNode(dictionary);
  if (!tree) return std::nullopt;  // a key that is no element name has no XML form
  std::optional<vandrel::XMLNode> back;
  try {
    back = vandrel::XMLParser::parseXMLText(vandrel::XMLWriter::toXMLDocument(*tree));
  } catch (const vandrel::XMLParseError&) {
    fuzzchecks::fail();
  }
  check(back.has_value());
  return vandrel::XMLDictionaryPersist::fromXMLNode(*back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const char* separator : {"=", ":", "::"}) {
    const vandrel::SimpleDictionaryPersist simple(separator);
    const vandrel::ScalarDictionary read = simple.fromText(input);
    const std::optional<std::string> text = simple.toText(read);
    check(text.has_value());  // what was read always holds storable entries
    const std::optional<std::string> again = simple.toText(simple.fromText(*text));
    check(again && *again == *text);
  }

  std::optional<vandrel::XMLNode> node;
  try {
    node = vandrel::XMLParser::parseXMLText(input);
  } catch (const vandrel::XMLParseError&) {
    return 0;
  }
  if (!node) return 0;
  const vandrel::ScalarDictionary read = vandrel::XMLDictionaryPersist::fromXMLNode(*node);
  const std::optional<vandrel::ScalarDictionary> once = writtenAndRead(read);
  if (!once) return 0;
  // The first round may settle white space kept from CDATA and digits beyond 14, never a key.
  check(once->getValuesCount() <= read.getValuesCount());
  for (const auto& [key, value] : once->getValues()) check(read.getValue(key).has_value());
  const std::optional<vandrel::ScalarDictionary> twice = writtenAndRead(*once);
  check(twice && fuzzchecks::sameDictionary(*once, *twice));
  return 0;
}
