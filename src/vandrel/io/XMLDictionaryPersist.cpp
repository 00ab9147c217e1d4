/*
 * Converts a dictionary to and from a flat XML tree and leaves parsing and writing to the XML
 * classes. Saving checks each key while it builds the tree, so a bad key ends the save before the
 * file is touched.
 */
#include "vandrel/io/XMLDictionaryPersist.hpp"

#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLWriter.hpp"

namespace vandrel {

namespace {

// Compares ASCII ranges, so the locale has no say: "max_hp" passes, "max-hp" and the empty text do
// not.
bool isElementName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::optional<ScalarDictionary> XMLDictionaryPersist::loadDictionary(const std::filesystem::path& path) {
  const XMLFileParse parsed = XMLParser::parseXMLFile(path);
  if (!parsed.node) return std::nullopt;
  return fromXMLNode(*parsed.node);
}

bool XMLDictionaryPersist::saveDictionary(const std::filesystem::path& path, const ScalarDictionary& dictionary) {
  const std::optional<XMLNode> root = toXMLNode(dictionary);
  // The null test must come first, as the write dereferences root. A refused key and a failed
  // write print the same message.
  if (!root || !XMLWriter::writeXMLFile(path, *root)) {
    ConsoleOutput::printLine("ERROR when saving XML dictionary file: " + path.string());
    return false;
  }
  return true;
}

// Only the root's direct children count; the root's own name and elements nested deeper are not
// looked at.
ScalarDictionary XMLDictionaryPersist::fromXMLNode(const XMLNode& root) {
  ScalarDictionary dictionary;
  for (const auto& child : root.childNodes) {
    // An element without a value makes no entry, rather than one holding nil.
    if (child.value.isNil()) continue;
    dictionary.setValue(Scalar(child.name.value_or("")), child.value);
  }
  return dictionary;
}

std::optional<XMLNode> XMLDictionaryPersist::toXMLNode(const ScalarDictionary& dictionary) {
  XMLNode root{"dictionary"};
  for (const auto& [key, value] : dictionary.getValues()) {
    std::string name = key.toText();
    if (!isElementName(name)) return std::nullopt;
    XMLNode child{std::move(name)};
    child.value = value;
    root.childNodes.push_back(std::move(child));
  }
  return root;
}

}  // namespace vandrel
