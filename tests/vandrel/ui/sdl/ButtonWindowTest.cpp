// Buttons in a real window: pressed and released views, a text button's label, a switch group's active flag.
#include <gtest/gtest.h>

#include "ui_window.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/SwitchButtonGroup.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace vandrel::ui {
namespace {

using sdltest::near;
using sdltest::Rgb;
using uitest::box;
using uitest::rounded;

constexpr platform::Color kNavy{0.1f, 0.15f, 0.3f, 1};
constexpr platform::Color kBlue{0.2f, 0.4f, 0.9f, 1};
constexpr platform::Color kLightBlue{0.6f, 0.8f, 1.0f, 1};
constexpr platform::Color kOrange{0.9f, 0.5f, 0.1f, 1};
constexpr platform::Color kYellow{1.0f, 0.85f, 0.2f, 1};
constexpr platform::Color kGrey{0.45f, 0.45f, 0.45f, 1};
constexpr platform::Color kGreen{0.2f, 0.75f, 0.3f, 1};

TEST(ButtonWindowTest, PressedReleasedTextAndSwitchButtons) {
  uitest::UiWindow w;
  w.stage().insert(box(0, 0, 480, 320, kNavy));

  // Two plain buttons: the left one is held down for the shot, the right one is idle.
  auto pressed = Button::create(rounded(0, 0, 120, 60, 12, kBlue), rounded(0, 0, 120, 60, 12, kLightBlue));
  pressed->setX(40);
  pressed->setY(40);
  auto idle = Button::create(rounded(0, 0, 120, 60, 12, kBlue), rounded(0, 0, 120, 60, 12, kLightBlue));
  idle->setX(200);
  idle->setY(40);
  w.stage().insert(pressed);
  w.stage().insert(idle);

  // A text button with a right-anchored label, renamed after it was built.
  TextObject::Fields label{.text = "Play", .size = 28, .font = "tolvane"};
  TextObject::Fields overLabel{.text = "Play", .size = 28, .font = "tolvane", .r = 40, .g = 40, .b = 40};
  auto play = TextButton::create(label, overLabel, rounded(-80, -30, 160, 60, 16, kOrange),
                                 rounded(-80, -30, 160, 60, 16, kYellow));
  play->setX(120);
  play->setY(200);
  w.stage().insert(play);
  play->setText("Play again");

  // Three flags in a switch group; the middle one is active.
  auto group = SwitchButtonGroup::create();
  w.stage().insert(group);
  std::shared_ptr<Button> flags[3];
  for (int i = 0; i < 3; ++i) {
    flags[i] = Button::create(box(0, 0, 50, 40, kGrey), box(0, 0, 50, 40, kGreen));
    flags[i]->setX(290 + i * 60);
    flags[i]->setY(180);
    w.stage().insert(flags[i]);
    group->addButton(flags[i]);
  }
  flags[1]->setSwitchActive(true);
  // A tap on the third flag moves the activation there.
  w.touch("began", 435, 200);
  w.tick();
  w.touch("ended", 435, 200);
  w.tick();

  w.touch("began", 100, 70);
  w.tick();
  auto shot = w.shoot("buttons");
  ASSERT_TRUE(shot.valid());
  ASSERT_EQ(shot.width(), 960);
  // Content units × 2 = pixels.
  EXPECT_TRUE(near(shot.at(200, 140), Rgb{153, 204, 255})) << "held button shows its over view";
  EXPECT_TRUE(near(shot.at(520, 140), Rgb{51, 102, 230})) << "idle button shows its default view";
  EXPECT_TRUE(near(shot.at(400, 90), Rgb{25, 38, 77})) << "background between buttons";
  EXPECT_TRUE(near(shot.at(80 + 20, 400), Rgb{230, 128, 25})) << "text button's background";
  EXPECT_TRUE(near(shot.at(610, 400), Rgb{115, 115, 115})) << "first flag off";
  EXPECT_TRUE(near(shot.at(730, 400), Rgb{115, 115, 115})) << "second flag switched off";
  EXPECT_TRUE(near(shot.at(850, 400), Rgb{51, 191, 77})) << "third flag active";

  // The label is drawn inside the text button: some bright pixels on its row.
  int bright = 0;
  for (int x = 90; x < 390; ++x) {
    const Rgb c = shot.at(x, 400);
    if (c.r > 240 && c.g > 240 && c.b > 240) ++bright;
  }
  EXPECT_GT(bright, 10);

  w.touch("ended", 100, 70);
  w.tick();
  w.touch("began", 120, 200);
  w.tick();
  auto released = w.shoot("buttons_text_pressed");
  EXPECT_TRUE(near(released.at(200, 140), Rgb{51, 102, 230})) << "released button is back to its default view";
  EXPECT_TRUE(near(released.at(100, 400), Rgb{255, 217, 51})) << "text button's over background";
  w.touch("ended", 120, 200);
}

}  // namespace
}  // namespace vandrel::ui
