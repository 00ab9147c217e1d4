/*
 * Checks the text helpers, from plain string work (wrapping, splitting, parsing tags) to the
 * display objects built from wrapped and decorated text. The string tests need no platform; those
 * that log, open links or create texts set up a HeadlessDriver first. Its fixed text metrics make
 * the expected positions exact numbers.
 */
#include <gtest/gtest.h>

#include "core/AppController.hpp"
#include "platform/contract_error.hpp"
#include "platform/headless/recording_shell.hpp"
#include "support/headless_driver.hpp"
#include "utils/TextDecorator.hpp"
#include "utils/Util.hpp"

namespace game {
namespace {

// The limit is inclusive: "aaa bbb" has 7 characters, so it fits a limit of 7 and breaks at 6.
// With a two-space indent it takes 9, so a limit of 8 breaks it. A word longer than the limit gets
// a line of its own and is not cut.
TEST(UtilWrap, BreaksBeforeWordsThatPassTheLimitCountingTheIndent) {
  struct Case {
    std::string text;
    int limit;
    std::string indent;
    // No value gives the first line the same indent as the others; an empty string gives it none.
    std::optional<std::string> first;
    std::string expected;
  };
  for (const Case& c : {
           Case{"aaa bbb ccc", 7, "", std::nullopt, "aaa bbb\nccc"},
           Case{"aaa bbb ccc", 6, "", std::nullopt, "aaa\nbbb\nccc"},
           Case{"aaa  bbb", 72, "", std::nullopt, "aaa  bbb"},                 // other spaces stay
           Case{"aaa bbb ccc", 8, "  ", std::nullopt, "  aaa\n  bbb\n  ccc"},  // indent counted
           Case{"aaa bbb ccc", 9, "  ", std::string(""), "aaa bbb\n  ccc"},
           Case{"averyveryverylongword x", 5, "", std::nullopt, "averyveryverylongword\nx"},
           Case{"trailing  ", 72, "", std::nullopt, "trailing  "},
       }) {
    EXPECT_EQ(Util::wrap(c.text, c.limit, c.indent, c.first), c.expected) << c.text << " / " << c.limit;
  }
  // The line would reach 70 + 1 + 2 = 73 characters, one past the limit.
  EXPECT_EQ(Util::wrap(std::string(70, 'a') + " bb"), std::string(70, 'a') + "\nbb");  // limit 72 by default
}

TEST(UtilExplode, LiteralSeparatorsEmptyPiecesKept) {
  EXPECT_EQ(Util::explode(".", "a..b."), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(Util::explode("--", "x"), (std::vector<std::string>{"x"}));
  // Unlike String::split, an empty separator gives no value here instead of raising.
  EXPECT_EQ(Util::explode("", "x"), std::nullopt);
}

TEST(UtilParse, AttributesAndTaggedText) {
  // The unquoted c=3 is left out of the result, and a quote of the other kind inside a value is
  // kept.
  EXPECT_EQ(Util::parseargs(R"( a="1" b2='two words' c=3 d="x'y")"),
            (std::map<std::string, std::string>{{"a", "1"}, {"b2", "two words"}, {"d", "x'y"}}));
  const auto items = Util::collect(R"(hello <p class="x">one<br/> two</p>  <img src='a.png'/> end)");
  // The blanks between the closing p and img make no item of their own, while text with other
  // characters keeps its outer spaces, as in "hello " and " end".
  ASSERT_EQ(items.size(), 4U);
  EXPECT_TRUE(items[0].isText);
  EXPECT_EQ(items[0].text, "hello ");
  EXPECT_EQ(items[1].label, "p");
  EXPECT_EQ(items[1].xarg.at("class"), "x");
  // The children of p are "one", br and " two".
  ASSERT_EQ(items[1].items.size(), 3U);
  EXPECT_EQ(items[1].items[1].label, "br");
  EXPECT_TRUE(items[1].items[1].empty);
  EXPECT_EQ(items[2].label, "img");
  EXPECT_EQ(items[3].text, " end");
  for (const auto& [text, message] :
       std::vector<std::pair<std::string, std::string>>{{"</p>", "nothing to close with p"},
                                                        {"<a><b></a>", "trying to close b with a"},
                                                        {"<a>text", "unclosed a"}}) {
    try {
      Util::collect(text);
      ADD_FAILURE() << text;
    } catch (const platform::ContractError& e) {
      EXPECT_STREQ(e.what(), message.c_str());
    }
  }
}

TEST(UtilEmail, WholeTextsOnlyAndTheCheckIsLogged) {
  testsupport::HeadlessDriver driver;
  AppController::setDebug(true);
  std::vector<std::string> lines;
  // The listener writes to lines by reference; lines is declared first and so outlives the handle.
  const platform::Handle h = AppController::addLogListener([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_TRUE(Util::isEmail("dog.run+1@example.co.uk"));
  // The last part may be neither as short as "c" nor as long as "comics", while "uk" passes.
  EXPECT_FALSE(Util::isEmail("dog@example.c"));
  EXPECT_FALSE(Util::isEmail("dog@example.comics"));
  EXPECT_FALSE(Util::isEmail(" dog@example.com"));
  EXPECT_FALSE(Util::isEmail("dogexample.com"));
  EXPECT_EQ(lines.front(), "> checking email: dog.run+1@example.co.uk");
  AppController::setDebug(std::nullopt);
  // An absent link opens nothing, so only the second call shows up in openedURLs.
  Util::aLink(std::nullopt);
  Util::aLink("https://example.com/x");
  EXPECT_EQ(driver.shell().openedURLs(), std::vector<std::string>{"https://example.com/x"});
}

TEST(UtilWrappedText, OneTextPerLineSpacedByOnePointThreeSizesAndAligned) {
  testsupport::HeadlessDriver driver;  // fixed text metrics: 0.5 × size per character
  EXPECT_THROW(Util::wrappedText(std::nullopt), platform::ContractError);
  Util::WrappedTextOptions options;
  options.width = 8;
  options.size = 10;
  // In the raw string \n is a backslash and an n, and wrappedText takes this pair as a line break.
  const auto left = Util::wrappedText(std::string(R"(aaa bbb cc\nd)"), options);
  ASSERT_EQ(left->texts.size(), 3U);  // "aaa bbb", "cc", "d"
  // x is the centre of a left-aligned line, rounded down: "aaa bbb" is 7 × 5 = 35 wide, so 17.5
  // becomes 17, and "d" gives 2 from 2.5.
  const std::vector<double> xs = {17, 5, 2};
  const std::vector<double> ys = {0, 13, 26};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(left->texts[i]->x(), xs[i]) << i;
    EXPECT_EQ(left->texts[i]->y(), ys[i]) << i;
  }
  options.align = "right";
  const auto right = Util::wrappedText(std::string(R"(aaa bbb cc\nd)"), options);
  const double width = right->width();
  // x is a centre, so adding half the width gives the right edge, which must be the same for each
  // line.
  for (const auto& t : right->texts) EXPECT_DOUBLE_EQ(t->x() + t->width() / 2, width);
  options.align = "center";
  options.underline = true;
  const auto centred = Util::wrappedText(std::string("ab"), options);
  ASSERT_NE(std::dynamic_pointer_cast<DecoratedText>(centred->texts[0]), nullptr);
}

TEST(TextDecorator, LinesAtTheBottomAndAcrossTheMiddleInTheGivenColour) {
  testsupport::HeadlessDriver driver;
  EXPECT_EQ(TextDecorator::decorate(nullptr, true, true), nullptr);
  auto text = platform::Text::create("abcd", 0, 0, "", 20);  // 40 × 25
  std::vector<int> color = {255, 0};
  const auto group = TextDecorator::decorate(text, true, true, &color);
  // The caller's vector is filled up in place: the two missing entries become 255.
  EXPECT_EQ(color, (std::vector<int>{255, 0, 255, 255}));
  EXPECT_EQ(group->text, text);
  EXPECT_EQ(text->x(), 0);
  ASSERT_NE(group->underline, nullptr);
  EXPECT_EQ(group->underline->width(), 40);
  // The text is centred on 0, so its bottom edge is at 12.5 and the line sits one unit above it,
  // at 11.5.
  EXPECT_EQ(group->underline->y(), 25.0 / 2 - 1);
  EXPECT_EQ(group->overline->y(), 0);
  EXPECT_EQ(group->overline->fillColor(), (platform::Color{1, 0, 1, 1}));
  // With neither line asked for, a group still comes back, just without the underline.
  EXPECT_EQ(TextDecorator::decorate(platform::Text::create("a", 0, 0, "", 20), false, false)->underline, nullptr);
}

}  // namespace
}  // namespace game
