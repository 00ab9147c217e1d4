/*
 * Rebuilds a table graph from its flat XML form in two passes. The first creates an empty table
 * for each element with an id. The second fills them, so an item may refer to a table that stands
 * later in the file, or to its own. The root is looked up by its id at the end.
 */
#include "vandrel/persistence/XMLNodeToTable.hpp"

#include <string>
#include <unordered_map>
#include <vector>

#include "vandrel/core/NumberText.hpp"

namespace vandrel {

namespace {

const std::string* attributeText(const XMLNode& node, std::string_view name) {
  const XMLAttribute* a = node.attributes.find(name);
  return a ? &a->text : nullptr;
}

}  // namespace

std::optional<Table> XMLNodeToTable::xmlNodeToTable(const XMLNode& root) {
  const Table anchor = Table::create();  // every table read lives in this one graph
  std::unordered_map<std::string, Table> filed;
  std::unordered_map<std::string, const XMLNode*> elementOf;
  std::vector<std::string> order;
  for (const auto& element : root.childNodes) {
    const std::string* id = attributeText(element, "id");
    if (!id) continue;
    // A repeated id keeps its first place in the order, but the last element with it supplies the
    // items.
    if (!filed.contains(*id)) order.push_back(*id);
    filed.insert_or_assign(*id, anchor.newTable());
    elementOf[*id] = &element;
  }

  // Gives nil for a missing attribute, an unknown type, an unreadable number or a table id not
  // filed; the loop below then drops that item and carries on.
  const auto make = [&](const std::string* text, const std::string* type) -> Value {
    if (!text || !type) return {};
    if (*type == "number") {
      if (auto n = parseNumber(*text)) return *n;
      return {};
    }
    // Whatever is not exactly "true" reads as false, so a boolean never drops its item.
    if (*type == "boolean") return *text == "true";
    if (*type == "string") return *text;
    if (*type == "table") {
      const auto it = filed.find(*text);
      if (it != filed.end()) return it->second;
    }
    return {};
  };

  for (const auto& id : order) {
    const Table& table = filed.at(id);
    for (const auto& item : elementOf.at(id)->childNodes) {
      const Value key = make(attributeText(item, "key"), attributeText(item, "keyType"));
      if (key.isNil()) continue;
      const Value value = make(attributeText(item, "value"), attributeText(item, "valueType"));
      if (value.isNil()) continue;
      table.set(key, value);
    }
  }

  const std::string* rootId = attributeText(root, "rootTableID");
  if (!rootId) return std::nullopt;
  const auto it = filed.find(*rootId);
  if (it == filed.end()) return std::nullopt;
  return it->second;
}

}  // namespace vandrel
