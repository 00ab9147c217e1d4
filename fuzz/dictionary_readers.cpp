// The dictionary readers: any text loads in both forms (the XML form may raise a parser error), and what the
// simple form read is saved and read again without change.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vandrel/io/SimpleDictionaryPersist.hpp"
#include "vandrel/io/XMLDictionaryPersist.hpp"
#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLWriter.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const char* separator : {"=", ":", "::"}) {
    const vandrel::SimpleDictionaryPersist simple(separator);
    const vandrel::ScalarDictionary read = simple.fromText(input);
    const std::optional<std::string> text = simple.toText(read);
    if (!text) __builtin_trap();  // what was read always holds storable entries
    const std::optional<std::string> again = simple.toText(simple.fromText(*text));
    if (!again || *again != *text) __builtin_trap();
  }
  try {
    if (const auto node = vandrel::XMLParser::parseXMLText(input)) {
      const vandrel::ScalarDictionary read = vandrel::XMLDictionaryPersist::fromXMLNode(*node);
      if (const auto tree = vandrel::XMLDictionaryPersist::toXMLNode(read)) {
        vandrel::XMLParser::parseXMLText(vandrel::XMLWriter::toXMLDocument(*tree));
      }
    }
  } catch (const vandrel::XMLParseError&) {
  }
  return 0;
}
