// The slide show on the headless driver: layout, drags, release rules, slides and their events, and a slide
// show destroyed in the middle of a slide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/transitions.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/BasicScreenInputManager.hpp"
#include "vandrel/ui/BasicScreenLayoutManager.hpp"
#include "vandrel/ui/BasicScreenSlideManager.hpp"
#include "vandrel/ui/BasicScreenSlideShow.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/ScreenSlideShow.hpp"

namespace vandrel::ui {
namespace {

// The distance between neighbouring screens. Screen i rests at position (i - 1) * kStep, so screen
// 3 rests at 560 and the last of five at 1120.
constexpr double kStep = 280;

// One received slide event without its name and target, which the fixture's listener checks
// itself. The defaulted equality lets a test compare a whole history of events at once.
struct SlideRecord {
  SlidePhase phase;
  int currentIndex;
  int targetIndex;
  friend bool operator==(const SlideRecord&, const SlideRecord&) = default;
};

// googletest finds this by argument-dependent lookup, so a failed comparison prints the phase and
// "3->5" instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const SlideRecord& r) {
  return os << toString(r.phase) << " " << r.currentIndex << "->" << r.targetIndex;
}

// A carousel as the game builds it: horizontal, step 280, a 570 × 380 touch area, 250 ms slides, five cards,
// its origin at the centre of the content area.
class SlideShowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    layout_ = std::make_shared<BasicScreenLayoutManager>(Orientation::HORIZONTAL, kStep);
    input_ = std::make_shared<BasicScreenInputManager>(570, 380, Orientation::HORIZONTAL);
    slide_ = std::make_shared<BasicScreenSlideManager>(250);
    // The fixture keeps its own pointers to the three managers, so they outlive the slide show
    // unless a test resets them too.
    show_ = ScreenSlideShow::create(layout_, input_, slide_);
    show_->setX(240);
    show_->setY(160);
    driver_.platform().stage().insert(show_);
    for (int i = 1; i <= 5; ++i) {
      // The rectangle reaches equally far on both sides of its origin, so a card's centre on the
      // stage is its origin, and that is what cardScreenX reads.
      auto card = platform::Rect::create(-100, -75, 200, 150);
      cards_.push_back(card);
      show_->insertScreenAt(card, i);
    }
    // The listener compares the target with show_, so a test that drops show_ also cancels
    // events_.
    events_ = show_->addSlideListener([this](const SlideEvent& e) {
      EXPECT_EQ(e.name, "slide");
      EXPECT_EQ(e.target, show_);
      slides_.push_back({e.phase, e.currentIndex, e.targetIndex});
    });
  }
  void touch(const std::string& phase, double x, int id = 1) { driver_.touch(phase, x, 160, id); }
  // Screens count from 1 and cards_ from 0, hence the shift by one.
  [[nodiscard]] double cardScreenX(int index) const {
    return testsupport::HeadlessDriver::centreOf(*cards_[index - 1]).x;
  }

  testsupport::HeadlessDriver driver_;
  std::shared_ptr<BasicScreenLayoutManager> layout_;
  std::shared_ptr<BasicScreenInputManager> input_;
  std::shared_ptr<BasicScreenSlideManager> slide_;
  std::shared_ptr<ScreenSlideShow> show_;
  std::vector<std::shared_ptr<platform::Rect>> cards_;
  std::vector<SlideRecord> slides_;
  platform::Handle events_;
};

