#include "vandrel/xml/XMLParser.hpp"

#include <utility>
#include <vector>

#include "vandrel/core/NumberText.hpp"
#include "vandrel/io/FileRead.hpp"
#include "vandrel/xml/XMLWriter.hpp"

namespace vandrel::XMLParser {

namespace {

constexpr std::string_view kCDataOpen = "<![CDATA[";
constexpr std::string_view kCDataClose = "]]>";

bool isAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isNameChar(char c) { return isAlnum(c) || c == '_' || c == ':'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool allWhitespace(std::string_view text) {
  for (char c : text) {
    if (!isWhitespace(c)) return false;
  }
  return true;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (true) {
    const std::size_t at = text.find(from, i);
    if (at == std::string_view::npos) break;
    out.append(text, i, at - i);
    out += to;
    i = at + from.size();
  }
  out.append(text, i);
  return out;
}

// One pass of numeric references with the given prefix ("&#x" hexadecimal, "&#" decimal).
std::string decodeNumeric(std::string_view text, bool hex) {
  const std::string_view prefix = hex ? "&#x" : "&#";
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (true) {
    const std::size_t at = text.find(prefix, i);
    if (at == std::string_view::npos) break;
    std::size_t j = at + prefix.size();
    unsigned long value = 0;
    bool overflow = false;
    while (j < text.size() && (hex ? isHex(text[j]) : isDigit(text[j]))) {
      const char c = text[j];
      const unsigned digit = isDigit(c) ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
      value = value * (hex ? 16 : 10) + digit;
      if (value > 255) overflow = true, value = 256;
      ++j;
    }
    if (j == at + prefix.size() || j >= text.size() || text[j] != ';') {
      // Not a reference: keep the prefix and go on right after it.
      out.append(text, i, at + prefix.size() - i);
      i = at + prefix.size();
      continue;
    }
    out.append(text, i, at - i);
    if (overflow) {
      out.append(text, at, j + 1 - at);
    } else {
      out += static_cast<char>(static_cast<unsigned char>(value));
    }
    i = j + 1;
  }
  out.append(text, i);
  return out;
}

// Removes every "<!--" ... nearest "-->" in one left-to-right pass; an unclosed comment stays.
std::string removeComments(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (true) {
    const std::size_t open = text.find("<!--", i);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find("-->", open + 4);
    if (close == std::string_view::npos) break;
    out.append(text, i, open - i);
    i = close + 3;
  }
  out.append(text, i);
  return out;
}

// Calls `content` for each CDATA section's content and `rest` for the text around them, in order. Returns the
// number of sections.
template <class Content, class Rest>
int forEachCData(std::string_view text, Content&& content, Rest&& rest) {
  int sections = 0;
  std::size_t i = 0;
  while (true) {
    const std::size_t open = text.find(kCDataOpen, i);
    if (open == std::string_view::npos) break;
    const std::size_t begin = open + kCDataOpen.size();
    const std::size_t close = text.find(kCDataClose, begin);
    if (close == std::string_view::npos) break;
    rest(text.substr(i, open - i));
    content(text.substr(begin, close - begin));
    ++sections;
    i = close + kCDataClose.size();
  }
  rest(text.substr(i));
  return sections;
}

std::string escapeCDataSections(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  forEachCData(
      text,
      [&](std::string_view c) {
        out += kCDataOpen;
        out += XMLWriter::toXMLString(c);
        out += kCDataClose;
      },
      [&](std::string_view r) { out += r; });
  return out;
}

std::string collapseWhitespace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inRun = false;
  for (char c : text) {
    if (isWhitespace(c)) {
      if (!inRun) out += ' ';
      inRun = true;
    } else {
      out += c;
      inRun = false;
    }
  }
  return out;
}

// The value of one piece of element text, trimmed at its ends. CDATA sections are found in the text as
// written, never in what its entities decode to ("&lt;![CDATA[" is text), so the writer's escaped output reads
// back as the text it wrote. A piece without sections has its runs of white space collapsed to one space.
Scalar convertText(std::string_view piece) {
  struct Segment {
    std::string text;
    bool section;
  };
  std::vector<Segment> segments;
  const int sections = forEachCData(
      piece,
      [&](std::string_view c) {
        segments.push_back({fromXMLString(c), true});
      },
      [&](std::string_view r) {
        segments.push_back({fromXMLString(r), false});
      });
  if (sections == 0) return typedValue(collapseWhitespace(trimWhitespace(fromXMLString(piece))));
  std::string unwrapped;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    std::string_view text = segments[i].text;
    if (!segments[i].section) {
      if (i == 0) {
        while (!text.empty() && isWhitespace(text.front())) text.remove_prefix(1);
      }
      if (i + 1 == segments.size()) {
        while (!text.empty() && isWhitespace(text.back())) text.remove_suffix(1);
      }
    }
    unwrapped += text;
  }
  return typedValue(unwrapped);
}

// The text of one open element. The first piece is kept typed; further pieces are joined as text in one
// growing buffer (not re-copied per piece), and the value is set once when the element closes.
struct OpenText {
  Scalar first;
  std::string joined;
  bool several = false;

