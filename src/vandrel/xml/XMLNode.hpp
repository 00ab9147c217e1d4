#pragma once
// The record of one XML element.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vandrel/core/Scalar.hpp"

namespace vandrel {

// One attribute. `text` is the decoded text as the parser read it, before typing (empty for attributes that
// callers set); readers that must see a value exactly as written use it.
struct XMLAttribute {
  std::string name;
  Scalar value;
  std::string text;
};

// Attributes by name, in insertion order; setting a name already present replaces its value in place. Look-up
// is constant time on average, so a tag with very many attributes reads in linear time.
class XMLAttributes final {
 public:
  void set(std::string name, Scalar value, std::string text = {});
  [[nodiscard]] const XMLAttribute* find(std::string_view name) const;
  // The typed value; nil when absent.
  [[nodiscard]] Scalar get(std::string_view name) const;
  [[nodiscard]] bool empty() const { return items_.empty(); }
  [[nodiscard]] std::size_t size() const { return items_.size(); }
  [[nodiscard]] auto begin() const { return items_.begin(); }
  [[nodiscard]] auto end() const { return items_.end(); }

 private:
  [[nodiscard]] std::size_t indexOf(std::string_view name) const;

  std::vector<XMLAttribute> items_;
  // Built once there are more than a few attributes; small sets are searched in place.
  std::unordered_map<std::string, std::size_t> index_;
};

struct XMLNode {
  XMLNode() = default;
  explicit XMLNode(std::string name_) : name(std::move(name_)) {}
  // Copies a deep tree without recursion.
  XMLNode(const XMLNode& other);
  XMLNode(XMLNode&&) noexcept = default;
  XMLNode& operator=(const XMLNode& other);
  XMLNode& operator=(XMLNode&&) noexcept = default;
  // Frees a deep tree without unwinding it recursively.
  ~XMLNode();

  std::optional<std::string> name;
  Scalar value;  // nil when absent
  XMLAttributes attributes;
  std::vector<XMLNode> childNodes;
};

}  // namespace vandrel