// The container moves against the position: at position 560 it lies at -560, so card 3, placed at
// 560 inside it, comes to the slide show's origin at 240.
TEST_F(SlideShowTest, LayoutPlacesScreensAtTheStepAndMovesThemByThePosition) {
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(cards_[i - 1]->x(), (i - 1) * kStep);
  EXPECT_EQ(show_->getMaxIndex(), 5);
  EXPECT_EQ(show_->getStep(), kStep);
  EXPECT_EQ(cardScreenX(1), 240);
  show_->setPosition(2 * kStep);
  EXPECT_EQ(cardScreenX(3), 240);
  EXPECT_EQ(show_->getSelectedScreenIndex(), 3);
  EXPECT_EQ(layout_->container()->x(), -2 * kStep);
  EXPECT_EQ(layout_->container()->y(), 0) << "the other coordinate stays";

  // The delta is added to the coordinate that follows from the position: 10 - 560 = -550 along the
  // axis, and 5 across it.
  layout_->setPositionDelta(10, 5);
  EXPECT_EQ(layout_->container()->x(), 10 - 2 * kStep);
  EXPECT_EQ(layout_->container()->y(), 5);
  // A second delta replaces the first one: the result is 4 - 560, not 14 - 560.
  layout_->setPositionDelta(4, 5);
  EXPECT_EQ(layout_->container()->x(), 4 - 2 * kStep);
  // Setting the position keeps the delta in force, so the container ends at 4 and not at 0.
  show_->setPosition(0);
  EXPECT_EQ(layout_->container()->x(), 4);

  // The touch rectangle sits above the screens, centred on the origin, invisible but hit-testable.
  ASSERT_EQ(show_->numChildren(), 2);
  // Half of 570 and half of 380 on either side of (240, 160): x from -45 to 525, y from -30 to
  // 350.
  const auto bounds = input_->touchRect()->contentBounds();
  EXPECT_EQ(*bounds, (platform::Bounds{240 - 285, 160 - 190, 240 + 285, 160 + 190}));
  EXPECT_FALSE(input_->touchRect()->isVisible());
  EXPECT_TRUE(input_->touchRect()->isHitTestable());
}

// Replacing or removing a screen changes which screen an index names, not the display tree. The
// old card and the replacement keep the container as their parent, so a caller who wants them gone
// has to take them out as well.
TEST_F(SlideShowTest, ReplacedAndRemovedScreensAreForgottenButStayInTheContainer) {
  auto replacement = platform::Rect::create(0, 0, 10, 10);
  show_->insertScreenAt(replacement, 5);
  EXPECT_EQ(layout_->screenAt(5), replacement);
  EXPECT_EQ(cards_[4]->parent(), layout_->container().get());
  show_->removeScreenFrom(5);
  EXPECT_EQ(show_->getMaxIndex(), 4);
  EXPECT_EQ(replacement->parent(), layout_->container().get());
  // The bound is fixed because getMaxIndex() changes while the screens are being removed.
  for (int i = 1; i <= 4; ++i) show_->removeScreenFrom(i);
  EXPECT_EQ(show_->getMaxIndex(), 0);
}

// The expected index is position / step rounded to the nearest whole number, plus 1. 139 / 280 is
// 0.496 and gives 1, 140 / 280 is exactly 0.5 and gives 2, and -141 / 280 lies just below -0.5 and
// gives 0. Results such as 6 or -1 name no screen here, so code that looks up a screen with them
// has to check the range first.
TEST_F(SlideShowTest, SelectedIndexIsTheNearestScreenAndIsNotClamped) {
  struct Case {
    double position;
    int index;
  };
  for (const Case& c : std::vector<Case>{
           {0, 1}, {139, 1}, {140, 2}, {419, 2}, {1120, 5}, {1400, 6}, {-141, 0}, {-300, 0}, {-421, -1}}) {
    show_->setPosition(c.position);
    EXPECT_EQ(show_->getSelectedScreenIndex(), c.index) << c.position;
  }
}

TEST_F(SlideShowTest, SetSelectedScreenIndexJumpsSilentlyOrSlidesWithEvents) {
  show_->setSelectedScreenIndex(3, false);
  EXPECT_EQ(show_->getPosition(), 2 * kStep);
  // Two frames pass so that an event sent later than the call would show up as well.
  driver_.runFrames(2);
  EXPECT_TRUE(slides_.empty());

  // The start is reported inside the call, before a frame runs, with the index at the current
  // position and the index aimed at.
  show_->setSelectedScreenIndex(5, true);
  EXPECT_EQ(slides_, (std::vector<SlideRecord>{{SlidePhase::Started, 3, 5}}));
  // 100 of the 250 ms have passed, so the position has to lie strictly between screens 3 and 5.
  driver_.runFor(100);
  EXPECT_GT(show_->getPosition(), 2 * kStep);
  EXPECT_LT(show_->getPosition(), 4 * kStep);
  EXPECT_TRUE(slide_->isSliding());
  // That makes 260 ms in all, just past the duration: the slide ends exactly on 1120 and its
  // transition has left the platform's list.
  driver_.runFor(160);
  EXPECT_EQ(show_->getPosition(), 4 * kStep);
  EXPECT_EQ(slides_.back(), (SlideRecord{SlidePhase::Finished, 5, 5}));
  EXPECT_FALSE(slide_->isSliding());
  EXPECT_EQ(driver_.platform().transitions().size(), 0u);
}

