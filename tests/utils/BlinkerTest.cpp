/*
 * Runs blinks on the driver's virtual clock and checks their timing, the visibility they leave
 * behind and what happens when the object goes away. The fixture puts a rectangle in a group, a
 * test starts a blink, and driver frames then move it on. The callback tells whether and when the
 * blink ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display.hpp"
#include "support/headless_driver.hpp"
#include "utils/Blinker.hpp"

namespace game {
namespace {

class Blinking : public ::testing::Test {
 protected:
  Blinking() {
    layer = platform::Group::create();
    heart = platform::Rect::create(0, 0, 10, 10);
    layer->insert(heart);
  }
  // Declared first, so the platform exists before the constructor body creates objects and is
  // destroyed after them.
  testsupport::HeadlessDriver driver;
  std::shared_ptr<platform::Group> layer;
  std::shared_ptr<platform::Rect> heart;
};

TEST_F(Blinking, ThreeBlinksOfOneHundredFiftyEndAfterNineHundredMillisecondsAsVisibleAsBefore) {
  const double start = driver.now();
  double doneAt = -1;
  std::vector<std::pair<double, bool>> changes;
  Blinker::create(heart)->blink(150, 150, 3, [&] { doneAt = driver.now() - start; });  // dropped at once
  bool last = heart->isVisible();
  changes.emplace_back(0, last);
  // The 2000 ms limit ends the loop even if the callback never comes.
  while (doneAt < 0 && driver.now() - start < 2000) {
    driver.tick();
    if (heart->isVisible() != last) {
      last = heart->isVisible();
      changes.emplace_back(driver.now() - start, last);
    }
  }
  // 3 × (150 + 150) = 900 ms, give or take one frame. The object hides at about 0, 300 and 600 ms
  // and shows at 150, 450 and 750, which makes the six entries, hidden ones at even indices.
  EXPECT_NEAR(doneAt, 900, 1000.0 / 60);
  EXPECT_TRUE(heart->isVisible());
  ASSERT_EQ(changes.size(), 6U);
  for (std::size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(changes[i].second, i % 2 == 1);
}

TEST_F(Blinking, ACountBelowOneBlinksOnceAndAnInvisibleObjectEndsInvisible) {
  heart->setVisible(false);
  int done = 0;
  auto blinker = Blinker::create(heart);
  blinker->blink(150, 100, 0, [&] { ++done; });
  EXPECT_TRUE(heart->isVisible());
  // One blink takes 150 + 100 = 250 ms, so 260 ms reaches its end.
  driver.runFor(260);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(heart->isVisible());
  EXPECT_FALSE(blinker->blinking());
}

// Mend: a blink whose object left the display stops and calls nothing.
TEST_F(Blinking, ARemovedOrDestroyedObjectStopsTheBlinkSilently) {
  int done = 0;
  Blinker::create(heart)->blink(150, 150, 3, [&] { ++done; });
  // 100 ms falls within the first 150 ms phase, so the object leaves in the middle of a blink.
  driver.runFor(100);
  heart->removeSelf();
  const bool visible = heart->isVisible();
  driver.runFor(1000);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(heart->isVisible(), visible);

  auto other = platform::Rect::create(0, 0, 10, 10);
  layer->insert(other);
  Blinker::create(other)->blink(150, 150, 3, [&] { ++done; });
  other->removeSelf();
  // Drops the test's own reference as well, while the blink is still pending.
  other.reset();
  driver.runFor(1000);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace game
