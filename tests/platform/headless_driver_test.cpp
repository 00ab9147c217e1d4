// The headless driver's own aids: aimed taps that fail when they would not reach their object, look-ups by name
// and shown text, timed drags and the back key's answers.
#include "support/headless_driver.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/alerts.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"

namespace {

using testsupport::HeadlessDriver;

// Gives each test a fresh driver and a log of the names whose listeners saw a touch end.
class DriverTest : public ::testing::Test {
 protected:
  // Makes a 100 by 100 rectangle that consumes each touch it gets, and puts it in the given parent
  // or, without one, on the stage. Later calls with the same parent lie on top of earlier ones.
  std::shared_ptr<platform::Rect> listening(const std::string& name, double left, double top,
                                            platform::Group* parent = nullptr) {
    auto r = platform::Rect::create(left, top, 100, 100);
    r->setName(name);
    (parent ? *parent : static_cast<platform::Group&>(d.platform().stage())).insert(r);
    handles.push_back(r->addTouchListener([this, name](platform::TouchEvent& e) {
      // Only the end of a touch is logged, so one complete tap gives one entry.
      if (e.phase == platform::TouchPhase::Ended) taps.push_back(name);
      return true;
    }));
    return r;
  }

  HeadlessDriver d;
  // Declared after the driver, so these are destroyed first, while the platform they were
  // registered with still exists.
  std::vector<platform::Handle> handles;
  std::vector<std::string> taps;
};

TEST_F(DriverTest, TapOnAnObjectFailsWhenSomethingOnTopWouldTakeIt) {
  auto button = listening("button", 100, 100);
  // The button spans 100 to 200 both ways, so its centre is (150, 150). The cover starts at x 150,
  // so its left edge is already enough to take the tap.
  auto cover = listening("cover", 150, 100);  // covers the button's centre
  // Starts as true, so that the check below proves that tap() returned false and was not merely
  // skipped.
  bool tapped = true;
  // The macro swallows the failure reported inside tap() and fails the test itself if there is
  // none, or if its text lacks this part.
  EXPECT_NONFATAL_FAILURE(tapped = d.tap(*button), "\"cover\" on top would take the tap");
  EXPECT_FALSE(tapped);
  EXPECT_TRUE(taps.empty()) << "nothing is tapped when the aim is wrong";

  cover->removeSelf();
  // Centred on (150, 150), this covers the button's centre from 125 to 175, yet the tap passes
  // through it because it has no listener.
  auto picture = platform::Image::create("graphics/label.png", 50, 50);  // on top, listens for nothing
  picture->setX(150);
  picture->setY(150);
  d.platform().stage().insert(picture);
  EXPECT_TRUE(d.tap(*button));
  EXPECT_EQ(taps, std::vector<std::string>{"button"});

  // A button whose group listens while its picture is what the finger is on.
  auto group = platform::Group::create();
  group->setName("group button");
  d.platform().stage().insert(group);
  auto face = platform::Rect::create(300, 0, 50, 50);
  group->insert(face);
  handles.push_back(group->addTouchListener([&](platform::TouchEvent&) { return true; }));
  // The face has no listener of its own. The tap counts as reaching it because the group above it
  // in the tree takes the touch.
  EXPECT_TRUE(d.tap(*face));
}

TEST_F(DriverTest, TapOnAnObjectFailsWhenItIsNotUnderItsOwnCentre) {
  auto hidden = listening("hidden", 0, 0);
  hidden->setVisible(false);
  EXPECT_NONFATAL_FAILURE((void)d.tap(*hidden), "not under its own centre");

  // This one is visible and has a listener. The open alert alone keeps it from being found at its
  // centre.
  auto below = listening("below the alert", 200, 0);
  auto alert = d.platform().alerts().show("Title", "Text", {"OK"}, [](int) {});
  EXPECT_NONFATAL_FAILURE((void)d.tap(*below), "not under its own centre");
  EXPECT_TRUE(taps.empty());
}

TEST_F(DriverTest, FindsByNameAndByShownText) {
  auto panel = platform::Group::create();
  panel->setName("panel");
  d.platform().stage().insert(panel);
  auto shown = platform::Text::create("Play", 0, 0, "", 12);
  auto hiddenText = platform::Text::create("Play", 0, 40, "", 12);
  hiddenText->setVisible(false);
  // The hidden text goes in before the shown one with the same words, so a look-up that ignores
  // visibility meets it first. That is what tells findText() and findShownText() apart below.
  panel->insert(hiddenText);
  panel->insert(shown);
  panel->insert(platform::Text::create("Shop", 0, 80, "", 12));
  listening("btnPlay", 0, 0, panel.get());
  auto alert = d.platform().alerts().show("Quit?", "", {"No", "Yes"}, [](int) {});

  EXPECT_EQ(d.findByName("panel"), panel);
  EXPECT_NE(d.findByName("btnPlay"), nullptr);
  EXPECT_EQ(d.findByName("nothing"), nullptr);
  EXPECT_EQ(d.findShownText("Play"), shown);
  EXPECT_EQ(d.findText("Play"), hiddenText) << "findText looks at hidden texts as well";
  // The texts come in tree order, with the alert's after those of the stage, and the hidden "Play"
  // is left out.
  EXPECT_EQ(d.shownTexts(), (std::vector<std::string>{"Play", "Shop", "Quit?", "No", "Yes"}));
}

TEST_F(DriverTest, DragGoesThroughTimedPointsAndLiftsAtTheLast) {
  struct Seen {
    platform::TouchPhase phase;
    double x, t;
  };
  std::vector<Seen> seen;
  // Listening on the runtime and not on an object records the touch wherever it goes, so the drag
  // needs nothing under it.
  handles.push_back(d.platform().runtime().addTouchListener([&](platform::TouchEvent& e) {
    seen.push_back({e.phase, e.x, e.time});
    return true;
  }));
  const double start = d.now();
  // Slowly to 100, then a fling: 200 units in the last 50 ms.
  d.drag({{{0, 10}, 0}, {{100, 10}, 500}, {{300, 10}, 550}});
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front().phase, platform::TouchPhase::Began);
  EXPECT_EQ(seen.back().phase, platform::TouchPhase::Ended);
  EXPECT_EQ(seen.back().x, 300);
  EXPECT_NEAR(seen.back().t - start, 550, 1e-6);
  for (const Seen& s : seen) {
    if (s.phase != platform::TouchPhase::Moved) continue;
    const double t = s.t - start;
    // Straight lines between the points: 100 units in 500 ms is t / 5, then 200 units in 50 ms is
    // 4 per ms. At 250 ms x is 50, and at 525 ms it is 200.
    const double expected = t <= 500 ? t / 5 : 100 + (t - 500) * 4;
    EXPECT_NEAR(s.x, std::min(expected, 300.0), 1e-6) << "at " << t << " ms";
  }
  // The last moves before the lift are the fling's: more than 50 units per frame.
  const auto& a = seen[seen.size() - 3];
  // The last entry is the lift, so these two are the final moves, one frame apart. At 4 units per
  // ms a frame of 1000/60 ms covers about 67 units. The size check above keeps both indexes valid.
  const auto& b = seen[seen.size() - 2];
  EXPECT_GT(b.x - a.x, 50);
}

TEST_F(DriverTest, TellsWhetherTheBackKeysDownAndUpWereConsumed) {
  bool takeUp = false;
  // Takes the key's down phase each time but its up phase only once takeUp is set, so the two
  // answers can differ. back() returns the answer to the down, and backUpConsumed() gives the one
  // to the up of the latest back().
  auto key = d.platform().runtime().addKeyListener(
      [&](const platform::KeyEvent& e) { return e.phase == platform::KeyPhase::Down || takeUp; });
  EXPECT_TRUE(d.back());
  EXPECT_FALSE(d.backUpConsumed());
  takeUp = true;
  EXPECT_TRUE(d.back());
  EXPECT_TRUE(d.backUpConsumed());
}

}  // namespace
