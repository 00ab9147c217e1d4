#pragma once
// Fills placeholders in texts from a text function: by default a placeholder is "||", one or more ASCII letters
// (its name) and "||". The platform-specific fill asks for the prefix, the name, the suffix and the platform's
// code joined ("textfiltername_title_android" for ||title|| on Android).
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "vandrel/core/Callable.hpp"

namespace vandrel::ui {

// The text for a name; nullopt when it has none (a contract error of the filter's caller).
using TextFunction = Callable<std::optional<std::string>(const std::string&)>;
using TextFunctionPtr = std::shared_ptr<const TextFunction>;

class TextFilter final {
 public:
  static constexpr std::string_view kDefaultPrefix = "textfiltername_";
  static constexpr std::string_view kDefaultSuffix = "_";
  // Filling a text that has led back to a placeholder being filled (a text holding, directly or through
  // others, its own name's placeholder) stops with a contract error after this many replacements, as it would
  // otherwise never end. A text without such a loop is filled whatever the number of its placeholders.
  static constexpr int kMaxReplacements = 1000;

  // Each absent part takes its default. The platform code comes from the running platform's name ("iPhone OS"
  // and "Win" give "ios", "Android" and "Mac OS X" give "android"); other platforms have none.
  explicit TextFilter(TextFunctionPtr textFunction = nullptr, std::optional<std::string> pattern = std::nullopt,
                      std::optional<std::string> prefix = std::nullopt,
                      std::optional<std::string> suffix = std::nullopt);

  void setGetTextGeneralFunction(TextFunctionPtr textFunction) { textFunction_ = std::move(textFunction); }
  // A custom pattern is an ECMAScript regular expression that matches one whole placeholder; its first capture
  // group is the name (the whole match when it has none). Matches are never empty. An absent pattern restores
  // the default; an invalid one is a contract error.
  void setRegex(std::optional<std::string> pattern = std::nullopt);
  void setPrefix(std::optional<std::string> prefix = std::nullopt);
  void setSuffix(std::optional<std::string> suffix = std::nullopt);
  [[nodiscard]] const std::optional<std::string>& platformCode() const { return platformCode_; }

  // The first placeholder is replaced by the text for its name, spliced in literally, and the search starts
  // again from the beginning, until none is left (a placeholder inside a returned text is filled in turn).
  // Without a text function, a text that holds a placeholder is a contract error, as is a name the function
  // has no text for.
  [[nodiscard]] std::string replaceText(std::string_view text) const;
  // The same with platform-specific names; on a platform without a code the placeholder's own name is asked.
  [[nodiscard]] std::string replateTextByPlatformSpecification(std::string_view text) const;

 private:
  struct Match {
    std::size_t position;
    std::size_t length;
    std::string name;
  };
  [[nodiscard]] std::optional<Match> find(const std::string& text) const;
  [[nodiscard]] std::string fill(std::string_view text, bool platformSpecific) const;

  TextFunctionPtr textFunction_;
  std::optional<std::regex> pattern_;  // nullopt: the default placeholder form
  std::string prefix_;
  std::string suffix_;
  std::optional<std::string> platformCode_;
};

}  // namespace vandrel::ui
