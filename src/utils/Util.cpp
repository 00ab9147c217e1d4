/*
 * Wraps and splits texts, builds display objects from them and reads tagged texts into a tree.
 * wrappedText cuts its source with lines, sends each line through wrap, cuts the result again and
 * stacks one object per final line in a group. collect finds tags with a regular expression, keeps
 * the open elements on a stack and leaves their attributes to parseargs.
 */
#include "utils/Util.hpp"

#include <cctype>
#include <cmath>
#include <regex>

#include "core/AppController.hpp"
#include "platform/contract_error.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "utils/TextDecorator.hpp"

namespace game::Util {

namespace {

// The cast matters for bytes above 127: a negative char passed to std::isspace or std::isalnum is
// undefined behaviour.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Gives at least one piece: "" is one empty line, and a final line break adds an empty last line.
// Blank lines thus keep their row in wrappedText.
std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, nl - start));
    start = nl + 1;
  }
}

}  // namespace

// "aa bb cc" with limit 5 and no indent gives "aa bb", a line break and "cc". A line break already
// in the text counts as an ordinary space and does not restart the line count, which is why
// wrappedText splits into lines first.
std::string wrap(std::string_view text, int limit, std::string_view indent,
                 std::optional<std::string_view> first) {
  const std::string_view firstIndent = first.value_or(indent);
  // Positions are 1-based, as `here` counts from the line's start minus its indent.
  long here = 1 - static_cast<long>(firstIndent.size());
  std::string out(firstIndent);
  std::size_t i = 0;
  // The text before the first run of spaces stays as it is.
  while (i < text.size() && !isSpace(text[i])) out += text[i++];
  while (i < text.size()) {
    const std::size_t spaceStart = i;
    while (i < text.size() && isSpace(text[i])) ++i;
    const std::size_t wordStart = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    if (wordStart == i) {  // trailing spaces: no word follows
      // Trailing spaces are kept, even beyond the limit.
      out.append(text.substr(spaceStart));
      break;
    }
    const long st = static_cast<long>(wordStart) + 1;
    const long fi = static_cast<long>(i) + 1;
    // fi is the position just after the word, so fi - here is the line's length with this word and
    // the indent. In "aa bb cc" it is 5 for "bb", which fits limit 5, and 8 for "cc", which does
    // not.
    if (fi - here > limit) {
      // Moving the start left by the indent's length makes the indent count towards the limit.
      here = st - static_cast<long>(indent.size());
      out += '\n';
      out.append(indent);
    } else {
      // A run of spaces inside a line is copied as it is, not reduced to one.
      out.append(text.substr(spaceStart, wordStart - spaceStart));
    }
    out.append(text.substr(wordStart, i - wordStart));
  }
  return out;
}

std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text) {
  // An empty separator would be found at `start` again and again without advancing, and the loop
  // would not end.
  if (separator.empty()) return std::nullopt;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::shared_ptr<WrappedText> wrappedText(const std::optional<std::string>& text, const WrappedTextOptions& o) {
  if (!text) throw platform::ContractError(kWrapNil);
  std::string source;
  // Replaces the two characters backslash and n; a backslash before anything else, or at the very
  // end, is copied.
  for (std::size_t i = 0; i < text->size(); ++i) {
    if ((*text)[i] == '\\' && i + 1 < text->size() && (*text)[i + 1] == 'n') {
      source += '\n';
      ++i;
    } else {
      source += (*text)[i];
    }
  }
  const double size = o.size.value_or(12);
  // Padding the copy makes the three indexed reads below valid for a shorter list.
  std::vector<int> color = o.color;
  while (color.size() < 3) color.push_back(255);
  const platform::Color c{static_cast<float>(color[0]) / 255, static_cast<float>(color[1]) / 255,
                          static_cast<float>(color[2]) / 255, 1};
  auto group = std::make_shared<WrappedText>();
  int index = 0;
  for (const auto& sourceLine : lines(source)) {
    // wrap returns one string with breaks in it, so it is cut again to get one object per drawn
    // line.
    for (const auto& line : lines(wrap(sourceLine, o.width, o.indent, o.firstIndent))) {
      auto t = platform::Text::create(line, 0, 0, o.font, size);
      t->setTextColor(c);
      std::shared_ptr<platform::DisplayObject> item = t;
      if (o.underline || o.overline) {
        std::vector<int> rgba = {color[0], color[1], color[2], 255};
        item = TextDecorator::decorate(t, o.underline, o.overline, &rgba);
      }
      // Items are placed by their centre, so half the width brings the left edge to about 0; floor
      // keeps the position whole.
      item->setX(std::floor(item->width() / 2));
      // Size 12 puts the lines at 0, 15 and 31. Rounding the product, not the step, keeps the
      // error from adding up.
      item->setY(std::floor(size * 1.3 * index));
      group->insert(item);
      group->texts.push_back(item);
      ++index;
    }
  }
  const double width = group->width();
  for (const auto& item : group->texts) {
    if (o.align == "center") item->setX(width / 2);
    if (o.align == "right") item->setX(width - item->width() / 2);
  }
  return group;
}

// Scans for a name directly followed by "=" and a quote, and skips whatever does not fit. In
// data-id="3" the hyphen ends the first name, so the key is "id". A repeated name keeps its last
// value.
std::map<std::string, std::string> parseargs(std::string_view text) {
  std::map<std::string, std::string> args;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!isAlnum(text[i])) {
      ++i;
      continue;
    }
    const std::size_t nameStart = i;
    while (i < text.size() && isAlnum(text[i])) ++i;
    if (i + 1 < text.size() && text[i] == '=' && (text[i + 1] == '"' || text[i + 1] == '\'')) {
      const char quote = text[i + 1];
      // Only the same kind of quote closes the value, so the other kind may stand inside it.
      // Without a closing quote nothing is stored and the scan goes on from the "=".
      const std::size_t close = text.find(quote, i + 2);
      if (close != std::string_view::npos) {
        args[std::string(text.substr(nameStart, i - nameStart))] = std::string(text.substr(i + 2, close - i - 2));
        i = close + 1;
      }
    }
  }
  return args;
}

