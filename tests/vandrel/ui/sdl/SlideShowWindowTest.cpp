// A carousel in a real window: at rest on a card, and in the middle of the slide a fling started.
#include <gtest/gtest.h>

#include <string>

#include "ui_window.hpp"
#include "vandrel/ui/BasicScreenInputManager.hpp"
#include "vandrel/ui/BasicScreenLayoutManager.hpp"
#include "vandrel/ui/BasicScreenSlideManager.hpp"
#include "vandrel/ui/ScreenSlideShow.hpp"

namespace vandrel::ui {
namespace {

using sdltest::near;
using sdltest::Rgb;

constexpr platform::Color kSky{0.55f, 0.75f, 0.9f, 1};
const platform::Color kCards[] = {
    {0.85f, 0.3f, 0.3f, 1}, {0.3f, 0.7f, 0.35f, 1}, {0.3f, 0.4f, 0.85f, 1}, {0.9f, 0.7f, 0.2f, 1}};

std::shared_ptr<platform::Group> card(int number, platform::Color color) {
  auto g = platform::Group::create();
  g->insert(uitest::rounded(-110, -120, 220, 240, 18, color));
  auto label = platform::Text::create(std::to_string(number), 0, 0, "tolvane", 80);
  label->setX(0);
  label->setY(0);
  g->insert(label);
  return g;
}

TEST(SlideShowWindowTest, CarouselAtRestAndMidSlide) {
  uitest::UiWindow w;
  w.stage().insert(uitest::box(0, 0, 480, 320, kSky));
  auto show = ScreenSlideShow::create(std::make_shared<BasicScreenLayoutManager>(Orientation::HORIZONTAL, 280),
                                      std::make_shared<BasicScreenInputManager>(570, 380, Orientation::HORIZONTAL),
                                      std::make_shared<BasicScreenSlideManager>(250));
  show->setX(240);
  show->setY(160);
  w.stage().insert(show);
  for (int i = 1; i <= 4; ++i) show->insertScreenAt(card(i, kCards[i - 1]), i);
  show->setSelectedScreenIndex(2, false);
  w.tick();

  auto rest = w.shoot("carousel_rest");
  ASSERT_TRUE(rest.valid());
  // Card 2 centred (green), card 1's right edge at the left, card 3's left edge at the right.
  EXPECT_TRUE(near(rest.at(300, 500), Rgb{77, 179, 89}));
  EXPECT_TRUE(near(rest.at(40, 320), Rgb{217, 77, 77}));
  EXPECT_TRUE(near(rest.at(920, 320), Rgb{77, 102, 217}));
  EXPECT_TRUE(near(rest.at(480, 20), Rgb{140, 191, 230})) << "sky above the cards";

  // A fling to the left: 12 units a frame, then release; shoot 5 frames into the 250 ms slide.
  w.touch("began", 300, 160);
  for (int i = 1; i <= 6; ++i) {
    w.tick();
    w.touch("moved", 300 - 12 * i, 160);
  }
  w.touch("ended", 228, 160);
  w.tick(5);
  const double mid = show->getPosition();
  EXPECT_GT(mid, 280 + 72);
  EXPECT_LT(mid, 560);
  auto moving = w.shoot("carousel_mid_slide");
  // Between the cards: the gap of 60 units between card 2 and card 3 is now left of the centre.
  const int gapX = static_cast<int>((240 + (280 + 140) - mid) * 2);
  EXPECT_TRUE(near(moving.at(gapX, 320), Rgb{140, 191, 230})) << "gap at x " << gapX;
  w.tick(20);
  EXPECT_EQ(show->getPosition(), 560);
  auto after = w.shoot("carousel_rest_3");
  EXPECT_TRUE(near(after.at(300, 500), Rgb{77, 102, 217}));
}

}  // namespace
}  // namespace vandrel::ui