TEST_F(SlideShowTest, SlideLastsItsDurationAndEasesOut) {
  slide_->slideToScreen(2);
  std::vector<double> positions;
  const double start = driver_.now();
  // The 1000 ms limit ends the loop for a slide that does not finish, so the test fails instead of
  // hanging.
  while (slide_->isSliding() && driver_.now() - start < 1000) {
    driver_.tick();
    positions.push_back(show_->getPosition());
  }
  // The end is noticed on a frame, so the measured time may be off by up to one frame.
  EXPECT_NEAR(driver_.now() - start, 250, 1000.0 / 60);
  // Four or more positions keep size() / 2 - 1 from wrapping around in unsigned arithmetic. With
  // 15 positions the index below is 6, the seventh frame at about 117 ms, still within the first
  // half of the time.
  ASSERT_GE(positions.size(), 4u);
  EXPECT_EQ(positions.back(), kStep);
  // Ease-out: more than half the way in the first half of the time, and never backwards.
  EXPECT_GT(positions[positions.size() / 2 - 1], kStep / 2);
  for (std::size_t i = 1; i < positions.size(); ++i) EXPECT_GE(positions[i], positions[i - 1]);
}

// The speed at a release is the finger's over the last moments: a quick 30-unit drag from screen 2 flings to
// screen 3 when lifted at once, and settles back on screen 2 when the finger rested before lifting.
TEST_F(SlideShowTest, AFingerThatRestedBeforeTheReleaseHasNoSpeed) {
  struct Case {
    int restFrames;  // frames of 1000/60 ms between the last movement and the release
    int target;
  };
  const Case cases[] = {{0, 3}, {1, 3}, {2, 3}, {5, 2}, {12, 2}, {60, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.restFrames);
    // Records left from the case before could otherwise satisfy the checks on back().
    slides_.clear();
    show_->setPosition(kStep);
    touch("began", 240);
    for (int i = 1; i <= 3; ++i) {
      driver_.tick();
      touch("moved", 240 - 10 * i);
    }
    driver_.runFrames(c.restFrames);
    // The release comes at the x of the last movement, so it adds no distance of its own.
    touch("ended", 210);
    EXPECT_EQ(show_->getPosition(), kStep + 30);
    ASSERT_FALSE(slides_.empty());
    EXPECT_EQ(slides_.back().targetIndex, c.target);
    // 300 ms outlast the 250 ms slide, so the next case starts from rest.
    driver_.runFor(300);
    EXPECT_EQ(show_->getSelectedScreenIndex(), c.target);
  }
}

