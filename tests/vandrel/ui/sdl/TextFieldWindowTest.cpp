// Text fields in a real window with real fonts and real measurement: a mark-up field with two fonts, a colour
// and a picture, a plain centred field, and a dialog holding a mark-up field over a list of plain fields. The
// lines must never run past their field's width.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/image.hpp"
#include "ui_window.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/ui/Dialog.hpp"
#include "vandrel/ui/DialogAnimationShiftBodyShow.hpp"
#include "vandrel/ui/ScrollList.hpp"
#include "vandrel/ui/TextField.hpp"

namespace vandrel::ui {
namespace {

using sdltest::Picture;
using sdltest::Rgb;

constexpr platform::Color kNight{0.08f, 0.1f, 0.2f, 1};
constexpr const char* kStar = "graphics_localized/en/graphics/gameOverDialog/starIco.png";

// Serves the <img src="..."> tags of a mark-up field. Only the name "star" yields a picture, drawn
// 22 by 22 units whatever its size in pixels.
ImageFactoryPtr pictures() {
  return GeneralFunction<std::shared_ptr<platform::DisplayObject>(const std::optional<std::string>&)>::create(
      [](const std::optional<std::string>& name) -> std::shared_ptr<platform::DisplayObject> {
        // An empty optional compares unequal to "star", so a tag without a name ends here too.
        if (name != "star") return nullptr;
        return platform::Image::load(kStar, 22, 22);
      });
}

// Every drawn object of the field's layout (its words, spaces and pictures), in content space.
void collectDrawn(const platform::DisplayObject& object, std::vector<platform::Bounds>& out) {
  // A group is descended into and never recorded itself, so the result holds leaves only, in
  // drawing order.
  if (const auto* group = object.asGroup()) {
    for (const auto& child : group->children()) collectDrawn(*child, out);
  } else if (object.isVisible()) {
    // The bounds are dereferenced without a check, so every visible leaf of the layout must have
    // some.
    out.push_back(*object.contentBounds());
  }
}
std::vector<platform::Bounds> drawnBounds(const TextField& field) {
  std::vector<platform::Bounds> out;
  collectDrawn(*field.layout(), out);
  return out;
}

// Counts the lines by their distinct tops.
std::size_t lineCount(const TextField& field) {
  // Tops are compared exactly: two objects on one line whose tops differ count as two. The tests
  // therefore ask for a minimum number of lines and not for an exact one.
  std::vector<double> tops;
  for (const auto& b : drawnBounds(field)) {
    if (std::find(tops.begin(), tops.end(), b.yMin) == tops.end()) tops.push_back(b.yMin);
  }
  return tops.size();
}

// Checks each drawn object against the field's left edge and the nominal width. The width comes
// from the caller, so a field that grew with an overlong line would still fail. The 1e-9 absorbs
// rounding in the summed coordinates.
void expectInside(const TextField& field, double width, const std::string& what) {
  const double left = field.contentBounds()->xMin;
  for (const platform::Bounds& drawn : drawnBounds(field)) {
    EXPECT_GE(drawn.xMin, left - 1e-9) << what;
    EXPECT_LE(drawn.xMax, left + width + 1e-9) << what << ": a line runs past the field's width";
  }
}

// How many pixels in the content-space box (2 pixels per unit) match `test`.
template <class Test>
int count(const Picture& shot, const platform::Bounds& box, Test test) {
  // The casts cut off fractions, and the right and bottom edges are excluded: a box from x 10 to
  // 10.6 covers pixel 20 only, since 10.6 * 2 = 21.2 becomes the end 21.
  int n = 0;
  for (int y = static_cast<int>(box.yMin * 2); y < static_cast<int>(box.yMax * 2); ++y) {
    for (int x = static_cast<int>(box.xMin * 2); x < static_cast<int>(box.xMax * 2); ++x) {
      if (test(shot.at(x, y))) ++n;
    }
  }
  return n;
}

// Searches depth first and returns the first text object whose whole text equals `text`, or
// nullptr. The layout holds words as objects of their own, so callers look for "Dog" and not for
// "Dog Run".
std::shared_ptr<platform::DisplayObject> findDrawn(const platform::Group& root, const std::string& text) {
  for (const auto& child : root.children()) {
    if (const auto* t = dynamic_cast<const platform::Text*>(child.get()); t && t->text() == text) return child;
    if (const auto* g = child->asGroup()) {
      if (auto found = findDrawn(*g, text)) return found;
    }
  }
  return nullptr;
}

TEST(TextFieldWindowTest, MarkupFieldWithTwoFontsAColourAndAPicture) {
  uitest::UiWindow w;
  w.stage().insert(uitest::box(0, 0, 480, 320, kNight));

  // Text outside the font tags takes the size 16 of the TextFormat below; the tags override size,
  // font, colour or alignment for their own stretch only.
  const std::string markup =
      R"(<font name="tolvane" size="34" color="#FFD23C">Dog Run</font><br/>)"
      R"(Collect every <img src="star"/> star on the track and <font color="#FF4040">never</font> touch the )"
      R"(<font name="tolvane" size="24" color="#7FE07F">spiky rocks</font>: the well-known way to lose a life.)"
      R"(<br/><br/><font align="center" size="14">Tap to jump &amp; swipe to teleport</font>)";
  auto field = TextField::create(300, 280, markup, TextFormat{.size = 16}, "html", pictures());
  field->showBackground(true);
  field->setBackgroundColor(Color{255, 255, 255});
  // White at 0.12 over the night colour blends to about (48, 53, 75). That is far from each colour
  // counted below, so the background adds nothing to the counts.
  field->setBackgroundAlpha(0.12);
  field->setX(20);
  field->setY(20);
  w.stage().insert(field);

  // A plain field beside it: wrapped, trimmed and centred lines.
  auto plain = TextField::create(130, 200,
                                 "Plain text wraps at the field's width, and every line of it is centred "
                                 "on the field.",
                                 TextFormat{.font = "tolvane", .size = 20, .align = "center"});
  plain->showBackground(true);
  plain->setBackgroundColor(Color{120, 160, 255});
  plain->setBackgroundAlpha(0.25);
  plain->setX(335);
  plain->setY(20);
  w.stage().insert(plain);
  w.tick();
  const Picture shot = w.shoot("markup_text_field");
  ASSERT_TRUE(shot.valid());

  expectInside(*field, 300, "mark-up field");
  expectInside(*plain, 130, "plain field");
  // A minimum, because the exact wrapping depends on the measured widths of the real fonts.
  EXPECT_GE(lineCount(*field), 5u) << "the long sentence wraps";
  EXPECT_GE(lineCount(*plain), 4u);
  for (const auto& line : drawnBounds(*plain)) {
    // The field starts at 335 and half its width of 130 is 65, so each middle must lie at 400. The
    // check runs for each drawn object, which works because a line of a plain field is a single
    // object.
    EXPECT_NEAR((line.xMin + line.xMax) / 2, 335 + 65, 0.51) << "centred";
  }

  const auto title = findDrawn(*field, "Dog");
  ASSERT_NE(title, nullptr);
  // The title's colour is (255, 210, 60). The limits leave some room around it, but edge pixels
  // blended with the background may fall outside them, so only a modest number of hits is
  // required.
  EXPECT_GT(count(shot, *title->contentBounds(), [](Rgb c) { return c.r > 200 && c.g > 170 && c.b < 110; }), 40)
      << "the title in yellow";
  const auto never = findDrawn(*field, "never");
  ASSERT_NE(never, nullptr);
  // The word's colour is (255, 64, 64). The low limit on green keeps the yellow of the title and
  // the star from counting as red.
  EXPECT_GT(count(shot, *never->contentBounds(), [](Rgb c) { return c.r > 200 && c.g < 120 && c.b < 120; }), 20)
      << "the coloured word in red";
  const auto spiky = findDrawn(*field, "spiky");
  ASSERT_NE(spiky, nullptr);
  // The colour set in the mark-up is (127, 224, 127); the limits on red and blue shut out white
  // text, whose green is high as well.
  EXPECT_GT(count(shot, *spiky->contentBounds(), [](Rgb c) { return c.g > 180 && c.r < 160 && c.b < 160; }), 20)
      << "the second font in green";
  const auto* spikyText = dynamic_cast<const platform::Text*>(spiky.get());
  EXPECT_EQ(spikyText->font(), "tolvane");
  // The TextFormat names no font, so a word outside the font tags reports an empty name.
  EXPECT_EQ(dynamic_cast<const platform::Text*>(findDrawn(*field, "Collect").get())->font(), "");

  // The picture stands in the second line, after "every ".
  std::shared_ptr<platform::DisplayObject> star;
  // The layout's children are the lines, and a line's children are its words and pictures, so two
  // levels are enough. The last picture found is kept; the mark-up has just one.
  for (const auto& line : field->layout()->children()) {
    if (const auto* g = line->asGroup()) {
      for (const auto& object : g->children()) {
        if (dynamic_cast<const platform::Image*>(object.get()) != nullptr) star = object;
      }
    }
  }
  ASSERT_NE(star, nullptr);
  const auto every = findDrawn(*field, "every");
  ASSERT_NE(every, nullptr);
  // Strictly greater, because the space after "every" still lies between the word and the picture.
  EXPECT_GT(star->contentBounds()->xMin, every->contentBounds()->xMax);
  EXPECT_GT(count(shot, *star->contentBounds(), [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 100; }), 30)
      << "the star picture is drawn";
  // The entity stays as written.
  EXPECT_NE(findDrawn(*field, "&amp;"), nullptr);
}

TEST(TextFieldWindowTest, DialogWithAMarkupFieldOverAListOfPlainFields) {
  uitest::UiWindow w;
  w.stage().insert(uitest::box(0, 0, 480, 320, {0.93f, 0.93f, 0.9f, 1}));
  ScrollListDef def;
  def.type = "vertical";
  def.contentBounds = Rect{0, 0, 320, 300};
  def.interactiveRect = Rect{0, 0, 320, 300};
  def.visibleArea = Rect{0, 0, 320, 300};
  def.mask = Mask(platform::Size{320, 300}, 320, 300);
  def.itemAreaRect = Rect{0, 0, 320, 64};
  def.useIOSScrollbars = true;
  auto list = ScrollList::create(def);
  list->setX(80);
  list->setY(10);
  w.stage().insert(list);
  std::vector<std::shared_ptr<TextField>> rows;
  const char* names[] = {"Boxer", "Collie", "Corgi", "Jack Russell", "Medieval", "Mountains", "Night"};
  // Seven rows of 58 units come to 406, more than the 300 units of the visible area, so the list
  // cannot show them all at once.
  for (int i = 0; i < 7; ++i) {
    auto row = platform::Group::create();
    row->insert(uitest::rounded(0, 0, 320, 58, 10, {0.25f, 0.45f, 0.7f, 1}));
    auto text = TextField::create(300, 46, std::string(names[i]) + ": a row of the list in a plain text field",
                                  TextFormat{.size = 15});
    text->setX(10);
    text->setY(6);
    row->insert(text);
    // The list takes the row groups; the text fields are kept here so that their widths can be
    // checked at the end.
    rows.push_back(text);
    list->addItem(row);
  }
  // The list snaps to the stop point nearest to its start: the third row centred, rows cut at both ends.
  list->updateScrollStopPoints();
  w.tick(2);

  auto body = platform::Group::create();
  body->insert(uitest::rounded(0, 0, 280, 170, 16, {1, 1, 1, 1}));
  auto message = TextField::create(
      250, 150,
      R"(<font name="tolvane" size="28" color="#C03020" align="center">Unlock the corgi?</font><br/>)"
      R"(<font color="#303030">It costs <font color="#2060C0">250</font> <img src="star"/> and runs faster )"
      R"(than any other dog on the <font name="tolvane" size="20">mountain</font> tracks.</font>)",
      TextFormat{.size = 16}, "html", pictures());
  // Relative to the body: on the stage the text starts at 100 + 15 = 115 and may reach 365, which
  // leaves 15 units of panel on both sides.
  message->setX(15);
  message->setY(12);
  body->insert(message);
  body->setX(100);
  body->setY(75);
  auto dim = uitest::box(0, 0, 480, 320, {0, 0, 0, 1});
  dim->setAlpha(0.5);
  auto dialog = Dialog::create(body, dim);
  const Rect area{0, 0, 480, 320};
  bool shown = false;
  dialog->show(area, DialogAnimationShiftBodyShow::create(area), [&](Dialog&) { shown = true; });
  // Twenty frames are a third of a second on the 60 Hz clock. The show animation must have called
  // back by then, or the picture would catch the panel while it is still moving.
  w.tick(20);
  ASSERT_TRUE(shown);
  const Picture shot = w.shoot("dialog_markup_over_text_list");
  ASSERT_TRUE(shot.valid());

  expectInside(*message, 250, "dialog text");
  for (const auto& row : rows) expectInside(*row, 300, "list row");
  // Every line of the dialog's text lies on the panel.
  for (const platform::Bounds& line : drawnBounds(*message)) {
    // The panel's top is at 75 and its height is 170, so the text has to stay between 75 and 245.
    EXPECT_GE(line.yMin, 75 - 1e-9);
    EXPECT_LE(line.yMax, 75 + 170 + 1e-9);
  }
  const auto title = findDrawn(*message, "Unlock");
  ASSERT_NE(title, nullptr);
  // The title is (192, 48, 32). The white panel passes the limit on red but fails those on green
  // and blue, so only letters are counted.
  EXPECT_GT(count(shot, *title->contentBounds(), [](Rgb c) { return c.r > 150 && c.g < 90 && c.b < 80; }), 30)
      << "the red title on the white panel";
  // The point (110, 230) lies inside the panel's rounded corner and left of the text, which starts
  // at 115, so no letter can cover it.
  EXPECT_TRUE(sdltest::near(shot.at(2 * 110, 2 * 230), Rgb{255, 255, 255})) << "the panel, undimmed";
  // The point (60, 20) is left of the list, which starts at 80. The paper's red of 0.93 under
  // black at half alpha gives about 0.465 * 255 = 119; undimmed it would be 237.
  EXPECT_LT(shot.at(2 * 60, 2 * 20).r, 130) << "the paper beside the list is dimmed";
  list->destroy();
}

}  // namespace
}  // namespace vandrel::ui
