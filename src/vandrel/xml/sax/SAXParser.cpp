/*
 * Cuts a text into tokens and tells one listener what each of them is. parse gathers characters in
 * a buffer and hands it to report when a "<" begins a token, when the ">" that ends it arrives,
 * and once more at the end of the text. report decides from the token alone whether it is a tag,
 * an instruction or text, and has XMLParser::parseXMLArgs read the attributes. Nothing is matched
 * up between tokens, so an end without a start is reported as it comes.
 */
#include "vandrel/xml/sax/SAXParser.hpp"

#include <string>

#include "vandrel/xml/XMLParser.hpp"

namespace vandrel {

namespace {

bool isNameChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool isContinuation(unsigned char c) { return c >= 128 && c <= 191; }
bool isLead(unsigned char c) { return c <= 127 || (c >= 194 && c <= 244); }

}  // namespace

void SAXParser::parse(std::string_view text) {
  // The characters of the text: a lead byte with every continuation byte after it; other bytes, and
  // continuation bytes that follow no character, are dropped.
  std::string buffer;
  bool inside = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (!isLead(lead)) {
      ++i;
      while (i < text.size() && isContinuation(static_cast<unsigned char>(text[i]))) ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && isContinuation(static_cast<unsigned char>(text[end]))) ++end;
    const std::string_view ch = text.substr(i, end - i);
    i = end;
    if (!inside) {
      if (ch == "<") {
        report(buffer);
        buffer.assign(1, '<');
        inside = true;
      } else {
        buffer += ch;
      }
    } else {
      buffer += ch;
      if (ch == ">") {
        report(buffer);
        buffer.clear();
        inside = false;
      }
    }
  }
  // A token still open here, such as "<a" without its ">", goes out as text.
  report(buffer);
}

void SAXParser::report(std::string_view token) {
  if (token.empty() || !listener_) return;
  // Hold the listener for the call: it may replace itself.
  const std::shared_ptr<ISAXListener> listener = listener_;
  if (token.size() >= 3 && token.front() == '<' && token.back() == '>') {
    std::size_t n = 1;
    const bool closing = token[n] == '/';
    if (closing) ++n;
    std::size_t e = n;
    while (e < token.size() - 1 && isNameChar(token[e])) ++e;
    // Without a name character right after "<" or "</" the token is no element: "<!-- x -->" ends
    // up as text.
    if (e > n) {
      const std::string_view name = token.substr(n, e - n);
      std::string_view rest = token.substr(e, token.size() - 1 - e);
      // For <a b="1"/> the name is "a" and the rest is ' b="1"/', whose slash must go before the
      // attributes are read.
      const bool selfClosed = !rest.empty() && rest.back() == '/';
      if (selfClosed) rest.remove_suffix(1);
      if (closing) {
        listener->onElementEnd(name);
      } else if (selfClosed) {
        const XMLAttributes attributes = XMLParser::parseXMLArgs(rest);
        listener->onElementStart(name, attributes);
        listener->onElementEnd(name);
      } else {
        listener->onElementStart(name, XMLParser::parseXMLArgs(rest));
      }
      return;
    }
    if (token.size() >= 5 && token[1] == '?' && token[token.size() - 2] == '?') {
      std::size_t s = 2;
      std::size_t f = s;
      while (f < token.size() - 2 && isNameChar(token[f])) ++f;
      if (f > s) {
        listener->onInstruction(token.substr(s, f - s),
                                XMLParser::parseXMLArgs(token.substr(f, token.size() - 2 - f)));
        return;
      }
    }
  }
  listener->onText(token);
}

}  // namespace vandrel
