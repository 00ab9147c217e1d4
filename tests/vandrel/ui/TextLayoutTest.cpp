// Text formats, word wrapping, the plain layout with its alignment and link, and the wrapped text, over the
// fixed text metrics (0.5 × size per character, line height round(1.25 × size)).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/headless/recording_shell.hpp"
#include "vandrel/FrameworkFixture.hpp"
#include "vandrel/ui/BasicTextLayoutFactory.hpp"
#include "vandrel/ui/TextFormat.hpp"
#include "vandrel/ui/TextWrapper.hpp"
#include "vandrel/ui/WrappedText.hpp"

namespace vandrel::ui {
namespace {

// Builds text layouts as display groups and reads back the text objects inside them, comparing
// strings and coordinates instead of pixels. collect walks a group depth first, and linesOf and
// textsOf give its findings to the tests as copies. One table of texts runs through both
// WrappedText and the plain layout, which differ in whether a line keeps its trailing spaces. The
// link test also puts a layout on the stage, because it sends real taps through the driver.
struct Line {
  std::string text;
  platform::Bounds bounds;
};

// Every text object below `root`, in drawing order, with its bounds in content coordinates.
void collect(const platform::DisplayObject& object, std::vector<Line>& out) {
  if (const auto* text = dynamic_cast<const platform::Text*>(&object)) {
    out.push_back({text->text(), *text->contentBounds()});
  }
  if (const auto* group = object.asGroup()) {
    // Children are visited in order and at any depth, so lines in a nested group are found too.
    // Objects that are neither text nor group, such as rectangles, add nothing.
    for (const auto& child : group->children()) collect(*child, out);
  }
}
std::vector<Line> linesOf(const platform::DisplayObject& root) {
  std::vector<Line> out;
  collect(root, out);
  return out;
}
std::vector<std::string> textsOf(const platform::DisplayObject& root) {
  std::vector<std::string> texts;
  for (const Line& l : linesOf(root)) texts.push_back(l.text);
  return texts;
}

using TextFormatTest = FrameworkTest;
using PlainLayoutTest = FrameworkTest;

TEST_F(TextFormatTest, DefaultsAndIndependentClones) {
  const TextFormat format;
  EXPECT_EQ(format.font, "");
  EXPECT_EQ(format.size, 12);
  EXPECT_EQ(format.color, (Color{255, 255, 255, 255}));
  EXPECT_EQ(format.align, "left");
  EXPECT_FALSE(format.url.has_value());

  TextFormat copy = format.clone();
  // Changing one channel of the copy must not reach the original, so the colour may not be shared
  // between them.
  copy.color.g = 0;
  EXPECT_EQ(format.color, (Color{255, 255, 255, 255}));
  EXPECT_EQ(copy.color, (Color{255, 0, 255, 255}));
  const TextFormat linked{.font = "tolvane", .size = 20, .align = "center", .url = "https://example.org"};
  EXPECT_EQ(linked.clone(), linked);
}

TEST(TextWrapperTest, WordsKeepTheirTailsAndBreakAfterHyphens) {
  using W = TextWrapper::Word;
  // A word is paired with the separators that follow it. The hyphen is kept in the tail, so a line
  // broken there still shows "well-".
  EXPECT_EQ(TextWrapper::words("well-known fact"), (std::vector<W>{{"well", "-"}, {"known", " "}, {"fact", ""}}));
  // Separators before the first word belong to no word and are dropped. A run of mixed separators
  // stays together as one tail.
  EXPECT_EQ(TextWrapper::words(" - a--\tb  "), (std::vector<W>{{"a", "--\t"}, {"b", "  "}}));
  EXPECT_TRUE(TextWrapper::words("  -- ").empty());
  // Empty lines vanish, including the one after a final newline. The views point into the string
  // literal, which lives as long as the program.
  EXPECT_EQ(TextWrapper::textLines("a\n\n\nb\n"), (std::vector<std::string_view>{"a", "b"}));
}

// Size 20: 10 units per character, lines 25 high at a pitch of 26.
TEST_F(PlainLayoutTest, WrapsTheTableOfTexts) {
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> wrapped;  // WrappedText: untrimmed
    std::vector<std::string> plain;    // the plain layout: trimmed
  };
  // At 10 units per character "one two " takes 80 of 100, and "three" would make it 130, so it
  // wraps. A line exactly as wide as the limit still fits: "fits exactly" is 120 at 120. A word
  // that is too wide is never split; standing alone it gets an empty line before and after it.
  // Blanks give one empty line, an empty string none.
  const std::vector<Case> cases = {
      {"one two three", 100, {"one two ", "three"}, {"one two", "three"}},
      {"well-known", 60, {"well-", "known"}, {"well-", "known"}},
      {"well-known", 100, {"well-known"}, {"well-known"}},
      {"a\n\nb", 100, {"a", "b"}, {"a", "b"}},
      {"abcdefghijkl", 100, {"", "abcdefghijkl", ""}, {"", "abcdefghijkl", ""}},
      {"ab abcdefghijkl cd ef", 100, {"ab ", "abcdefghijkl", "cd ef"}, {"ab", "abcdefghijkl", "cd ef"}},
      {"  - lead", 100, {"lead"}, {"lead"}},
      {"a   b", 100, {"a   b"}, {"a   b"}},
      {"fits exactly", 120, {"fits exactly"}, {"fits exactly"}},
      {"   ", 100, {""}, {""}},
      {"", 100, {}, {}},
  };
  BasicTextLayoutFactory factory;
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" at " + std::to_string(c.width));
    auto wrapped = WrappedText::create(c.text, "", 20.0, WrappedText::Rgb{255, 255, 255}, c.width);
    EXPECT_EQ(textsOf(*wrapped), c.wrapped);
    const auto lines = linesOf(*wrapped);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Empty lines are text objects too and take up a full pitch, so the index alone gives the
      // top edge.
      EXPECT_DOUBLE_EQ(lines[i].bounds.yMin, 26.0 * static_cast<double>(i)) << "line pitch";
      EXPECT_DOUBLE_EQ(lines[i].bounds.xMin, 0) << "left edges at 0";
    }
    auto plain = factory.buildTextLayout(c.width, 0, c.text, TextFormat{.size = 20}, nullptr);
    EXPECT_EQ(textsOf(*plain), c.plain);
  }
}

