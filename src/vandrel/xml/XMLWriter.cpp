/*
 * Turns an element tree into indented, escaped XML text and writes it to a file. Each element
 * passes through writeOpening, which either finishes it on one line or leaves it open; toXMLText
 * then keeps open elements on a stack and closes each after its last child. An element without a
 * name raises a contract error.
 */
#include "vandrel/xml/XMLWriter.hpp"

#include <vector>

#include "platform/contract_error.hpp"

namespace vandrel::XMLWriter {

namespace {

bool isPlainByte(unsigned char c) { return (c >= 0x21 && c <= 0x7E) || c == ' ' || c == '\t'; }

const std::string& nameOf(const XMLNode& node) {
  if (!node.name) throw platform::ContractError("XMLWriter: an element needs a name");
  return *node.name;
}

bool hasValue(const XMLNode& node) {
  return !node.value.isNil() && !(node.value.isText() && node.value.asText().empty());
}

void indent(std::string& out, int level) { out.append(static_cast<std::size_t>(level > 0 ? level : 0) * 4, ' '); }

// Writes the start of a node; true when the node stays open for its children.
bool writeOpening(std::string& out, const XMLNode& node, int level) {
  indent(out, level);
  out += '<';
  out += nameOf(node);
  if (!node.attributes.empty()) {
    out += ' ';
    out += toXMLArgs(node.attributes);
  }
  // Empty text counts as no value here, so a childless element holding "" is written self-closed,
  // just like one holding nil.
  if (!hasValue(node) && node.childNodes.empty()) {
    out += "/>";
    return false;
  }
  out += '>';
  // The value goes straight after the opening tag, ahead of the children: a with value x and child
  // b gives "<a>x", then an indented "<b/>", then "</a>".
  if (!node.value.isNil()) out += toXMLString(node.value.toText());
  if (node.childNodes.empty()) {
    out += "</";
    out += nameOf(node);
    out += '>';
    return false;
  }
  out += '\n';
  return true;
}

}  // namespace

std::string toXMLString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  static constexpr char hex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Works byte by byte, so a line feed becomes "&#xA;" and a two-byte UTF-8 character
        // becomes two references. The markup characters are plain bytes too, so the cases above
        // must catch them first.
        if (isPlainByte(c)) {
          out += ch;
        } else {
          out += "&#x";
          if (c >= 16) out += hex[c >> 4];
          out += hex[c & 15];
          out += ';';
        }
    }
  }
  return out;
}

std::string toXMLArgs(const XMLAttributes& attributes) {
  std::string out;
  bool first = true;
  for (const auto& a : attributes) {
    if (!first) out += ' ';
    first = false;
    out += a.name;
    out += "=\"";
    // Uses the typed value, not the attribute's text member.
    out += toXMLString(a.value.toText());
    out += '"';
  }
  return out;
}

std::string toXMLText(const XMLNode& node, int level) {
  std::string out;
  if (!writeOpening(out, node, level)) return out;
  // Open elements and the next child to write of each; iterative so that depth costs no native stack.
  struct Frame {
    const XMLNode* node;
    int level;
    std::size_t next;
  };
  std::vector<Frame> open{{&node, level, 0}};
  while (!open.empty()) {
    Frame& top = open.back();
    if (top.next < top.node->childNodes.size()) {
      const XMLNode& child = top.node->childNodes[top.next++];
      const int childLevel = top.level + 1;
      if (writeOpening(out, child, childLevel)) {
        // The push may move the stack's storage, so top must not be used after it; the loop
        // fetches it again.
        open.push_back({&child, childLevel, 0});
      } else {
        out += '\n';
      }
      continue;
    }
    indent(out, top.level);
    out += "</";
    out += nameOf(*top.node);
    out += '>';
    open.pop_back();
    // The outermost element gets no line break after it, so the text ends right at its closing
    // tag.
    if (!open.empty()) out += '\n';
  }
  return out;
}

std::string toXMLDocument(const XMLNode& node) {
  std::string out(kXMLDeclaration);
  out += '\n';
  out += toXMLText(node, 0);
  return out;
}

FileResult writeXMLFile(const std::filesystem::path& path, const XMLNode& node) {
  // The whole document is built before the write starts, so a contract error from a nameless
  // element leaves the file untouched.
  platform::WriteResult written = platform::writeFileAtomic(path, toXMLDocument(node));
  return {written.ok, std::move(written.message)};
}

}  // namespace vandrel::XMLWriter