// Finger and position move in opposite directions: a finger delta of 3 takes 451 to 448. A slow
// release goes to the nearest screen: 448 / 280 is 1.6, so screen 3, and 392 / 280 is 1.4, so
// screen 2. A fast one goes on to the next screen in the direction of the movement, so 308 ends on
// screen 3 and 532 on screen 2. Beyond an end (below 0 or above 1120) the end screen is taken.
TEST_F(SlideShowTest, ReleaseRules) {
  struct Case {
    std::string name;
    double startPosition;
    double fingerDelta;  // one movement of the finger along x before the release
    bool sameFrame;      // the movement comes in the frame the touch began (no time between them)
    // A move that starts beyond an end counts half, so a finger delta of 10 takes 1200 to 1195. A
    // move that starts inside counts fully even if it crosses the end, so -10 takes 1115 to 1125.
    double positionAtRelease;
    int target;
  };
  // One frame is 1000/60 ms: a movement of 3 is 180 units/s, one of 10 is 600 units/s.
  const std::vector<Case> cases = {
      {"slow, 0.6 past screen 2", 451, 3, false, 448, 3},
      {"slow, 0.4 past screen 2", 395, 3, false, 392, 2},
      {"fast towards lower x, 0.1 past screen 2", 298, -10, false, 308, 3},
      {"fast towards higher x, 0.9 past screen 2", 542, 10, false, 532, 2},
      {"fast onto a screen stays there", 550, -10, false, 560, 3},
      {"no movement, 0.4 past screen 2", 392, 0, false, 392, 2},
      {"no time between the events: a fling in the movement's direction", 326, -10, true, 336, 3},
      {"beyond the last screen, whatever the velocity", 1200, 10, false, 1195, 5},
      {"before the first screen, whatever the velocity", -50, -10, false, -45, 1},
      {"crossing the end at full speed, then beyond it", 1115, -10, false, 1125, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slides_.clear();
    show_->setPosition(c.startPosition);
    touch("began", 240);
    // Without this frame the touch and its movement carry the same time, and no speed can be
    // worked out from them. Position 336 is nearest to screen 2, yet the target is 3, so the
    // direction decides.
    if (!c.sameFrame) driver_.tick();
    if (c.fingerDelta != 0) touch("moved", 240 + c.fingerDelta);
    touch("ended", 240 + c.fingerDelta);
    EXPECT_EQ(show_->getPosition(), c.positionAtRelease);
    // This holds for a release exactly on a screen too: at 560 a slide of no length still reports
    // its start and its finish.
    ASSERT_FALSE(slides_.empty());
    EXPECT_EQ(slides_.back().phase, SlidePhase::Started);
    EXPECT_EQ(slides_.back().targetIndex, c.target);
    driver_.runFor(300);
    EXPECT_EQ(show_->getPosition(), (c.target - 1) * kStep);
    EXPECT_EQ(slides_.back(), (SlideRecord{SlidePhase::Finished, c.target, c.target}));
  }
}

// Whether a move counts fully or half depends on the position before it. The first 40 units start
// at 0 and count fully; the next 40 start beyond the end and give 20.
TEST_F(SlideShowTest, DraggingPastAnEndMovesAtHalfSpeedAfterTheCrossingMove) {
  touch("began", 240);
  driver_.tick();
  touch("moved", 280);  // from position 0: the crossing move at full speed
  EXPECT_EQ(show_->getPosition(), -40);
  driver_.tick();
  touch("moved", 320);
  EXPECT_EQ(show_->getPosition(), -60);
  driver_.tick();
  touch("moved", 240);  // back: still beyond, still half
  EXPECT_EQ(show_->getPosition(), -20);
  // This move starts beyond the end and finishes inside, and still counts half over its whole
  // length: 80 units give 40, from -20 to 20.
  touch("moved", 160);
  EXPECT_EQ(show_->getPosition(), 20);
  EXPECT_EQ(cardScreenX(1), 220);
  touch("ended", 160);
}

TEST_F(SlideShowTest, ATouchDuringASlideCancelsItWhereItIs) {
  slide_->slideToScreen(4);
  driver_.runFor(100);
  const double where = show_->getPosition();
  touch("began", 300);
  // The cancellation carries the index nearest to where the slide stopped, together with the
  // target it gave up.
  EXPECT_EQ(slides_.back(), (SlideRecord{SlidePhase::Canceled, show_->getSelectedScreenIndex(), 4}));
  EXPECT_FALSE(slide_->isSliding());
  // 20 frames are about 333 ms, longer than a whole slide, so a transition left running would have
  // moved the position by now.
  driver_.runFrames(20);
  EXPECT_EQ(show_->getPosition(), where);
  EXPECT_EQ(driver_.platform().transitions().size(), 0u);
  touch("ended", 300);
}

// The three events are a start towards 4, a start towards 2 and a finish on 2. The replaced slide
// gets no cancellation.
TEST_F(SlideShowTest, ANewSlideReplacesTheRunningOneSilently) {
  slide_->slideToScreen(4);
  driver_.runFor(50);
  slide_->slideToScreen(2);
  EXPECT_EQ(slides_.size(), 2u);
  EXPECT_EQ(slides_[1].phase, SlidePhase::Started);
  driver_.runFor(300);
  EXPECT_EQ(show_->getPosition(), kStep);
  EXPECT_EQ(slides_.back(), (SlideRecord{SlidePhase::Finished, 2, 2}));
  EXPECT_EQ(slides_.size(), 3u);
  show_->stopSliding();
  EXPECT_EQ(slides_.size(), 3u) << "stopping without a slide reports nothing";
}

TEST_F(SlideShowTest, TouchCallbackGetsTheTrackedTouchAfterTheManagersOwnStep) {
  std::vector<std::string> seen;
  input_->setTouchEventCallback([&](const TouchEvent& e) {
    seen.push_back(std::string(platform::nameOf(e.phase)) + " " + std::to_string(e.id) + " " +
                   std::to_string(int(show_->getPosition())));
    if (e.phase == platform::TouchPhase::Began) {
      EXPECT_FALSE(slide_->isSliding());
      EXPECT_EQ(driver_.platform().runtime().focus(), input_->touchRect());
    }
    if (e.phase == platform::TouchPhase::Ended) {
      EXPECT_TRUE(slide_->isSliding()) << "the release has already started its slide";
    }
  });
  input_->setTouchEventCallback(nullptr);  // ignored: the callback stays
  // No frame runs between this call and the touch, so the callback still sees position 0.
  slide_->slideToScreen(2);
  touch("began", 300, 1);
  driver_.tick();
  // Finger 2 comes down while finger 1 is tracked. None of its events reach the callback, and its
  // move from 100 to 120 leaves the position at 10.
  touch("began", 100, 2);
  touch("moved", 290, 1);
  touch("moved", 120, 2);
  touch("ended", 120, 2);
  touch("ended", 290, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"began 1 0", "moved 1 10", "ended 1 10"}));
  EXPECT_EQ(driver_.platform().runtime().focus(), nullptr);
}

