#pragma once
// Escaping and writing of XML text and documents.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "vandrel/xml/XMLNode.hpp"

namespace vandrel {

// The declaration line every document starts with.
inline constexpr std::string_view kXMLDeclaration = "<?xml version=\"1.0\" encoding=\"us-ascii\"?>";

// The outcome of a file operation: ok, or not and the reason.
struct FileResult {
  bool ok = false;
  std::string message;
  explicit operator bool() const { return ok; }
};

namespace XMLWriter {

// "&", "<", ">" and the double quote as entities, then every byte that is neither a printable ASCII
// character, a space nor a tab as "&#x" + upper-case hex + ";". The result holds only printable ASCII, spaces
// and tabs.
std::string toXMLString(std::string_view text);
// name="value" pairs in the attributes' order, one space apart; values in text form and escaped.
std::string toXMLArgs(const XMLAttributes& attributes);
// The element text of a node and its descendants, four spaces of indentation per level, no final line feed.
// A node without a name is a contract error.
std::string toXMLText(const XMLNode& node, int level = 0);
// The declaration, a line feed and the element text at level 0.
std::string toXMLDocument(const XMLNode& node);
// Replaces the file as a whole through the atomic write: a failed write leaves the old file intact and gives
// the platform's message ("<path>: <system message>").
FileResult writeXMLFile(const std::filesystem::path& path, const XMLNode& node);

}  // namespace XMLWriter

}  // namespace vandrel