TEST_F(PlainLayoutTest, AlignsEachLineAndSpansTheWidth) {
  BasicTextLayoutFactory factory;
  // The trailing space counts when a line is fitted: "a bb" is 40 wide, but "a bb " is 50 and
  // exceeds 45, so each word gets its own line.
  const std::string text = "a bb ccc dddd";  // at widths 40 and 45, size 20: "a", "bb", "ccc", "dddd"
  auto left = factory.buildTextLayout(40, 0, text, TextFormat{.size = 20}, nullptr);
  auto centred =
      factory.buildTextLayout(200, 0, "a bb ccc dddd\nx", TextFormat{.size = 20, .align = "center"}, nullptr);
  auto right = factory.buildTextLayout(45, 0, text, TextFormat{.size = 20, .align = "right"}, nullptr);
  // Half of 201 is 100.5, rounded to 101. "ab" is 20 wide, so its left edge is at 101 - 10 = 91.
  auto odd = factory.buildTextLayout(201, 0, "ab", TextFormat{.size = 20, .align = "center"}, nullptr);

  for (const Line& l : linesOf(*left)) EXPECT_DOUBLE_EQ(l.bounds.xMin, 0) << l.text;
  for (const Line& l : linesOf(*centred)) EXPECT_DOUBLE_EQ((l.bounds.xMin + l.bounds.xMax) / 2, 100) << l.text;
  EXPECT_EQ(textsOf(*centred), (std::vector<std::string>{"a bb ccc dddd", "x"}));
  for (const Line& l : linesOf(*right)) EXPECT_DOUBLE_EQ(l.bounds.xMax, 45) << l.text;
  EXPECT_DOUBLE_EQ(linesOf(*odd)[0].bounds.xMin, 91) << "the centre rounds to 101";

  // An invisible rectangle spans the whole width and the lines' height; the top edge is at 0.
  const auto bounds = right->contentBounds();
  // Four lines make three pitches of 26 plus one line height of 25, 103 in all, with no gap after
  // the last line.
  EXPECT_EQ(*bounds, (platform::Bounds{0, 0, 45, 26 * 3 + 25}));
  ASSERT_GE(left->numChildren(), 2);
  EXPECT_FALSE(left->child(0)->isVisible());
  EXPECT_FALSE(left->child(0)->isHitTestable());
  // Four lines but only two children: the rectangle comes first, and the lines share one nested
  // group.
  EXPECT_EQ(left->numChildren(), 2) << "no link, no tap area";
}

