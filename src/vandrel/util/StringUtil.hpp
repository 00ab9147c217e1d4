#pragma once
// Trimming, removal, replacement and cutting of texts. Search texts and separators are plain text. An empty
// search text changes nothing and an empty separator leaves the text whole.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vandrel {

class StringUtil final {
 public:
  // A `parse` separator: one character, matched literally, or the class of all whitespace characters.
  struct SeparatorClass {
    static SeparatorClass whitespace() { return {true, '\0'}; }
    static SeparatorClass character(char c) { return {false, c}; }
    bool isWhitespace;
    char c;
  };
  // A text and the number of replacements made.
  using Counted = std::pair<std::string, int>;

  // Whitespace: space, tab, line feed, carriage return, vertical tab, form feed.
  static std::string trim(std::string_view text);
  static Counted ltrim(std::string_view text);
  static Counted rtrim(std::string_view text);
  static Counted remove(std::string_view text, std::string_view search);
  static Counted replace(std::string_view text, std::string_view search, std::string_view replacement);
  // Each occurrence of the separator ends a piece (possibly empty); the text after the last one is the last
  // piece. With a maximum of 1 or more, splitting stops when that many pieces are made and the rest is dropped.
  static std::vector<std::string> split(std::string_view text, std::string_view separator,
                                        std::optional<int> maximum = std::nullopt);
  // Maximal runs of separator characters and of other characters, in order; joined they give the text back.
  static std::vector<std::string> parse(std::string_view text, SeparatorClass separators);

  // Declared, not implemented: each raises.
  [[noreturn]] static bool beginsWith(std::string_view text, std::string_view start);
  [[noreturn]] static bool endsWith(std::string_view text, std::string_view end);
  [[noreturn]] static std::string toLowerCase(std::string_view text);
  [[noreturn]] static std::string toUpperCase(std::string_view text);
};

}  // namespace vandrel
