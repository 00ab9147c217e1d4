// The table-persistence loader: any file either loads, gives nothing, or raises a parser error; a graph that
// loaded is written and loaded again without change.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vandrel/persistence/TableToXMLNode.hpp"
#include "vandrel/persistence/XMLNodeToTable.hpp"
#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLWriter.hpp"

namespace {

std::optional<std::string> loadAndWrite(std::string_view text) {
  const std::optional<vandrel::XMLNode> node = vandrel::XMLParser::parseXMLText(text);
  if (!node) return std::nullopt;
  const std::optional<vandrel::Table> table = vandrel::XMLNodeToTable().xmlNodeToTable(*node);
  if (!table) return std::nullopt;
  return vandrel::XMLWriter::toXMLDocument(vandrel::TableToXMLNode().tableToXMLNode(*table));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> written;
  try {
    written = loadAndWrite(input);
  } catch (const vandrel::XMLParseError&) {
    return 0;
  }
  if (!written) return 0;
  // The writer's own output must load, and the graph must come out the same.
  const std::optional<std::string> again = loadAndWrite(*written);
  if (!again || *again != *written) __builtin_trap();
  return 0;
}
