#pragma once
// A dictionary as an XML document: a "dictionary" root with one element per key holding the value's text.
// Values read back typed, trimmed and with whitespace runs collapsed; an entry with the empty text reads back as
// no entry.
#include "vandrel/io/IDictionaryPersist.hpp"
#include "vandrel/xml/XMLNode.hpp"

namespace vandrel {

class XMLDictionaryPersist final : public IDictionaryPersist {
 public:
  // Malformed XML throws XMLParseError.
  std::optional<ScalarDictionary> loadDictionary(const std::filesystem::path& path) override;
  // Keys must be element names (ASCII letters, digits, "_" and ":"); a dictionary with another key would write
  // a document that does not read back, so it is not saved. On failure prints
  // "ERROR when saving XML dictionary file: <path>" and returns false, the old file intact.
  bool saveDictionary(const std::filesystem::path& path, const ScalarDictionary& dictionary) override;

  [[nodiscard]] static ScalarDictionary fromXMLNode(const XMLNode& root);
  // Nothing when a key is not an element name.
  [[nodiscard]] static std::optional<XMLNode> toXMLNode(const ScalarDictionary& dictionary);
};

}  // namespace vandrel
