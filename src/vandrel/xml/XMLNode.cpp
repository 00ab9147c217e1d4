#include "vandrel/xml/XMLNode.hpp"

#include <utility>

namespace vandrel {

void XMLAttributes::set(std::string name, Scalar value, std::string text) {
  for (auto& a : items_) {
    if (a.name == name) {
      a.value = std::move(value);
      a.text = std::move(text);
      return;
    }
  }
  items_.push_back({std::move(name), std::move(value), std::move(text)});
}

const XMLAttribute* XMLAttributes::find(std::string_view name) const {
  for (const auto& a : items_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

Scalar XMLAttributes::get(std::string_view name) const {
  const XMLAttribute* a = find(name);
  return a ? a->value : Scalar();
}

XMLNode::~XMLNode() {
  if (childNodes.empty()) return;
  std::vector<XMLNode> pending = std::move(childNodes);
  while (!pending.empty()) {
    XMLNode node = std::move(pending.back());
    pending.pop_back();
    for (auto& child : node.childNodes) pending.push_back(std::move(child));
    node.childNodes.clear();
  }
}

}  // namespace vandrel
