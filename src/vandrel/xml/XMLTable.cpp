#include "vandrel/xml/XMLTable.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/contract_error.hpp"

namespace vandrel::XMLTable {

namespace {

Value scalarOrEmpty(const Scalar& s) { return s.isNil() ? Value("") : Value(s); }

Scalar toScalar(const Value& v) {
  if (v.isBool()) return v.asBool();
  if (v.isNumber()) return v.asNumber();
  if (v.isText()) return v.asText();
  return {};
}

std::string keyText(const Value& key) { return toScalar(key).toText(); }

bool isLeaf(const XMLNode& node) { return node.attributes.empty() && node.childNodes.empty(); }

}  // namespace

// Both conversions walk the tree with an explicit stack, so depth costs no native stack, and group by name
// through a hash map, so a node with many children converts in linear time.

Value toTable(const XMLNode& root) {
  if (isLeaf(root)) return scalarOrEmpty(root.value);
  const Table top = Table::create();
  // A node's table is made and stored in its parent first and filled when the node's turn comes.
  std::vector<std::pair<const XMLNode*, Table>> pending{{&root, top}};
  std::unordered_map<std::string_view, std::size_t> groupOf;
  std::vector<std::pair<std::string, std::vector<const XMLNode*>>> groups;
  while (!pending.empty()) {
    const XMLNode* node = pending.back().first;
    const Table table = std::move(pending.back().second);
    pending.pop_back();
    table.set("__name", node->name.value_or(""));
    table.set("__value", scalarOrEmpty(node->value));
    for (const auto& a : node->attributes) table.set("@" + a.name, Value(a.value));
    groupOf.clear();
    groups.clear();
    for (const auto& child : node->childNodes) {
      const std::string_view name = child.name ? std::string_view(*child.name) : std::string_view();
      const auto [it, added] = groupOf.emplace(name, groups.size());
      if (added) groups.emplace_back(std::string(name), std::vector<const XMLNode*>());
      groups[it->second].second.push_back(&child);
    }
    const auto convert = [&, &table = table](const XMLNode* child) -> Value {
      if (isLeaf(*child)) return scalarOrEmpty(child->value);
      const Table made = table.newTable();
      pending.emplace_back(child, made);
      return made;
    };
    for (const auto& [name, same] : groups) {
      if (same.size() == 1) {
        table.set(name, convert(same.front()));
      } else {
        const Table list = table.newTable();
        for (std::size_t i = 0; i < same.size(); ++i) list.set(static_cast<double>(i + 1), convert(same[i]));
        table.set(name, list);
      }
    }
  }
  return top;
}

XMLNode toXMLNode(const Value& value, const std::string& name) {
  XMLNode root{name};
  root.value = std::string();
  // Depth first with an exit mark per table, so `path` holds exactly the tables from the root down to the one
  // being converted: meeting one of them again is a cycle. A node's children are all made before any of them
  // is filled, so the addresses kept stay valid.
  struct Step {
    XMLNode* node;  // nullptr: leave `table`
    Value value;
    const void* table = nullptr;
  };
  std::vector<Step> pending{{&root, value}};
  std::unordered_set<const void*> path;
  std::vector<std::pair<std::size_t, Value>> toFill;
  while (!pending.empty()) {
    Step step = std::move(pending.back());
    pending.pop_back();
    if (!step.node) {
      path.erase(step.table);
      continue;
    }
    XMLNode& node = *step.node;
    if (!step.value.isTable()) {
      node.value = toScalar(step.value);
      continue;
    }
    const Table& table = step.value.asTable();
    if (!path.insert(table.identity()).second) {
      throw platform::ContractError("XMLTable: a table that reaches itself has no element tree");
    }
    pending.push_back({nullptr, Value(), table.identity()});
    toFill.clear();
    const auto addChild = [&](const std::string& childName, const Value& childValue) {
      XMLNode child{childName};
      child.value = std::string();
      node.childNodes.push_back(std::move(child));
      toFill.emplace_back(node.childNodes.size() - 1, childValue);
    };
    for (const auto& [key, entry] : table.entries()) {
      if (key.isTable() || key.isCallable() || entry.isCallable()) continue;
      const std::string k = keyText(key);
      if (key.isText() && k == "__name") {
        node.name = toScalar(entry).toText();
      } else if (key.isText() && k == "__value") {
        node.value = toScalar(entry);
      } else if (key.isText() && !k.empty() && k.front() == '@') {
        std::string attribute = k;
        std::erase(attribute, '@');
        node.attributes.set(std::move(attribute), toScalar(entry));
      } else if (entry.isTable() && !entry.asTable().get(1).isNil()) {
        const Table& list = entry.asTable();
        for (double i = 1;; ++i) {
          Value item = list.get(i);
          if (item.isNil()) break;
          addChild(k, item);
        }
      } else {
        addChild(k, entry);
      }
    }
    for (auto& [at, childValue] : toFill) pending.push_back({&node.childNodes[at], std::move(childValue)});
  }
  return root;
}

}  // namespace vandrel::XMLTable
