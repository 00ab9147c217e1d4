// A modal dialog over a scroll list in a real window: the list of text buttons behind a dimmed background,
// the body sliding in, then in place.
#include <gtest/gtest.h>

#include <string>

#include "ui_window.hpp"
#include "vandrel/ui/Dialog.hpp"
#include "vandrel/ui/DialogAnimationShiftBodyShow.hpp"
#include "vandrel/ui/ScrollList.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace vandrel::ui {
namespace {

using sdltest::near;
using sdltest::Rgb;

// Fills a masked list with text buttons, scrolls it by touch, then slides a dialog in above it and
// checks colours in screenshots. Time passes only through tick, so the number of ticks before a
// shot decides which stage of the scroll or animation it catches. Layout is in content units and
// shots are in pixels, two to a unit.
constexpr platform::Color kPaper{0.95f, 0.95f, 0.92f, 1};
constexpr platform::Color kRow{0.25f, 0.45f, 0.7f, 1};
constexpr platform::Color kRowPressed{0.4f, 0.65f, 0.95f, 1};
constexpr platform::Color kPanel{1, 1, 1, 1};
constexpr platform::Color kOk{0.2f, 0.7f, 0.35f, 1};

TEST(DialogWindowTest, DialogOverAScrollList) {
  uitest::UiWindow w;
  w.stage().insert(uitest::box(0, 0, 480, 320, kPaper));
  ScrollListDef def;
  def.type = "vertical";
  def.contentBounds = Rect{0, 0, 300, 280};
  def.interactiveRect = Rect{0, 0, 300, 280};
  def.visibleArea = Rect{0, 0, 300, 280};
  def.mask = Mask(platform::Size{300, 280}, 300, 280);
  def.itemAreaRect = Rect{0, 0, 300, 60};
  def.useIOSScrollbars = true;
  auto list = ScrollList::create(def);
  list->setX(90);
  list->setY(20);
  w.stage().insert(list);
  // Twelve item areas of 60 make 720 units against a window of 280, so there is enough to scroll.
  for (int i = 1; i <= 12; ++i) {
    TextObject::Fields label{.text = "Item " + std::to_string(i), .size = 26, .font = "tolvane"};
    list->addItem(TextButton::create(label, label, uitest::rounded(-150, -26, 300, 52, 10, kRow),
                                     uitest::rounded(-150, -26, 300, 52, 10, kRowPressed)));
  }
  list->updateScrollStopPoints();
  w.tick(2);
  // Scroll a little so that rows are cut by the mask at both ends.
  w.touch("began", 240, 200);
  // Six steps of 15 move the finger 90 units up, from 200 to 110, where the touch then ends.
  for (int i = 1; i <= 6; ++i) {
    w.tick();
    w.touch("moved", 240, 200 - 15 * i);
  }
  w.touch("ended", 240, 110);
  // Gives the glide after the release time to run out before the shot.
  w.tick(90);
  auto before = w.shoot("scroll_list");
  ASSERT_TRUE(before.valid());
  EXPECT_TRUE(near(before.at(40, 300), Rgb{242, 242, 235})) << "left of the list";

  auto body = platform::Group::create();
  body->insert(uitest::rounded(0, 0, 260, 140, 16, kPanel));
  auto text = platform::Text::create("Delete all items?", 0, 0, "tolvane", 26);
  text->setTextColor({0.15f, 0.15f, 0.15f, 1});
  text->setX(130);
  text->setY(45);
  body->insert(text);
  TextObject::Fields ok{.text = "OK", .size = 24, .font = "tolvane"};
  auto okButton = TextButton::create(ok, ok, uitest::rounded(-50, -20, 100, 40, 10, kOk));
  okButton->setX(130);
  okButton->setY(100);
  body->insert(okButton);
  // This is the resting place, centred on the stage: (480 - 260) / 2 = 110 and (320 - 140) / 2 =
  // 90. The animation has to end here.
  body->setX(110);
  body->setY(90);
  auto dim = uitest::box(0, 0, 480, 320, {0, 0, 0, 1});
  dim->setAlpha(0.5);
  auto dialog = Dialog::create(body, dim);
  const Rect area{0, 0, 480, 320};
  bool shown = false;
  dialog->show(area, DialogAnimationShiftBodyShow::create(area), [&](Dialog&) { shown = true; });
  // After 8 ticks the body is still left of its place and the callback has not run. By 18 ticks
  // the animation must be over.
  w.tick(8);
  auto sliding = w.shoot("dialog_sliding_in");
  EXPECT_FALSE(shown);
  EXPECT_LT(body->x(), 110);
  w.tick(10);
  EXPECT_TRUE(shown);
  auto shot = w.shoot("dialog_over_scroll_list");
  EXPECT_TRUE(near(shot.at(2 * 120, 2 * 110), Rgb{255, 255, 255})) << "the body's panel";
  // The paper is 242, 242, 235, and black at alpha 0.5 halves it to about 121, 121, 118.
  EXPECT_TRUE(near(shot.at(40, 300), Rgb{121, 121, 118}, 4)) << "the paper dimmed by half";
  const Rgb row = shot.at(2 * 100, 2 * 40);
  EXPECT_LT(row.b, 200) << "the list is dimmed too";
  // The button's centre is at 240, 190 in content units. The sample lies 40 to the left, inside
  // its half width of 50 but clear of the label.
  EXPECT_TRUE(near(shot.at(2 * 110 + 2 * 90, 2 * 90 + 2 * 100), Rgb{51, 179, 89})) << "the OK button";
  list->destroy();
}

}  // namespace
}  // namespace vandrel::ui
