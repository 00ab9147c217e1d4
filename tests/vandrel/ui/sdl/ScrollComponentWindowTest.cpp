// A masked, horizontally scrolling strip in a real window: mid-scroll with its scrollbar shown, pulled past its
// start (the knob shrinks), and at rest after the bar faded out.
#include <gtest/gtest.h>

#include <string>

#include "ui_window.hpp"
#include "vandrel/ui/ScrollComponent.hpp"

namespace vandrel::ui {
namespace {

using sdltest::near;
using sdltest::Rgb;

constexpr platform::Color kBackdrop{0.93f, 0.9f, 0.82f, 1};
constexpr platform::Color kFrameColor{0.55f, 0.45f, 0.35f, 1};
const platform::Color kCards[] = {{0.85f, 0.3f, 0.3f, 1}, {0.3f, 0.7f, 0.35f, 1}, {0.3f, 0.4f, 0.85f, 1},
                                  {0.9f, 0.7f, 0.2f, 1},  {0.6f, 0.3f, 0.7f, 1},  {0.2f, 0.65f, 0.7f, 1}};

// Six cards 150 × 250 at a pitch of 160, the first one's left edge at the group's origin.
std::shared_ptr<platform::Group> cards() {
  auto g = platform::Group::create();
  for (int i = 0; i < 6; ++i) {
    g->insert(uitest::rounded(i * 160, 0, 150, 250, 14, kCards[i]));
    auto label = platform::Text::create(std::to_string(i + 1), 0, 0, "tolvane", 70);
    label->setX(i * 160 + 75);
    label->setY(125);
    g->insert(label);
  }
  return g;
}

TEST(ScrollComponentWindowTest, MaskedStripWithItsScrollbar) {
  uitest::UiWindow w;
  w.stage().insert(uitest::box(0, 0, 480, 320, kBackdrop));
  w.stage().insert(uitest::box(0, 30, 480, 260, kFrameColor));
  ScrollComponentDef def;
  def.content = cards();
  def.contentBounds = Rect{0, 0, 470, 250};
  def.interactiveRect = Rect{0, 0, 470, 250};
  def.mask = Mask(platform::Size{470, 250}, 470, 250);
  def.vertical = false;
  def.useIOSScrollbars = true;
  auto strip = ScrollComponent::create(def);
  strip->setX(5);
  strip->setY(35);
  w.stage().insert(strip);
  w.tick();

  // Drag 150 units to the left over 12 frames, release, and shoot 6 frames into the glide.
  w.touch("began", 400, 160);
  for (int i = 1; i <= 12; ++i) {
    w.tick();
    w.touch("moved", 400 - 12.5 * i, 160);
  }
  w.touch("ended", 250, 160);
  w.tick(6);
  const double x = def.content->x();
  EXPECT_LT(x, -150);
  auto moving = w.shoot("scroll_strip_mid_scroll");
  ASSERT_TRUE(moving.valid());
  // Outside the mask the frame colour shows, although cards lie there in the content.
  EXPECT_TRUE(near(moving.at(4, 300), Rgb{140, 115, 89})) << "left of the window";
  EXPECT_TRUE(near(moving.at(956, 300), Rgb{140, 115, 89})) << "right of the window";
  // The knob: black at alpha 120 over the card beneath it, 7 units above the window's bottom edge.
  const int knobY = (35 + 243) * 2;
  const double knobLeft = 5 + 235 + strip->scrollbars()->horizontalBar()->knobContainer()->x() +
                          strip->scrollbars()->horizontalBar()->knob()->x();
  const Rgb knob = moving.at(static_cast<int>(knobLeft * 2), knobY);
  EXPECT_LT(knob.r + knob.g + knob.b, 300) << "the knob darkens what lies under it";

  w.tick(90);
  auto rest = w.shoot("scroll_strip_rest");
  const Rgb under = rest.at(static_cast<int>(knobLeft * 2), knobY);
  EXPECT_GT(under.r + under.g + under.b, knob.r + knob.g + knob.b + 60) << "the bar faded out";

  // Pulled 60 units past the start: the knob keeps its start end and shrinks.
  def.content->setX(0);
  w.tick();
  w.touch("began", 100, 160);
  w.tick();
  w.touch("moved", 160, 160);
  w.tick();
  w.touch("moved", 220, 160);
  w.tick(14);
  EXPECT_GT(def.content->x(), 0);
  auto pulled = w.shoot("scroll_strip_overscroll");
  EXPECT_TRUE(near(pulled.at(2 * (5 + 10), 300), Rgb{140, 115, 89})) << "the gap left of the first card";
  w.touch("ended", 220, 160);
  w.tick(70);
  EXPECT_EQ(def.content->x(), 0);
  strip->destroy();
}

}  // namespace
}  // namespace vandrel::ui
