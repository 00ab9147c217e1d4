/*
 * Flattens a table graph, cycles included, into a list of elements that refer to each other by id.
 * A first pass walks the graph from the root with a stack and numbers each table by its identity.
 * A second pass writes the entries, with a nested table written as its "T" number, and relies on
 * the first having numbered every table it meets.
 */
#include "vandrel/persistence/TableToXMLNode.hpp"

#include <string>
#include <unordered_map>
#include <vector>

#include "vandrel/core/NumberText.hpp"
#include "vandrel/util/Stack.hpp"

namespace vandrel {

namespace {

// A callable would fall through to "table", so the caller must filter callables out first.
const char* typeName(const Value& v) {
  if (v.isNumber()) return "number";
  if (v.isBool()) return "boolean";
  if (v.isText()) return "string";
  return "table";
}

}  // namespace

XMLNode TableToXMLNode::tableToXMLNode(const Table& root) {
  // Registration: the table numbered next is always the one pushed last.
  std::vector<Table> registered;
  std::unordered_map<const void*, std::size_t> numbers;
  Stack<Table> pending;
  pending.push(root);
  while (auto table = pending.pop()) {
    // A table held by two entries can be pushed twice before it is first popped; only the first
    // pop numbers it.
    if (numbers.contains(table->identity())) continue;
    registered.push_back(*table);
    // Taken after the push, so numbers start at 1 and the root becomes "T1".
    numbers.emplace(table->identity(), registered.size());
    for (const auto& [key, value] : table->entries()) {
      if (value.isTable() && !numbers.contains(value.asTable().identity())) pending.push(value.asTable());
      // Pushed after the value and so popped first: when both are new tables, the key gets the
      // lower number.
      if (key.isTable() && !numbers.contains(key.asTable().identity())) pending.push(key.asTable());
    }
  }

  const auto text = [&](const Value& v) -> std::string {
    if (v.isNumber()) return numberToText(v.asNumber());
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isText()) return v.asText();
    return "T" + std::to_string(numbers.at(v.asTable().identity()));
  };

  XMLNode persistence{"persistence"};
  persistence.attributes.set("rootTableID", "T1");
  for (std::size_t i = 0; i < registered.size(); ++i) {
    XMLNode element{"table"};
    element.attributes.set("id", "T" + std::to_string(i + 1));
    for (const auto& [key, value] : registered[i].entries()) {
      // Must come before text(), which treats whatever is no number, boolean or text as a numbered
      // table.
      if (key.isCallable() || value.isCallable()) continue;
      XMLNode item{"item"};
      item.attributes.set("key", text(key));
      item.attributes.set("keyType", typeName(key));
      item.attributes.set("value", text(value));
      item.attributes.set("valueType", typeName(value));
      element.childNodes.push_back(std::move(item));
    }
    persistence.childNodes.push_back(std::move(element));
  }
  return persistence;
}

}  // namespace vandrel
