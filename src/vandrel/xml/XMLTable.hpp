#pragma once
// Element trees as nested tables and back.
#include <string>

#include "vandrel/core/Table.hpp"
#include "vandrel/xml/XMLNode.hpp"

namespace vandrel::XMLTable {

// A node without attributes and children gives its value ("" when absent); any other node a table with
// "__name", "__value", "@" + each attribute name, and per distinct child name the converted child (or, for
// several children of that name, the list of them in document order).
Value toTable(const XMLNode& node);

// The reverse: texts, numbers and booleans become the node's value; a table's entries become the name
// ("__name"), the value ("__value"), attributes ("@..."), and children. Keys that are tables or callables and
// callable values have no element form and are left out. A table that reaches itself is a contract error.
XMLNode toXMLNode(const Value& value, const std::string& name = "table");

}  // namespace vandrel::XMLTable