TEST_F(SlideShowTest, NeverConsumesATouch) {
  auto below = platform::Rect::create(0, 0, 480, 320);
  int touches = 0;
  auto h = below->addTouchListener([&](const platform::TouchEvent&) {
    ++touches;
    return true;
  });
  // Index 0 puts the rectangle beneath the slide show, so the touch gets to it after passing the
  // slide show's touch rectangle.
  driver_.platform().stage().insert(0, below);
  touch("began", 240);
  EXPECT_EQ(touches, 1);
  touch("ended", 240);
}

// A "next" button pressed mid-slide switches screens: the slide show is removed and dropped inside the
// button's handler while its slide runs. The slide and its per-frame copying stop with it.
TEST_F(SlideShowTest, DestroyedMidSlideStopsItsSlideAndCopying) {
  auto next = Button::create(platform::Rect::create(400, 10, 60, 40));
  driver_.platform().stage().insert(next);
  platform::Handle nextHandle = next->addButtonListener([&](const ButtonEvent& e) {
    if (e.phase != ButtonPhase::Selected) return;
    // Both owning references have to go, the stage's through removeSelf and the fixture's through
    // reset, before the slide show can be destroyed.
    show_->removeSelf();
    show_.reset();
    events_.cancel();
  });
  std::weak_ptr<ScreenSlideShow> weakShow = show_;
  std::weak_ptr<BasicScreenLayoutManager> weakLayout = layout_;
  // With the fixture's manager pointers gone, the managers live and die with the slide show, which
  // is what weakLayout observes.
  layout_.reset();
  input_.reset();
  slide_.reset();

  // The pointer from lock() is a temporary that ends with this statement, so it does not keep the
  // slide show alive.
  weakShow.lock()->slideToScreen(4);
  driver_.runFor(50);
  driver_.touch("began", 430, 30);
  driver_.touch("ended", 430, 30);
  EXPECT_TRUE(weakShow.expired());
  EXPECT_TRUE(weakLayout.expired());
  EXPECT_EQ(driver_.platform().transitions().size(), 0u);
  EXPECT_EQ(driver_.platform().runtime().frameListenerCount(), 0u);
  // This is longer than the rest of the slide, so a leftover callback would get its chance to run
  // on destroyed objects.
  driver_.runFor(400);
}

