#pragma once
// The table graph described by a "persistence" element tree. Works on the attribute texts as they stand in the
// file (decoded, untyped) and not on element names.
#include <optional>

#include "vandrel/core/Table.hpp"
#include "vandrel/xml/XMLNode.hpp"

namespace vandrel {

class XMLNodeToTable final {
 public:
  // The root table, or nothing when the tree names no root that it holds. Of several table elements with one
  // id the last is used; an item with an unknown type name, a reference to no table or a key that reads as
  // nothing stores nothing; a table element without an id is skipped.
  std::optional<Table> xmlNodeToTable(const XMLNode& root);
};

}  // namespace vandrel
