#pragma once
// Text helpers beside the game: word wrapping, literal splitting, wrapped text objects, a small tagged-text
// parser and an e-mail test.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.hpp"

namespace game {

// wrappedText's result: a group holding one text object (or decorated text) per line, top to bottom.
class WrappedText final : public platform::Group {
 public:
  std::vector<std::shared_ptr<platform::DisplayObject>> texts;
};

// One item collect() finds: a text, or an element with its tag name, attributes and items.
struct CollectedNode {
  bool isText = false;
  std::string text;
  std::string label;
  std::map<std::string, std::string> xarg;
  bool empty = false;  // a self-closing tag
  std::vector<CollectedNode> items;
};

namespace Util {

inline constexpr const char* kWrapNil = "Attempt to wrap nil.";

// Greedy wrapping by characters: the spaces before a word that would end more than `limit` characters after
// the start of its line (its indent counted) become a line break and the indent. The result starts with the
// first indent; a word longer than the limit stays whole on its own line.
std::string wrap(std::string_view text, int limit = 72, std::string_view indent = "",
                 std::optional<std::string_view> firstIndent = std::nullopt);
// The pieces between literal separators, empty pieces included; nothing for an empty separator.
std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text);

struct WrappedTextOptions {
  int width = 72;                  // characters
  std::optional<double> size;      // 12 when absent
  std::string font = "Helvetica";  // a font the display configuration does not know falls back to the system font
  std::vector<int> color = {255, 255, 255};
  std::string indent;
  std::optional<std::string> firstIndent;
  bool underline = false;
  bool overline = false;
  std::string align = "left";  // "left", "center" or "right"
};
// Every backslash-n pair becomes a line break; each line is wrapped at the width. ContractError "Attempt to
// wrap nil." for an absent text.
std::shared_ptr<WrappedText> wrappedText(const std::optional<std::string>& text,
                                         const WrappedTextOptions& options = {});

// The attributes written as name="value" or name='value' (names of letters and digits).
std::map<std::string, std::string> parseargs(std::string_view text);
// The top-level items of a small tagged text. ContractError "nothing to close with <tag>", "trying to close
// <open> with <tag>" or "unclosed <open>" for unbalanced tags.
std::vector<CollectedNode> collect(std::string_view text);
// Opens the link of a tapped object that has one.
void aLink(const std::optional<std::string>& targetLink);
// Logs "checking email: <text>"; whether the whole text is an e-mail address.
bool isEmail(std::string_view text);
// The pattern of an e-mail address (ECMAScript syntax).
std::string emailPattern();

}  // namespace Util

}  // namespace game
