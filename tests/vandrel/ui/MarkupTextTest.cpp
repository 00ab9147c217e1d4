// Mark-up chunks, the mark-up layout and the text field, over the fixed text metrics (0.5 × size per
// character, line height round(1.25 × size)).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/headless/recording_shell.hpp"
#include "vandrel/FrameworkFixture.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/ui/HTMLTextLayoutFactory.hpp"
#include "vandrel/ui/TextChunkParser.hpp"
#include "vandrel/ui/TextField.hpp"

namespace vandrel::ui {
namespace {

// Colour channels of the mark-up run from 0 to 255, while those of platform::Color run from 0 to
// 1; the layout tests below therefore expect the same red as {1, 0, 0, 1}.
const Color kRed{255, 0, 0, 255};

// Equality is memberwise and exact, also for the doubles, so expected bounds have to be the
// precise results. Pictures and tap areas keep the default colour and size 0.
struct Drawn {
  std::string text;  // "[img]" for a picture, "[link]" for a tap area
  platform::Bounds bounds;
  platform::Color color;
  double size = 0;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

// The lines of a mark-up layout (its groups after the spread rectangle), each as what it holds.
std::vector<std::vector<Drawn>> linesOf(const platform::Group& layout) {
  std::vector<std::vector<Drawn>> lines;
  for (int i = 1; i < layout.numChildren(); ++i) {
    std::vector<Drawn> line;
    for (const auto& object : layout.child(i)->asGroup()->children()) {
      Drawn d{"[img]", *object->contentBounds(), {}, 0};
      if (const auto* text = dynamic_cast<const platform::Text*>(object.get())) {
        // Assigned as a whole from the text object; the bounds already taken from it are carried
        // over.
        d = {text->text(), d.bounds, text->textColor(), text->size()};
      } else if (!object->isVisible() && object->isHitTestable()) {
        // A tap area is recognised by being invisible yet open to touches. Any other object that
        // is not text counts as a picture.
        d.text = "[link]";
      }
      line.push_back(d);
    }
    lines.push_back(line);
  }
  return lines;
}
// Reduces each line to its texts. A line holding nothing stays in the result as an empty list, so
// it can be told from a line that was never made.
std::vector<std::vector<std::string>> textsOf(const platform::Group& layout) {
  std::vector<std::vector<std::string>> texts;
  for (const auto& line : linesOf(layout)) {
    texts.emplace_back();
    for (const Drawn& d : line) texts.back().push_back(d.text);
  }
  return texts;
}

// Pictures by name: a box of 30 × 20 whose top-left corner is at (0, 0), or nothing for "missing".
struct Pictures {
  // Every request in order, also those without a name, so a test can check both what was asked for
  // and how often.
  std::vector<std::optional<std::string>> asked{};
  // The function captures this, so the Pictures object must outlive every use of the factory.
  ImageFactoryPtr factory() {
    return GeneralFunction<std::shared_ptr<platform::DisplayObject>(const std::optional<std::string>&)>::create(
        [this](const std::optional<std::string>& name) -> std::shared_ptr<platform::DisplayObject> {
          asked.push_back(name);
          // An absent name does not compare equal to "missing", so an img without src still
          // receives the box.
          if (name == "missing") return nullptr;
          return platform::Rect::create(0, 0, 30, 20);
        });
  }
};

using MarkupChunksTest = FrameworkTest;
using MarkupLayoutTest = FrameworkTest;
using TextFieldTest = FrameworkTest;

TEST_F(MarkupChunksTest, HelloRedBreakNext) {
  const TextFormat start{.size = 10};
  const auto chunks = TextChunkParser().parseHTMLText(R"(Hello <font color="#FF0000">red</font><br/>next)", start);
  ASSERT_EQ(chunks.size(), 4u);
  EXPECT_EQ(chunks[0].type, TextChunkType::TEXT);
  EXPECT_EQ(chunks[0].text, "Hello ");
  EXPECT_EQ(chunks[0].textFormat, start);
  EXPECT_EQ(chunks[1].text, "red");
  EXPECT_EQ(chunks[1].textFormat->color, kRed);
  EXPECT_EQ(chunks[2].type, TextChunkType::NEW_LINE);
  // The break comes after the end tag, so it carries the starting format again and not the red
  // one.
  EXPECT_EQ(chunks[2].textFormat, start);
  EXPECT_EQ(chunks[3].text, "next");
  EXPECT_EQ(chunks[3].textFormat, start);
  EXPECT_EQ(toString(chunks[2].type), "newLine");
}

// A start tag changes only the attributes it names and inherits the others: b turns green but
// keeps size 20, the font, the alignment and the link of a. An end tag brings back the format in
// force before its start tag, so c is as a was and d has the starting format.
TEST_F(MarkupChunksTest, FormatsNestAndBadAttributesAreIgnored) {
  const TextFormat start{.font = "base", .size = 10, .color = Color{1, 2, 3}};
  const auto chunks = TextChunkParser().parseHTMLText(
      R"(<font size="20" name="tolvane" align="center" url="u1">a<font color="#00ff00">b</font>c</font>d</font>)"
      R"(<font color="red" size="big">e<font color="#GG0000" size="">f</font></font>)"
      R"(<b>g</b><?pi x="1"?><img src="pic" align="right" url="u2"/><img>&amp;)",
      start);
  // What each chunk must carry, with the format spelled out in full so that an inherited or leaked
  // attribute shows. The align and url of the first img, for example, must not reach the second.
  struct Expected {
    TextChunkType type;
    std::string text;
    std::string font;
    double size;
    Color color;
    std::string align;
    std::optional<std::string> url;
  };
  const Color green{0, 255, 0};
  const std::vector<Expected> expected = {
      {TextChunkType::TEXT, "a", "tolvane", 20, start.color, "center", "u1"},
      {TextChunkType::TEXT, "b", "tolvane", 20, green, "center", "u1"},
      {TextChunkType::TEXT, "c", "tolvane", 20, start.color, "center", "u1"},
      {TextChunkType::TEXT, "d", "base", 10, start.color, "left", std::nullopt},  // a stray end tag: no change
      {TextChunkType::TEXT, "e", "base", 10, start.color, "left", std::nullopt},  // "red", "big": ignored
      {TextChunkType::TEXT, "f", "base", 10, start.color, "left", std::nullopt},
      {TextChunkType::TEXT, "g", "base", 10, start.color, "left", std::nullopt},  // other elements ignored
      {TextChunkType::IMAGE, "", "base", 10, start.color, "right", "u2"},
      {TextChunkType::IMAGE, "", "base", 10, start.color, "left", std::nullopt},
      {TextChunkType::TEXT, "&amp;", "base", 10, start.color, "left", std::nullopt},
  };
  ASSERT_EQ(chunks.size(), expected.size());
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(chunks[i].type, expected[i].type);
    // A chunk without a text and one with an empty text count as equal here, which lets pictures
    // share the table with text.
    EXPECT_EQ(chunks[i].text.value_or(""), expected[i].text);
    // Every chunk is expected to carry a format, pictures included; it is dereferenced without a
    // check.
    const TextFormat& f = *chunks[i].textFormat;
    EXPECT_EQ(f.font, expected[i].font);
    EXPECT_EQ(f.size, expected[i].size);
    EXPECT_EQ(f.color, expected[i].color);
    EXPECT_EQ(f.align, expected[i].align);
    EXPECT_EQ(f.url, expected[i].url);
  }
  EXPECT_EQ(chunks[7].imageName, "pic");
  EXPECT_FALSE(chunks[8].imageName.has_value()) << "an img without src";
  EXPECT_TRUE(TextChunkParser().parseHTMLText("", start).empty());
}

// Size 10: 5 units per character, lines 13 high.
TEST_F(MarkupLayoutTest, HelloRedBreakNextInLines) {
  HTMLTextLayoutFactory factory;
  const platform::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
  auto layout = factory.buildTextLayout(200, 0, R"(Hello <font color="#FF0000">red</font><br/>next)",
                                        TextFormat{.size = 10}, nullptr);
  EXPECT_FALSE(layout->child(0)->isVisible());
  // As wide as the layout was asked to be, although the text is narrower, and of height 0 as
  // passed in.
  EXPECT_EQ(*layout->child(0)->contentBounds(), (platform::Bounds{0, 0, 200, 0})) << "the spread rectangle";
  const auto lines = linesOf(*layout);
  ASSERT_EQ(lines.size(), 2u);
  // Words and whitespace are separate objects placed side by side: 5 characters take 25 units, the
  // space 5 and "red" 15, ending at 45.
  EXPECT_EQ(lines[0], (std::vector<Drawn>{{"Hello", {0, 0, 25, 13}, white, 10},
                                          {" ", {25, 0, 30, 13}, white, 10},
                                          {"red", {30, 0, 45, 13}, red, 10}}));
  EXPECT_EQ(lines[1], (std::vector<Drawn>{{"next", {0, 13, 20, 26}, white, 10}}));

  // The first line is closed with the red chunk's alignment, the second with the line break's.
  auto aligned = factory.buildTextLayout(
      200, 0, R"(<font align="center">Hello <font color="#FF0000" align="right">red</font><br/>next</font>)",
      TextFormat{.size = 10}, nullptr);
  const auto alignedLines = linesOf(*aligned);
  // The first line is 45 wide and ends at the right edge: 200 − 45 = 155. The second is 20 wide
  // and centred: (200 − 20) / 2 = 90.
  EXPECT_DOUBLE_EQ(alignedLines[0][0].bounds.xMin, 155);
  EXPECT_DOUBLE_EQ(alignedLines[1][0].bounds.xMin, 90);
}

TEST_F(MarkupLayoutTest, BreaksRunsSizesAndHeights) {
  HTMLTextLayoutFactory factory;
  const TextFormat f{.size = 10};
  struct Case {
    std::string markup;
    // A height of 0 sets no limit, so in these cases the width alone decides.
    double width, height;
    std::vector<std::vector<std::string>> lines;
  };
  // At width 45 the first three runs fit exactly, 20 + 5 + 20. At width 25 the double space would
  // end at 30 and opens a line of its own. A word wider than the line is not split: it closes the
  // current line, even an empty one, and stands on the next. Newline characters vanish; only a br
  // breaks. Each br closes a line, and an otherwise empty one receives a space.
  const std::vector<Case> cases = {
      {"<br/><br/>", 100, 0, {{" "}, {" "}, {}}},
      {"aaaa bbbb cccc", 45, 0, {{"aaaa", " ", "bbbb"}, {"cccc"}}},  // the space that does not fit is dropped
      {"aaaa  bbbb", 25, 0, {{"aaaa"}, {"  "}, {"bbbb"}}},           // a wider whitespace run is kept
      {"toolongword", 20, 0, {{}, {"toolongword"}}},
      {"a\nb\n", 100, 0, {{"ab"}}},
      {"", 100, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(textsOf(*factory.buildTextLayout(c.width, c.height, c.markup, f, nullptr)), c.lines);
  }

  auto sized = factory.buildTextLayout(500, 0, R"(a<font size="20">b</font>c)", f, nullptr);
  // Copied, since linesOf returns a temporary and a reference into it would dangle.
  const auto line = linesOf(*sized)[0];
  EXPECT_EQ(line[0].size, 10);
  EXPECT_EQ(line[1].size, 20);
  EXPECT_EQ(line[2].size, 10) << "back to the starting size";
  EXPECT_EQ(line[1].bounds, (platform::Bounds{5, 0, 15, 25}));

  // Size 40: lines 50 high. With height 100 the third line's bottom (150) lies below it.
  const std::string three = "a<br/>b<br/>c";
  EXPECT_EQ(textsOf(*factory.buildTextLayout(100, 100, three, TextFormat{.size = 40}, nullptr)),
            (std::vector<std::vector<std::string>>{{"a"}, {"b"}}));
  EXPECT_EQ(textsOf(*factory.buildTextLayout(100, 0, three, TextFormat{.size = 40}, nullptr)).size(), 3u);
  // A line is kept while its bottom is at most the height: the second ends at 100, which fits in
  // 100 but not in 99.
  EXPECT_EQ(textsOf(*factory.buildTextLayout(100, 99, three, TextFormat{.size = 40}, nullptr)).size(), 1u);
}

TEST_F(MarkupLayoutTest, PicturesAndLinks) {
  HTMLTextLayoutFactory factory;
  Pictures pictures;
  auto layout = factory.buildTextLayout(
      200, 0, R"(ab<img src="dog" url="https://example.org/dog"/><font url="https://example.org/c">cd</font>)",
      TextFormat{.size = 10}, pictures.factory());
  EXPECT_EQ(pictures.asked, (std::vector<std::optional<std::string>>{"dog"}));
  const auto lines = linesOf(*layout);
  ASSERT_EQ(lines.size(), 1u);
  // The order is text, picture, its tap area, linked text, its tap area: an area follows directly
  // after the object it covers.
  ASSERT_EQ(lines[0].size(), 5u);
  EXPECT_EQ(lines[0][1].text, "[img]");
  // The picture starts after the 10 units of "ab" and advances the line by its width of 30, so
  // "cd" starts at 40.
  EXPECT_EQ(lines[0][1].bounds, (platform::Bounds{10, 0, 40, 20}));
  EXPECT_EQ(lines[0][2].text, "[link]");
  EXPECT_EQ(lines[0][2].bounds, lines[0][1].bounds);
  EXPECT_EQ(lines[0][3].bounds, (platform::Bounds{40, 0, 50, 13}));
  EXPECT_EQ(lines[0][4].text, "[link]");

  // Taps reach only what is on the stage.
  driver().platform().stage().insert(layout);
  driver().tap(25, 10);
  driver().tap(45, 5);
  driver().tap(5, 5);  // plain text: no link
  EXPECT_EQ(driver().shell().openedURLs(),
            (std::vector<std::string>{"https://example.org/dog", "https://example.org/c"}));

  // An image is placed whatever the line's width.
  auto wide = factory.buildTextLayout(20, 0, R"(abc<img src="x"/>)", TextFormat{.size = 10}, pictures.factory());
  EXPECT_EQ(textsOf(*wide), (std::vector<std::vector<std::string>>{{"abc", "[img]"}}));
}

TEST_F(MarkupLayoutTest, MissingPicturesAreSkippedAndLogged) {
  HTMLTextLayoutFactory factory;
  Pictures pictures;
  // Has to exist before the layouts are built, as the messages are written during the build.
  ScopedConsoleCapture console;
  auto none = factory.buildTextLayout(200, 0, R"(a<img src="dog"/>b)", TextFormat{.size = 10}, nullptr);
  EXPECT_EQ(textsOf(*none), (std::vector<std::vector<std::string>>{{"a", "b"}}));
  auto missing = factory.buildTextLayout(200, 0, R"(<img src="missing"/><br/>b<img/>)", TextFormat{.size = 10},
                                         pictures.factory());
  // The skipped picture leaves an empty line that keeps a space's height.
  EXPECT_EQ(textsOf(*missing), (std::vector<std::vector<std::string>>{{" "}, {"b", "[img]"}}));
  // The img without a name reaches the factory too, as an empty optional. "dog" is absent because
  // that layout had no factory to ask.
  EXPECT_EQ(pictures.asked, (std::vector<std::optional<std::string>>{"missing", std::nullopt}));
  EXPECT_EQ(console.lines(), (std::vector<std::string>{
                                 "Obrazek \"dog\" vynechan: neni zadana tovarna na obrazky.",
                                 "Obrazek \"missing\" vynechan: tovarna na obrazky nevratila zadny obrazek."}));
}

TEST_F(TextFieldTest, BuildsAndRebuildsItsLayout) {
  auto field = TextField::create(200, 100);
  ASSERT_EQ(field->numChildren(), 1) << "the background alone";
  const auto& background = field->background();
  EXPECT_EQ(*background->contentBounds(), (platform::Bounds{0, 0, 200, 100}));
  EXPECT_FALSE(background->isVisible());
  EXPECT_TRUE(background->isHitTestable());
  // Hidden but still open to touches, so the field can be hit over its whole area; the alpha
  // matters only once the background is shown.
  EXPECT_DOUBLE_EQ(background->alpha(), 0.2);
  EXPECT_EQ(field->getTextLayoutType(), "basic");
  EXPECT_EQ(field->getText(), "");

  const std::string markup = R"(<font size="20">big</font> text)";
  field->setText(markup);
  EXPECT_EQ(field->getText(), markup);
  ASSERT_EQ(field->numChildren(), 2);
  EXPECT_EQ(field->child(1), field->layout());
  EXPECT_EQ(textsOf(*field->layout()), (std::vector<std::vector<std::string>>{{markup}}))
      << "the plain layout shows the mark-up as it is";

  // Changing the type rebuilds at once from the stored text, without another setText.
  field->setTextLayoutType("html");
  EXPECT_EQ(field->getTextLayoutType(), "html");
  ASSERT_EQ(field->numChildren(), 2) << "the old layout is gone";
  EXPECT_EQ(textsOf(*field->layout()), (std::vector<std::vector<std::string>>{{"big", " ", "text"}}));

  field->setTextFormat(TextFormat{.size = 30});
  EXPECT_EQ(field->getTextFormat().size, 30);
  // The third run, "text", follows the field's format; "big" has its own size from the mark-up.
  EXPECT_EQ(linesOf(*field->layout())[0][2].size, 30);

  field->setTextLayoutType("other");  // any other type: the plain layout
  EXPECT_EQ(textsOf(*field->layout()).size(), 1u);
  field->setText("");
  EXPECT_EQ(field->numChildren(), 2) << "rebuilt, also when empty";
  // The plain layout makes a line even for an empty text: the spread rectangle and one group. The
  // mark-up layout makes no line for it.
  EXPECT_EQ(field->layout()->numChildren(), 2);

  field->showBackground(true);
  field->setBackgroundColor(Color{0, 0, 255, 10});
  field->setBackgroundAlpha(0.5);
  EXPECT_TRUE(background->isVisible());
  // The alpha of 10 given with the colour does not reach the fill, which stays opaque;
  // transparency comes from setBackgroundAlpha alone.
  EXPECT_EQ(background->fillColor(), (platform::Color{0, 0, 1, 1}));
  EXPECT_DOUBLE_EQ(background->alpha(), 0.5);
}

TEST_F(TextFieldTest, MarkupFieldWithPictures) {
  Pictures pictures;
  auto field =
      TextField::create(100, 0, R"(a <img src="p"/>)", TextFormat{.size = 10}, "html", pictures.factory());
  field->setX(50);
  field->setY(60);
  // One build means one request: moving the field does not build the layout again.
  EXPECT_EQ(pictures.asked.size(), 1u);
  // The width is the 100 asked for, though the line takes only 5 + 5 + 30 = 40. The height is the
  // picture's 20, more than the text's 13.
  EXPECT_EQ(*field->layout()->contentBounds(), (platform::Bounds{50, 60, 150, 80}));
}

}  // namespace
}  // namespace vandrel::ui