// The reverse ownership of the test above: the fixture still holds the managers when the slide
// show goes, so they have to stop although nothing destroys them.
TEST_F(SlideShowTest, ManagersKeptByTheirOwnerStopWithTheSlideShow) {
  slide_->slideToScreen(3);
  driver_.runFor(50);
  const double where = layout_->getPosition();
  show_->removeSelf();
  events_.cancel();
  show_.reset();
  EXPECT_FALSE(slide_->isSliding());
  driver_.runFor(400);
  EXPECT_EQ(layout_->getPosition(), where) << "no copying into a slide show that is gone";
  EXPECT_EQ(driver_.platform().transitions().size(), 0u);
  slide_->slideToScreen(2);  // without a controller: nothing
  EXPECT_FALSE(slide_->isSliding());
}

// Unlike a touch during a slide, destroy() sends no cancellation; the single record is the start.
TEST_F(SlideShowTest, DestroyStopsTheSlideWithoutReport) {
  slide_->slideToScreen(3);
  driver_.runFor(50);
  show_->destroy();
  EXPECT_FALSE(slide_->isSliding());
  EXPECT_EQ(slides_.size(), 1u);
}

// The step is the width for a horizontal slide show and the height for a vertical one.
TEST(BasicScreenSlideShowTest, BuildsFromTheBasicManagersAndRedispatchesWithItselfAsTarget) {
  testsupport::HeadlessDriver driver;
  auto horizontal = BasicScreenSlideShow::create(400, 300, Orientation::HORIZONTAL);
  EXPECT_EQ(horizontal->getStep(), 400);
  auto vertical = BasicScreenSlideShow::create(400, 300, Orientation::VERTICAL);
  EXPECT_EQ(vertical->getStep(), 300);
  auto slideManager = std::dynamic_pointer_cast<BasicScreenSlideManager>(vertical->slideShow()->slideManager());
  ASSERT_TRUE(slideManager);
  EXPECT_EQ(slideManager->getDuration(), 800);

  vertical->setX(240);
  vertical->setY(160);
  driver.platform().stage().insert(vertical);
  std::vector<std::shared_ptr<platform::Rect>> screens;
  for (int i = 1; i <= 3; ++i) {
    screens.push_back(platform::Rect::create(-50, -50, 100, 100));
    vertical->insertScreenAt(screens.back(), i);
    EXPECT_EQ(screens.back()->y(), (i - 1) * 300);
    EXPECT_EQ(screens.back()->x(), 0);
  }
  std::vector<SlidePhase> phases;
  // Events of the inner slide show arrive with the wrapper as target, so a listener can compare it
  // with the object it registered on.
  auto h = vertical->addSlideListener([&](const SlideEvent& e) {
    EXPECT_EQ(e.target, vertical);
    phases.push_back(e.phase);
  });
  // A vertical drag upwards by 200 at 600 units/s: a fling towards lower y, to screen 2.
  driver.touch("began", 240, 200);
  for (int i = 1; i <= 20; ++i) {
    driver.tick();
    driver.touch("moved", 240, 200 - 10 * i);
  }
  // Twenty moves of 10 take the position from 0 to 200 and the first screen's centre from y 160 to
  // -40.
  EXPECT_EQ(vertical->getPosition(), 200);
  EXPECT_EQ(testsupport::HeadlessDriver::centreOf(*screens[0]).y, -40);
  driver.touch("ended", 240, 0);
  // 900 ms outlast the default duration of 800 ms checked above.
  driver.runFor(900);
  EXPECT_EQ(vertical->getPosition(), 300);
  EXPECT_EQ(vertical->getSelectedScreenIndex(), 2);
  EXPECT_EQ(phases, (std::vector<SlidePhase>{SlidePhase::Started, SlidePhase::Finished}));
  vertical->setSelectedScreenIndex(3, false);
  EXPECT_EQ(vertical->getPosition(), 600);
}

}  // namespace
}  // namespace vandrel::ui
