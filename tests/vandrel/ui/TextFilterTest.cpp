// Filling ||name|| placeholders from a text function, with platform-specific names, custom patterns, and the
// errors of a text function that gives nothing or leads back to itself.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/contract_error.hpp"
#include "vandrel/FrameworkFixture.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/ui/TextFilter.hpp"

namespace vandrel::ui {
namespace {

// A text function over a table that records the names it is asked for; names it lacks give nothing.
struct Texts {
  std::map<std::string, std::string> table;
  std::vector<std::string> asked{};
  TextFunctionPtr function() {
    // The function captures this, so the Texts object has to stay in place and outlive each filter
    // that uses it. The table is searched at the time of the call, so entries added later are
    // found as well.
    return GeneralFunction<std::optional<std::string>(const std::string&)>::create(
        [this](const std::string& name) -> std::optional<std::string> {
          asked.push_back(name);
          const auto it = table.find(name);
          if (it == table.end()) return std::nullopt;
          return it->second;
        });
  }
};

// Gives the message of a ContractError, or "no error" when the action returns. Other exception
// types pass through and fail the test.
std::string errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::ContractError& e) {
    return e.what();
  }
  return "no error";
}

using TextFilterTest = FrameworkTest;

TEST_F(TextFilterTest, FillsEachPlaceholderWithItsOwnTextLiterally) {
  Texts texts{
      {{"name", "Rex"}, {"count", "3"}, {"money", "$1 & 100% \\1 $&"}, {"outer", "<||inner||>"}, {"inner", "in"}}};
  TextFilter filter(texts.function());
  // The default pattern does not accept first_name or, further down, 1. Such text stays as it is
  // and is never looked up, unlike a matched name without a text, which is an error.
  EXPECT_EQ(filter.replaceText("||name|| has ||count|| bones, ||first_name|| stays"),
            "Rex has 3 bones, ||first_name|| stays");
  EXPECT_EQ(filter.replaceText("cost: ||money||"), "cost: $1 & 100% \\1 $&") << "spliced, never a format";
  // With three bars on each side the match takes the inner two, and the outermost bars stay as
  // plain text.
  EXPECT_EQ(filter.replaceText("|||name||| ||outer||"), "|Rex| <in>") << "a placeholder in a text is filled too";
  EXPECT_EQ(filter.replaceText("no placeholders: || |x | ||1||"), "no placeholders: || |x | ||1||");
  // Names come in the order they are filled: inner follows outer because it first appears in the
  // text of outer. The second "name" shows that a later call asks again.
  EXPECT_EQ(texts.asked, (std::vector<std::string>{"name", "count", "money", "name", "outer", "inner"}));
}

TEST_F(TextFilterTest, ErrorsOfTheTextFunction) {
  // loop leads straight back to itself, while ping and pong do so in two steps. Both must end in
  // the same error and not run forever.
  Texts texts{{{"loop", "again ||loop||"}, {"ping", "||pong||"}, {"pong", "||ping||"}}};
  TextFilter filter(texts.function());
  const std::string endless =
      "Nahrazovani zastupnych textu zastaveno po 1000 nahrazenich: texty odkazuji samy na sebe.";
  EXPECT_EQ(errorOf([&] { (void)filter.replaceText("||loop||"); }), endless);
  EXPECT_EQ(errorOf([&] { (void)filter.replaceText("||ping||"); }), endless) << "through each other";
  EXPECT_EQ(errorOf([&] { (void)filter.replaceText("a ||missing|| b"); }),
            "Funkce \"getText\" nevratila zadny text pro nazev \"missing\".");

  // A filter without a text function fails only once there is a placeholder to fill. The same
  // object works after the function is set.
  TextFilter unset;
  EXPECT_EQ(unset.replaceText("plain text"), "plain text");
  EXPECT_EQ(errorOf([&] { (void)unset.replaceText("||name||"); }),
            "Pro nahrazeni zastupnych textu neni nastavena funkce \"getText\".");
  Texts named{{{"name", "Rex"}}};
  unset.setGetTextGeneralFunction(named.function());
  EXPECT_EQ(unset.replaceText("||name||"), "Rex");
}