std::vector<CollectedNode> collect(std::string_view s) {
  // The bottom node is an unnamed root that gathers the top-level items; the size check before
  // closing keeps it from being popped.
  std::vector<CollectedNode> stack(1);
  auto addText = [&](std::string_view text) {
    // Text of nothing but spaces is dropped; other text is stored whole, outer spaces included.
    for (char ch : text) {
      if (!isSpace(ch)) {
        CollectedNode node;
        node.isText = true;
        node.text = std::string(text);
        stack.back().items.push_back(std::move(node));
        return;
      }
    }
  };
  std::size_t i = 0;
  // Tags: "<", an optional "/", a name of letters, digits and ":", anything up to an optional "/" and ">".
  static const std::regex tag(R"(<(/?)([A-Za-z0-9:]+)([^>]*?)(/?)>)");
  std::match_results<std::string_view::const_iterator> m;
  while (std::regex_search(s.begin() + static_cast<long>(i), s.end(), m, tag)) {
    // The match position counts from where this search began, hence the added i.
    const std::size_t at = i + static_cast<std::size_t>(m.position(0));
    addText(s.substr(i, at - i));
    const std::string label = m[2].str();
    // The attribute part matches as little as it can, which leaves a final "/" to group 4. Such an
    // element goes straight to its parent and never onto the stack.
    if (m[4].length() > 0) {
      CollectedNode node;
      node.label = label;
      node.xarg = parseargs(m[3].str());
      node.empty = true;
      stack.back().items.push_back(std::move(node));
    } else if (m[1].length() == 0) {
      CollectedNode node;
      node.label = label;
      node.xarg = parseargs(m[3].str());
      stack.push_back(std::move(node));
    } else {
      if (stack.size() < 2) throw platform::ContractError("nothing to close with " + label);
      // Moved out before pop_back destroys it, then handed to the element below, now the innermost
      // open one. For "<b>x</b>", "b" lands in the root with "x" as its item.
      CollectedNode toClose = std::move(stack.back());
      stack.pop_back();
      // Elements must nest: "<b><i></b>" fails here, as "i" is still open.
      if (toClose.label != label)
        throw platform::ContractError("trying to close " + toClose.label + " with " + label);
      stack.back().items.push_back(std::move(toClose));
    }
    i = at + static_cast<std::size_t>(m.length(0));
  }
  addText(s.substr(i));
  if (stack.size() > 1) throw platform::ContractError("unclosed " + stack.back().label);
  // The explicit move is needed because returning a member of a local object would copy the whole
  // tree.
  return std::move(stack.front().items);
}

void aLink(const std::optional<std::string>& targetLink) {
  if (targetLink) platform::current().system().openURL(*targetLink);
}

bool isEmail(std::string_view text) {
  AppController::log("checking email: " + std::string(text));
  // Compiled on the first call and reused. regex_match must cover the whole text, so a space
  // before or after the address fails.
  static const std::regex pattern(emailPattern());
  return std::regex_match(text.begin(), text.end(), pattern);
}

// The ending after the last dot has two to four letters; one of five fails.
std::string emailPattern() { return R"([A-Za-z0-9%.\-+_]+@[A-Za-z0-9.\-+]+\.[A-Za-z]{2,4})"; }

}  // namespace game::Util
