#pragma once
// A table graph as a "persistence" element tree: one "table" element per reachable table, numbered in the
// order of registration (the root is "T1"), each holding one self-closed "item" per stored entry.
#include "vandrel/core/Table.hpp"
#include "vandrel/xml/XMLNode.hpp"

namespace vandrel {

class TableToXMLNode final {
 public:
  // Entries whose key or value is a callable are not stored.
  XMLNode tableToXMLNode(const Table& root);
};

}  // namespace vandrel