  void add(const Scalar& piece) {
    if (first.isNil() && !several) {
      first = piece;
      return;
    }
    if (!several) {
      joined = first.toText();
      several = true;
    }
    joined += piece.toText();
  }
  void applyTo(XMLNode& node) {
    if (several) {
      node.value = std::move(joined);
    } else if (!first.isNil()) {
      node.value = std::move(first);
    }
  }
};

struct Tag {
  std::size_t start = 0;  // the "<"
  std::size_t end = 0;    // just past the ">"
  bool closing = false;
  bool selfClosed = false;
  std::string_view name;
  std::string_view args;
};

// The next tag at or after `from`: "<", an optional "/", a name, the shortest run up to the first ">" (a "/"
// right before it marks a self-closed tag).
bool findTag(std::string_view text, std::size_t from, Tag& tag) {
  std::size_t p = text.find('<', from);
  while (p != std::string_view::npos) {
    std::size_t n = p + 1;
    const bool closing = n < text.size() && text[n] == '/';
    if (closing) ++n;
    std::size_t e = n;
    while (e < text.size() && isNameChar(text[e])) ++e;
    if (e > n) {
      const std::size_t gt = text.find('>', e);
      if (gt == std::string_view::npos) return false;
      tag.start = p;
      tag.end = gt + 1;
      tag.closing = closing;
      tag.name = text.substr(n, e - n);
      tag.args = text.substr(e, gt - e);
      tag.selfClosed = !tag.args.empty() && tag.args.back() == '/';
      if (tag.selfClosed) tag.args.remove_suffix(1);
      return true;
    }
    p = text.find('<', p + 1);
  }
  return false;
}

}  // namespace

std::string fromXMLString(std::string_view text) {
  std::string s = decodeNumeric(text, true);
  s = decodeNumeric(s, false);
  s = replaceAll(s, "&quot;", "\"");
  s = replaceAll(s, "&apos;", "'");
  s = replaceAll(s, "&gt;", ">");
  s = replaceAll(s, "&lt;", "<");
  return replaceAll(s, "&amp;", "&");
}

XMLAttributes parseXMLArgs(std::string_view text) {
  // Linear in the text: a run of letters and digits not followed by =" or =' holds no later start of a match
  // either (every later start in it ends at the same place), so the scan goes on after the run.
  XMLAttributes attributes;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t e = i;
    while (e < text.size() && isAlnum(text[e])) ++e;
    if (e > i && e + 1 < text.size() && text[e] == '=' && (text[e + 1] == '"' || text[e + 1] == '\'')) {
      const char quote = text[e + 1];
      const std::size_t close = text.find(quote, e + 2);
      if (close != std::string_view::npos) {
        std::string decoded = fromXMLString(text.substr(e + 2, close - e - 2));
        Scalar value = typedValue(decoded);
        attributes.set(std::string(text.substr(i, e - i)), std::move(value), std::move(decoded));
        i = close + 1;
        continue;
      }
    }
    i = e > i ? e : i + 1;
  }
  return attributes;
}

std::optional<XMLNode> parseXMLText(std::string_view input) {
  const std::string text = escapeCDataSections(removeComments(input));
  std::vector<XMLNode> open(1);  // the unnamed outer node at the bottom
  std::vector<OpenText> texts(1);
  std::size_t i = 0;
  Tag tag;
  while (findTag(text, i, tag)) {
    const std::string_view between = std::string_view(text).substr(i, tag.start - i);
    if (!allWhitespace(between)) texts.back().add(convertText(between));
    if (tag.selfClosed) {
      XMLNode node{std::string(tag.name)};
      node.attributes = parseXMLArgs(tag.args);
      open.back().childNodes.push_back(std::move(node));
    } else if (!tag.closing) {
      XMLNode node{std::string(tag.name)};
      node.attributes = parseXMLArgs(tag.args);
      open.push_back(std::move(node));
      texts.emplace_back();
    } else {
      if (open.size() == 1) throw XMLParseError("XMLParser: nothing to close with " + std::string(tag.name));
      XMLNode top = std::move(open.back());
      open.pop_back();
      if (*top.name != tag.name) {
        throw XMLParseError("XMLParser: trying to close " + *top.name + " with " + std::string(tag.name));
      }
      texts.back().applyTo(top);
      texts.pop_back();
      open.back().childNodes.push_back(std::move(top));
    }
    i = tag.end;
  }
  const std::string_view rest = std::string_view(text).substr(i);
  if (!allWhitespace(rest)) texts.back().add(convertText(rest));
  if (open.size() > 1) throw XMLParseError("XMLParser: unclosed " + *open.back().name);
  if (open.front().childNodes.empty()) return std::nullopt;
  return std::move(open.front().childNodes.front());
}

XMLFileParse parseXMLFile(const std::filesystem::path& path) {
  FileRead read = readWholeFile(path);
  if (!read.content) return {std::nullopt, std::move(read.message)};
  return {parseXMLText(*read.content), {}};
}

}  // namespace vandrel::XMLParser