TEST_F(PlainLayoutTest, ALinkGivesATapAreaThatOpensIt) {
  BasicTextLayoutFactory factory;
  auto layout = factory.buildTextLayout(200, 0, "tap here\nor here",
                                        TextFormat{.size = 20, .url = "https://example.org/dog"}, nullptr);
  layout->setX(100);
  layout->setY(50);
  driver().platform().stage().insert(layout);
  ASSERT_EQ(layout->numChildren(), 3);
  const auto area = layout->child(2);
  // The area is invisible but must still take taps, unlike the rectangle that spans the width.
  EXPECT_FALSE(area->isVisible());
  EXPECT_TRUE(area->isHitTestable());
  // The area fits the text, not the layout width of 200. "tap here" is the longest line with 8
  // characters, 80 units, so it runs from 100 to 180.
  EXPECT_EQ(*area->contentBounds(), (platform::Bounds{100, 50, 180, 50 + 26 + 25}));

  driver().tap(300, 60);  // beside the lines: no link
  EXPECT_TRUE(driver().shell().openedURLs().empty());
  // The second line starts at 50 + 26 = 76, so this tap lands on it and shows that the link covers
  // more than the first line.
  driver().tap(150, 90);
  EXPECT_EQ(driver().shell().openedURLs(), (std::vector<std::string>{"https://example.org/dog"}));
}

TEST_F(PlainLayoutTest, WrappedTextDefaultsAndColour) {
  // The stage's width (480) and size 12 (6 per character): 100 characters wrap after 80.
  auto wrapped = WrappedText::create(std::string(79, 'a') + " " + std::string(20, 'b'));
  // The 79 letters and the space are 80 characters of 6 units, exactly 480, so the space still
  // fits on the first line.
  EXPECT_EQ(textsOf(*wrapped), (std::vector<std::string>{std::string(79, 'a') + " ", std::string(20, 'b')}));
  const auto* first = dynamic_cast<const platform::Text*>(wrapped->child(0).get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size(), 12);
  EXPECT_EQ(first->font(), "");
  // Colours are given as 0 to 255 and stored as 0 to 1.
  EXPECT_EQ(first->textColor(), (platform::Color{1, 1, 1, 1}));

  auto red = WrappedText::create("x", "tolvane", "30", WrappedText::Rgb{255, 0, 0}, 100);
  const auto* text = dynamic_cast<const platform::Text*>(red->child(0).get());
  EXPECT_EQ(text->size(), 30) << "a size given as text";
  EXPECT_EQ(text->font(), "tolvane");
  EXPECT_EQ(text->textColor(), (platform::Color{1, 0, 0, 1}));
  // A size that is not a number falls back to 12. The temporary group lives until the end of the
  // statement, so the pointer into it is still valid here.
  EXPECT_EQ(dynamic_cast<const platform::Text*>(WrappedText::create("x", "", "big")->child(0).get())->size(), 12);

  // Anchored at its top-left corner: moving the group moves that corner.
  red->setX(10);
  red->setY(20);
  EXPECT_DOUBLE_EQ(red->contentBounds()->xMin, 10);
  EXPECT_DOUBLE_EQ(red->contentBounds()->yMin, 20);
}

}  // namespace
}  // namespace vandrel::ui