// Many placeholders, many uses of one name and deep nesting are no loop: only a text that leads back to its own
// placeholder is.
TEST_F(TextFilterTest, ALongTextIsFilledWhateverTheNumberOfItsPlaceholders) {
  // One ||four|| takes 7 fillings: itself, 2 pairs and 4 dogs. The 100 of them make 700, and with
  // the 1500 single dogs 2200, well above the 1000 named in the error.
  Texts texts{{{"dog", "Rex"}, {"pair", "||dog||+||dog||"}, {"four", "||pair||/||pair||"}, {"self", "||self||"}}};
  TextFilter filter(texts.function());
  std::string text, expected;
  for (int i = 0; i < 1500; ++i) {
    text += "||dog|| ";
    expected += "Rex ";
  }
  for (int i = 0; i < 100; ++i) {
    text += "||four||";
    expected += "Rex+Rex/Rex+Rex";
  }
  EXPECT_EQ(filter.replaceText(text), expected);
  EXPECT_EQ(errorOf([&] { (void)filter.replaceText(text + "||self||"); }),
            "Nahrazovani zastupnych textu zastaveno po 1000 nahrazenich: texty odkazuji samy na sebe.");
}

TEST_F(TextFilterTest, CustomPatternPrefixAndSuffix) {
  Texts texts{{{"title", "Dog Run"}, {"pre_title_post", "P"}, {"textfiltername_title_android", "A"}}};
  // The group in the pattern marks the name, so {{title}} asks for "title". A custom pattern
  // replaces the default one, which is why ||title|| is left alone.
  TextFilter filter(texts.function(), R"(\{\{(\w+)\}\})");
  EXPECT_EQ(filter.replaceText("{{title}} ||title||"), "Dog Run ||title||");
  // The prefix and suffix do not affect replaceText: the lookup below succeeds with the bare
  // "<<title>>", although both are set by then.
  filter.setPrefix("pre_");
  filter.setSuffix("_post");
  filter.setRegex(R"(<<\w+>>)");  // no group: the whole match is the name
  texts.table["<<title>>"] = "whole";
  EXPECT_EQ(filter.replaceText("<<title>>"), "whole");
  // "abc" holds no x, so this pattern could only match empty strings. Had one counted as a
  // placeholder, the lookup of an empty name would have raised an error.
  filter.setRegex(R"(x*)");  // a pattern that could match nothing never matches empty
  EXPECT_EQ(errorOf([&] { (void)filter.replaceText("abc"); }), "no error");
  filter.setRegex();
  filter.setPrefix();
  filter.setSuffix();
  EXPECT_EQ(filter.replateTextByPlatformSpecification("||title||"), "A") << "defaults restored";
  // A malformed pattern is refused when it is set, not at the first replacement.
  EXPECT_EQ(errorOf([&] { filter.setRegex("(unclosed"); }),
            "Vzor zastupneho textu \"(unclosed\" neni platny regularni vyraz.");
}

struct PlatformCase {
  std::string platformName;
  // Empty for a platform without a code. The name is then asked for bare, with neither prefix nor
  // suffix.
  std::optional<std::string> code;
  std::string askedFor;
};

class PlatformSpecificTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformSpecificTest, AsksForThePlatformsName) {
  testsupport::DriverOptions options;
  options.platformName = GetParam().platformName;
  testsupport::HeadlessDriver driver(options);
  // The table holds just the expected name, so a request for another one ends in an error. The
  // check of asked also rules out a second lookup under the plain name.
  Texts texts{{{GetParam().askedFor, "Title"}}};
  TextFilter filter(texts.function());
  EXPECT_EQ(filter.platformCode(), GetParam().code);
  EXPECT_EQ(filter.replateTextByPlatformSpecification("[||title||]"), "[Title]");
  EXPECT_EQ(texts.asked, (std::vector<std::string>{GetParam().askedFor}));
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformSpecificTest,
                         ::testing::Values(PlatformCase{"Android", "android", "textfiltername_title_android"},
                                           PlatformCase{"iPhone OS", "ios", "textfiltername_title_ios"},
                                           PlatformCase{"Mac OS X", "android", "textfiltername_title_android"},
                                           PlatformCase{"Win", "ios", "textfiltername_title_ios"},
                                           PlatformCase{"Linux", std::nullopt, "title"}));

}  // namespace
}  // namespace vandrel::ui
