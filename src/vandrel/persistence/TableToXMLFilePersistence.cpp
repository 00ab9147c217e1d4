/*
 * Joins the converters between table graphs and XML trees with the XML reader and writer. One pair
 * of methods works on the file at path_, the static pair on text in memory; both use the same
 * converters, so the format is the same either way.
 */
#include "vandrel/persistence/TableToXMLFilePersistence.hpp"

#include "vandrel/persistence/TableToXMLNode.hpp"
#include "vandrel/persistence/XMLNodeToTable.hpp"
#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLWriter.hpp"

namespace vandrel {

bool TableToXMLFilePersistence::saveTable(const Table& table) {
  return XMLWriter::writeXMLFile(path_, TableToXMLNode().tableToXMLNode(table)).ok;
}

std::string TableToXMLFilePersistence::documentFromTable(const Table& table) {
  return XMLWriter::toXMLDocument(TableToXMLNode().tableToXMLNode(table));
}

std::optional<Table> TableToXMLFilePersistence::tableFromDocument(std::string_view text) {
  const std::optional<XMLNode> node = XMLParser::parseXMLText(text);
  // Ends only the case of a text without an element; a root id that matches no table is found by
  // xmlNodeToTable.
  if (!node) return std::nullopt;
  return XMLNodeToTable().xmlNodeToTable(*node);
}

std::optional<Table> TableToXMLFilePersistence::loadTable() {
  const XMLFileParse parsed = XMLParser::parseXMLFile(path_);
  if (!parsed.node) return std::nullopt;
  return XMLNodeToTable().xmlNodeToTable(*parsed.node);
}

}  // namespace vandrel
