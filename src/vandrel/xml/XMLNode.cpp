/*
 * Stores attributes as an ordered list that gains a hash index once it grows, and copies and
 * destroys element trees through work lists on the heap, so a deep tree can't exhaust the native
 * stack.
 */
#include "vandrel/xml/XMLNode.hpp"

#include <utility>

namespace vandrel {

namespace {
constexpr std::size_t kIndexedFrom = 8;
}  // namespace

// The item count stands for "not found", which set and find test for.
std::size_t XMLAttributes::indexOf(std::string_view name) const {
  if (items_.size() >= kIndexedFrom) {
    const auto it = index_.find(std::string(name));
    return it == index_.end() ? items_.size() : it->second;
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].name == name) return i;
  }
  return items_.size();
}

void XMLAttributes::set(std::string name, Scalar value, std::string text) {
  const std::size_t at = indexOf(name);
  if (at < items_.size()) {
    items_[at].value = std::move(value);
    items_[at].text = std::move(text);
    return;
  }
  // The eighth attribute builds the index: positions 0 to 6 go in here and the next step adds the
  // new one as 7. From then on indexOf asks only the map, so each append must reach both.
  if (items_.size() + 1 == kIndexedFrom) {
    for (std::size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i].name, i);
  }
  // Must come before the push, which moves the name away and changes the size.
  if (items_.size() + 1 >= kIndexedFrom) index_.emplace(name, items_.size());
  items_.push_back({std::move(name), std::move(value), std::move(text)});
}

const XMLAttribute* XMLAttributes::find(std::string_view name) const {
  const std::size_t at = indexOf(name);
  return at < items_.size() ? &items_[at] : nullptr;
}

Scalar XMLAttributes::get(std::string_view name) const {
  const XMLAttribute* a = find(name);
  return a ? a->value : Scalar();
}

XMLNode::XMLNode(const XMLNode& other) : name(other.name), value(other.value), attributes(other.attributes) {
  // Each node's children are all made before any of them is filled, so the addresses taken stay valid.
  std::vector<std::pair<XMLNode*, const XMLNode*>> pending{{this, &other}};
  while (!pending.empty()) {
    const auto [to, from] = pending.back();
    pending.pop_back();
    to->childNodes.reserve(from->childNodes.size());
    for (const XMLNode& child : from->childNodes) {
      XMLNode shallow;
      shallow.name = child.name;
      shallow.value = child.value;
      shallow.attributes = child.attributes;
      to->childNodes.push_back(std::move(shallow));
    }
    for (std::size_t i = 0; i < from->childNodes.size(); ++i) {
      pending.emplace_back(&to->childNodes[i], &from->childNodes[i]);
    }
  }
}

XMLNode& XMLNode::operator=(const XMLNode& other) {
  // The full copy is made before the old children are freed, so a node can be assigned from its
  // own descendant.
  if (this != &other) *this = XMLNode(other);
  return *this;
}

XMLNode::~XMLNode() {
  if (childNodes.empty()) return;
  std::vector<XMLNode> pending = std::move(childNodes);
  while (!pending.empty()) {
    XMLNode node = std::move(pending.back());
    pending.pop_back();
    // Children move to the work list before their parent dies, so each destructor run from this
    // loop finds no children and returns at once.
    for (auto& child : node.childNodes) pending.push_back(std::move(child));
    node.childNodes.clear();
  }
}

}  // namespace vandrel
