#pragma once
// Reading XML text and files into XMLNode trees: character references decoded, comments dropped, CDATA kept
// literal, attribute values and element text typed (value typing).
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "vandrel/xml/XMLNode.hpp"

namespace vandrel {

// A text that is not well-formed in the parser's terms; the message is one of the three parser messages.
class XMLParseError final : public std::runtime_error {
 public:
  explicit XMLParseError(const std::string& message) : std::runtime_error(message) {}
};

struct XMLFileParse {
  std::optional<XMLNode> node;  // nothing when the file cannot be opened or holds no element
  std::string message;          // why the file could not be opened
};

namespace XMLParser {

// Decodes, in this order over the whole text each: "&#x..;", "&#..;", "&quot;", "&apos;", "&gt;", "&lt;",
// "&amp;". A reference to a value above 255 has no byte and stays as written.
std::string fromXMLString(std::string_view text);
// Every name="value" or name='value' (the name of ASCII letters and digits right before "="), decoded and
// typed; a later name replaces an earlier one.
XMLAttributes parseXMLArgs(std::string_view text);
// The first top-level element, or nothing when the text holds none. Throws XMLParseError.
std::optional<XMLNode> parseXMLText(std::string_view text);
// Throws XMLParseError for a file that opens but does not parse.
XMLFileParse parseXMLFile(const std::filesystem::path& path);

}  // namespace XMLParser

}  // namespace vandrel
