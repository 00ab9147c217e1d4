#include "vandrel/xml/XMLTable.hpp"

#include <algorithm>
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

void fill(XMLNode& node, const Value& value, std::vector<const void*>& path) {
  if (!value.isTable()) {
    node.value = toScalar(value);
    return;
  }
  const Table& table = value.asTable();
  if (std::find(path.begin(), path.end(), table.identity()) != path.end()) {
    throw platform::ContractError("XMLTable: a table that reaches itself has no element tree");
  }
  path.push_back(table.identity());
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
        const Value item = list.get(i);
        if (item.isNil()) break;
        XMLNode child{k};
        child.value = std::string();
        fill(child, item, path);
        node.childNodes.push_back(std::move(child));
      }
    } else {
      XMLNode child{k};
      child.value = std::string();
      fill(child, entry, path);
      node.childNodes.push_back(std::move(child));
    }
  }
  path.pop_back();
}

}  // namespace

Value toTable(const XMLNode& node) {
  if (node.attributes.empty() && node.childNodes.empty()) return scalarOrEmpty(node.value);
  Table table = Table::create();
  table.set("__name", node.name.value_or(""));
  table.set("__value", scalarOrEmpty(node.value));
  for (const auto& a : node.attributes) table.set("@" + a.name, Value(a.value));
  std::vector<std::string> names;
  for (const auto& child : node.childNodes) {
    const std::string name = child.name.value_or("");
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  for (const auto& name : names) {
    std::vector<const XMLNode*> same;
    for (const auto& child : node.childNodes) {
      if (child.name.value_or("") == name) same.push_back(&child);
    }
    if (same.size() == 1) {
      table.set(name, toTable(*same.front()));
    } else {
      Table list = table.newTable();
      for (std::size_t i = 0; i < same.size(); ++i) list.set(static_cast<double>(i + 1), toTable(*same[i]));
      table.set(name, list);
    }
  }
  return table;
}

XMLNode toXMLNode(const Value& value, const std::string& name) {
  XMLNode node{name};
  node.value = std::string();
  std::vector<const void*> path;
  fill(node, value, path);
  return node;
}

}  // namespace vandrel::XMLTable
