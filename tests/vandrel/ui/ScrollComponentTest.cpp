// The scroll component and its scrollbars on the headless driver: definition errors, layers, mask, touches,
// scrollbar geometry and fading, stage focus and destruction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/transitions.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/IOSScrollbar.hpp"
#include "vandrel/ui/ScrollComponent.hpp"

namespace vandrel::ui {
namespace {

// One frame of the driver in milliseconds, about 16.7.
constexpr double kFrame = 1000.0 / 60;

// Items centred on their origins, as a strip lays them out: the group's bounds start left of its origin.
std::shared_ptr<platform::Group> strip(int items, double pitch = 160, double width = 150, double height = 250) {
  auto g = platform::Group::create();
  for (int i = 0; i < items; ++i)
    g->insert(platform::Rect::create(i * pitch - width / 2, -height / 2, width, height));
  return g;
}

// The content is checked before the bounds, so the empty definition reports the content. create()
// validates on its own, and validate() can also be called directly. The remaining fields are
// optional: content and contentBounds are enough to pass.
TEST(ScrollComponentDefTest, ValidateNamesTheMissingField) {
  testsupport::HeadlessDriver driver;
  ScrollComponentDef def;
  try {
    ScrollComponent::create(def);
    // FAIL() returns from the test, so a call that does not throw ends it here.
    FAIL();
  } catch (const platform::ContractError& e) {
    EXPECT_STREQ(e.what(), "ScrollComponentDef: content required!");
  }
  def.content = platform::Group::create();
  try {
    def.validate();
    FAIL();
  } catch (const platform::ContractError& e) {
    EXPECT_STREQ(e.what(), "ScrollComponentDef: contentBounds required!");
  }
  def.contentBounds = Rect{0, 0, 10, 10};
  EXPECT_NO_THROW(def.validate());
  EXPECT_TRUE(def.horizontal);
  EXPECT_TRUE(def.vertical);
  EXPECT_FALSE(def.useIOSScrollbars);
}

class ScrollComponentTest : public ::testing::Test {
 protected:
  // The pet shop's strip: window (−235, −95, 470 × 250), touch area (−285, −190, 570 × 380), horizontal only,
  // the component's origin at the centre of the content area.
  std::shared_ptr<ScrollComponent> makeStrip(int items = 6, bool scrollbars = true) {
    content_ = strip(items);
    ScrollComponentDef def;
    def.content = content_;
    def.contentBounds = Rect{-235, -95, 470, 250};
    def.interactiveRect = Rect{-285, -190, 570, 380};
    def.vertical = false;
    def.useIOSScrollbars = scrollbars;
    auto c = ScrollComponent::create(def);
    c->setX(240);
    c->setY(160);
    driver_.platform().stage().insert(c);
    return c;
  }
  platform::Runtime& runtime() { return driver_.platform().runtime(); }

  testsupport::HeadlessDriver driver_;
  std::shared_ptr<platform::Group> content_;
};

// The order of the children is the drawing order: content at the bottom, scrollbars above it, the
// input rectangle on top so that it meets touches first. With vertical scrolling off there is no
// vertical bar.
TEST_F(ScrollComponentTest, LayersAndTheContentsStart) {
  auto c = makeStrip();
  ASSERT_EQ(c->numChildren(), 3);
  EXPECT_EQ(c->child(0), content_);
  EXPECT_EQ(c->child(1), c->scrollbars());
  EXPECT_EQ(c->child(2), c->inputRect());
  EXPECT_FALSE(c->inputRect()->isVisible());
  EXPECT_TRUE(c->inputRect()->isHitTestable());
  EXPECT_EQ(*c->inputRect()->contentBounds(), (platform::Bounds{240 - 285, 160 - 190, 240 + 285, 160 + 190}));
  // Anchored by its top-left corner at the window's corner: the first item's left edge on the window's.
  EXPECT_EQ(content_->x(), -235);
  EXPECT_EQ(content_->y(), -95);
  // The strip's own bounds start 75 left of its origin, yet x() is -235 and the left edge lies at
  // 240 - 235 = 5. So x() and y() here give the top-left corner of the content, not the origin the
  // items were placed around.
  EXPECT_EQ(content_->contentBounds()->xMin, 240 - 235);
  EXPECT_EQ(content_->contentBounds()->yMin, 160 - 95);
  EXPECT_EQ(c->scrollbars()->verticalBar(), nullptr);
  ASSERT_NE(c->scrollbars()->horizontalBar(), nullptr);
}

TEST_F(ScrollComponentTest, DragAndFlingMoveTheStripAndItBouncesBackPastItsEnds) {
  auto c = makeStrip();
  driver_.swipe({400, 160}, {300, 160}, 200);  // 100 units left over 200 ms: a fling of about 500 units/s
  // Already further than the finger's 100 units: the fling has begun to add to the drag.
  EXPECT_LT(content_->x(), -235 - 100);
  driver_.runFor(1000);
  const double rest = content_->x();
  // The fling has carried the strip more than 50 units past the point where the finger left it,
  // and it has come to rest within the 1000 ms.
  EXPECT_LT(rest, -235 - 150);
  EXPECT_EQ(c->positionController()->isGliding(), false);

  // Pulled right past its start: half speed after the crossing, then back to the window's left edge.
  c->positionController()->scrollToStopPoint(0, false);  // no stop points: nothing
  EXPECT_EQ(content_->x(), rest);
  content_->setX(-235);
  driver_.tick();
  driver_.touch("began", 200, 160);
  driver_.tick();
  // From the start position 20 units count fully: -235 becomes -215, which is past the start.
  driver_.touch("moved", 220, 160);
  EXPECT_EQ(content_->x(), -215);
  // This move begins past the start, so its 40 units count as 20: -215 becomes -195.
  driver_.touch("moved", 260, 160);
  EXPECT_EQ(content_->x(), -195);
  driver_.runFrames(2);
  driver_.touch("ended", 260, 160);
  driver_.runFor(1100);
  EXPECT_EQ(content_->x(), -235);
}

// Without an interactive rectangle no input layer is built, and scrollbars are off by default, so
// the content is the one child. The touch calls on the component have to stay harmless in that
// state.
TEST_F(ScrollComponentTest, WithoutAnInteractiveRectItTakesNoTouches) {
  content_ = strip(6);
  ScrollComponentDef def;
  def.content = content_;
  def.contentBounds = Rect{10, 20, 470, 250};
  auto c = ScrollComponent::create(def);
  driver_.platform().stage().insert(c);
  EXPECT_EQ(c->numChildren(), 1);
  EXPECT_EQ(content_->x(), 10);
  EXPECT_EQ(content_->y(), 20);
  std::vector<std::string> seen;
  c->registerTouchEventCallback([&](const TouchEvent& e) { seen.emplace_back(platform::nameOf(e.phase)); });
  c->cancelScrolling();
  driver_.swipe({300, 100}, {100, 100}, 200);
  EXPECT_EQ(content_->x(), 10);
  EXPECT_TRUE(seen.empty());
  c->destroy();
  // 400 is far past the start, where a working position controller would pull the content back, as
  // the bounce tests show.
  content_->setX(400);
  driver_.runFor(1200);
  EXPECT_EQ(content_->x(), 400) << "destroy stopped the position controller";
}

// A mask given without a position gets (0, 0), and create() writes it back into the caller's
// definition, so a definition used again already carries it.
TEST_F(ScrollComponentTest, MaskClipsAtItsPosition) {
  content_ = strip(6);
  ScrollComponentDef def;
  def.content = content_;
  def.contentBounds = Rect{0, 0, 470, 250};
  def.mask = Mask(platform::Size{470, 250}, 470, 250);
  auto c = ScrollComponent::create(def);
  ASSERT_TRUE(def.maskPosition);
  EXPECT_EQ(*def.maskPosition, (Point2D{0, 0}));
  EXPECT_EQ(c->mask(), (platform::Size{470, 250}));
  EXPECT_EQ(*c->maskRect(), (platform::Bounds{0, 0, 470, 250}));

  ScrollComponentDef shifted;
  shifted.content = strip(2);
  shifted.contentBounds = Rect{0, 0, 470, 250};
  shifted.mask = Mask(platform::Size{100, 50}, 100, 50);
  shifted.maskPosition = Point2D{-235, -95};
  auto s = ScrollComponent::create(shifted);
  // The mask's size is laid off from its position: -235 + 100 = -135 and -95 + 50 = -45. The
  // content's bounds play no part in it.
  EXPECT_EQ(*s->maskRect(), (platform::Bounds{-235, -95, -135, -45}));
}

TEST_F(ScrollComponentTest, StopPointsAndCallbacksAreForwarded) {
  auto c = makeStrip();
  std::vector<double> stops;
  c->registerStopPointSelectedCallback([&](double p) { stops.push_back(p); });
  int finished = 0;
  c->registerContentMoveFinishedCallback([&] { ++finished; });
  // The points are content positions, one pitch of 160 apart, and fall as the strip moves left.
  c->setScrollStopPoints(std::vector<double>{-235, -395, -555});
  // Without animation the jump happens inside the call, and the callback has reported the point
  // before the call returns.
  c->scrollToStopPoint(-395, false);
  EXPECT_EQ(content_->x(), -395);
  EXPECT_EQ(stops, (std::vector<double>{-395}));
  c->scrollByVelocity(0, 0);
  EXPECT_TRUE(c->positionController()->isSnapping()) << "resting on a stop point: steered to it";
  // No frame has run since the snap began, so this jump replaces it, and it adds nothing to the
  // count of finished motions.
  c->scrollToStopPoint(-555, false);
  c->scrollByVelocity(0, 0);
  // The end of the motion is found while frames run, not inside scrollByVelocity.
  driver_.runFrames(2);
  EXPECT_EQ(finished, 1)
      << "on the last point nothing is found: the motion runs out, the bars hide, the owner hears";
}

TEST_F(ScrollComponentTest, ScrollbarsAreTransparentUntilATouchAndFadeOutWhenTheMotionEnds) {
  auto c = makeStrip();
  auto bar = c->scrollbars()->horizontalBar();
  // The bar is centred along the window, 470 / 2 = 235, and lies 7 inside its lower edge.
  EXPECT_EQ(bar->x(), 235);
  EXPECT_EQ(bar->y(), 250 - 7);
  driver_.tick();
  EXPECT_EQ(bar->knobContainer()->alpha(), 0);
  driver_.touch("began", 300, 160);
  // The fade-in is complete after 200 ms; the extra frame allows for its start.
  driver_.runFor(200 + kFrame);
  EXPECT_EQ(bar->knobContainer()->alpha(), 1);
  driver_.touch("moved", 250, 160);
  driver_.tick();
  driver_.touch("moved", 200, 160);
  driver_.tick();
  driver_.touch("ended", 200, 160);
  EXPECT_EQ(bar->knobContainer()->alpha(), 1) << "shown while the content moves";
  // The wait is for the end of the glide because the fade-out begins there and not at the release
  // of the finger.
  ASSERT_TRUE(driver_.runUntil([&] { return !c->positionController()->isGliding(); }, 180));
  // 200 ms after the glide the bar is partly faded, and after 420 ms it is gone. The two checks
  // bracket the fade without fixing its exact length.
  driver_.runFor(200);
  EXPECT_GT(bar->knobContainer()->alpha(), 0);
  EXPECT_LT(bar->knobContainer()->alpha(), 1);
  driver_.runFor(220);
  EXPECT_EQ(bar->knobContainer()->alpha(), 0);
}

// With both bars present, each gets 12 at its bottom and right ends instead of 5, which keeps the
// knobs out of the corner where the bars would meet. A strip with a single bar keeps 5.
TEST_F(ScrollComponentTest, BothAxesGetEndInsetsOfTwelve) {
  ScrollComponentDef both;
  both.content = strip(6);
  both.contentBounds = Rect{0, 0, 400, 200};
  both.useIOSScrollbars = true;
  auto c = ScrollComponent::create(both);
  auto v = c->scrollbars()->verticalBar();
  auto h = c->scrollbars()->horizontalBar();
  ASSERT_TRUE(v && h);
  // Each bar lies 7 inside its edge and half-way along the other axis: 400 - 7 = 393 and 200 / 2 =
  // 100 for the vertical one, 400 / 2 = 200 and 200 - 7 = 193 for the horizontal one.
  EXPECT_EQ(v->x(), 393);
  EXPECT_EQ(v->y(), 100);
  EXPECT_EQ(h->x(), 200);
  EXPECT_EQ(h->y(), 193);
  for (const auto& bar : {v, h}) {
    EXPECT_EQ(bar->settings().paddingBottom, 12);
    EXPECT_EQ(bar->settings().paddingRight, 12);
    EXPECT_EQ(bar->settings().paddingTop, 5);
    EXPECT_EQ(bar->settings().paddingLeft, 5);
  }
  auto one = makeStrip();
  EXPECT_EQ(one->scrollbars()->horizontalBar()->settings().paddingRight, 5);
}

// The ratio is the knob's travel over the content's: (400 - 250) / (1000 - 400) = 0.25. Position 0
// gives offset -75, held at -70; -300 gives -75 + 75 = 0; -600 gives 75, held at 70. Past an end
// the knob shrinks by the overshoot, 250 - 40 = 210, down to 6 at the least. Its outer edge stays
// put: past the start its top remains at -125, past the end its bottom remains at 125, so the top
// is 125 - 210 = -85, or 125 - 6 = 119.
TEST_F(ScrollComponentTest, ScrollbarKnobGeometry) {
  auto bar = IOSScrollbar::create(Orientation::VERTICAL);
  struct Case {
    double position;
    double offset;  // the knob container's y
    double length;  // the knob's length along the axis
    double start;   // the knob's top, relative to the container
  };
  // Content 1000 in a view of 400: knob 250, ratio 0.25, half travel 75, offsets −70 … 70.
  const std::vector<Case> cases = {
      {0, -70, 250, -125}, {-300, 0, 250, -125}, {-600, 70, 250, -125}, {40, -70, 210, -125},
      {300, -70, 6, -125}, {-640, 70, 210, -85}, {-1000, 70, 6, 119},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    bar->update(1000, 400, c.position);
    // These five depend on the lengths alone, so they have to come out the same for every
    // position.
    EXPECT_EQ(bar->knobLength(), 250);
    EXPECT_EQ(bar->ratio(), 0.25);
    EXPECT_EQ(bar->halfTravel(), 75);
    EXPECT_EQ(bar->lowestOffset(), -70);
    EXPECT_EQ(bar->highestOffset(), 70);
    EXPECT_EQ(bar->knobContainer()->y(), c.offset);
    ASSERT_TRUE(bar->knob());
    EXPECT_EQ(bar->knob()->height(), c.length);
    EXPECT_EQ(bar->knob()->width(), 6);
    // The knob's y is its centre, so half its height is taken off to get the top.
    EXPECT_EQ(bar->knob()->y() - bar->knob()->height() / 2, c.start);
    EXPECT_EQ(bar->knob()->x() - 3, -3) << "centred across the axis";
  }
  EXPECT_EQ(bar->knob()->cornerRadius(), 2);
  EXPECT_EQ(bar->knob()->fillColor(), (platform::Color{0, 0, 0, 120 / 255.0f}));
}

// A content shorter than the view has nothing to scroll, so the ratio is 0 and the position cannot
// shift the knob.
TEST_F(ScrollComponentTest, ShortContentGetsAStillKnobOfTheViewsLength) {
  auto bar = IOSScrollbar::create(Orientation::HORIZONTAL);
  bar->update(150, 400, 0);
  EXPECT_EQ(bar->knobLength(), 400);
  EXPECT_EQ(bar->ratio(), 0);
  EXPECT_EQ(bar->knob()->width(), 400);
  // A content of length 0 is accepted and gives the same full-length knob.
  bar->update(0, 400, 0);
  EXPECT_EQ(bar->knobLength(), 400);
}

// Whatever the content's length, the knob lies within the view (-200 … 200 about the bar's position).
TEST_F(ScrollComponentTest, TheKnobStaysWithinTheView) {
  auto bar = IOSScrollbar::create(Orientation::HORIZONTAL);
  for (const double content : {150.0, 200.0, 201.0, 300.0, 399.0, 400.0, 420.0, 1000.0}) {
    for (const double position : {0.0, -(content - 400) / 2, 400 - content}) {
      bar->update(content, 400, position);
      // The container's offset and the knob's place in it add up to the knob's centre; half the
      // length off gives its left end.
      const double start = bar->knobContainer()->x() + bar->knob()->x() - bar->knob()->width() / 2;
      EXPECT_GE(start, -200) << content << " at " << position;
      EXPECT_LE(start + bar->knob()->width(), 200) << content << " at " << position;
    }
  }
}

// The bar is brought up to date on frames, and a knob is built anew when the content has moved.
// Ten idle frames leave the count and even the knob object the same; one movement adds exactly one
// rebuild.
TEST_F(ScrollComponentTest, AnUnchangedContentLeavesTheKnobAlone) {
  auto c = makeStrip();
  auto bar = c->scrollbars()->horizontalBar();
  driver_.tick();
  const int built = bar->rebuilds();
  const auto knob = bar->knob();
  driver_.runFrames(10);
  EXPECT_EQ(bar->rebuilds(), built);
  EXPECT_EQ(bar->knob(), knob);
  content_->setX(content_->x() - 20);
  driver_.tick();
  EXPECT_EQ(bar->rebuilds(), built + 1);
}

// The setting takes effect at once in both directions, with no fade: the alpha is 1 straight after
// it is turned on and 0 straight after it is turned off. In between, hide() has no effect even
// after 500 ms.
TEST_F(ScrollComponentTest, AlwaysVisibleBarsNeverFade) {
  auto bar = IOSScrollbar::create(Orientation::HORIZONTAL);
  IOSScrollbarSettings settings;
  settings.alwaysVisible = true;
  bar->setSettings(settings);
  EXPECT_EQ(bar->knobContainer()->alpha(), 1);
  bar->hide();
  driver_.runFor(500);
  EXPECT_EQ(bar->knobContainer()->alpha(), 1);
  settings.alwaysVisible = false;
  bar->setSettings(settings);
  EXPECT_EQ(bar->knobContainer()->alpha(), 0);
}

// The strip's touch area lies over the screen's buttons and lets their touches pass; a button that takes the
// stage focus ends the strip's tracking with "cancelled", so the next touch on the strip is tracked again.
TEST_F(ScrollComponentTest, AButtonBelowTakesTheFocusAndTheStripIsCancelled) {
  auto back = Button::create(platform::Rect::create(400, 10, 60, 40));
  driver_.platform().stage().insert(back);
  // The strip is inserted after the button and so lies above it. Its touch area reaches from x -45
  // to 525 and y -30 to 350 and covers the tap at (430, 30).
  auto c = makeStrip();
  std::vector<std::string> phases;
  c->registerTouchEventCallback([&](const TouchEvent& e) { phases.emplace_back(platform::nameOf(e.phase)); });
  int selected = 0;
  auto h = back->addButtonListener([&](const ButtonEvent& e) {
    if (e.phase == ButtonPhase::Selected) ++selected;
  });
  driver_.tap(430, 30);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(phases, (std::vector<std::string>{"began", "cancelled"}));
  EXPECT_FALSE(c->inputController()->isTracking());
  phases.clear();
  driver_.tap(240, 160);
  EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"})) << "the next tap on the strip is its own";
}

// An item's "select" that closes the strip from inside the touch callback.
TEST_F(ScrollComponentTest, ATouchCallbackThatDestroysTheComponentIsSafe) {
  auto c = makeStrip();
  std::weak_ptr<ScrollComponent> weak = c;
  int ended = 0;
  // The callback captures c by reference, so resetting it here gives up the test's own pointer.
  c->registerTouchEventCallback([&](const TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Ended) return;
    ++ended;
    // Motion and input stop first, then the stage's reference goes, then the test's. After the
    // reset c is null, so nothing in the callback may use it from there on.
    c->destroy();
    c->removeSelf();
    c.reset();
  });
  driver_.swipe({300, 160}, {200, 160}, 100);
  EXPECT_EQ(ended, 1);
  // It has expired once the swipe returns, so nothing in the touch dispatch holds on to the
  // component.
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(runtime().focus(), nullptr);
  // The swipe is fast enough for a fling. 1500 ms give a leftover glide, bounce or scrollbar fade
  // time to show itself in the counts below.
  driver_.runFor(1500);
  EXPECT_EQ(driver_.platform().transitions().size(), 0u);
  EXPECT_EQ(runtime().frameListenerCount(), 0u);
}

TEST_F(ScrollComponentTest, DestroyMidBounceCancelsTheMotion) {
  auto c = makeStrip();
  content_->setX(-100);  // past the start
  // Nobody touches the strip: the controller notices by itself that the content lies 135 past its
  // start, and within 300 ms it is on its way back.
  driver_.runFor(300);
  ASSERT_TRUE(c->positionController()->isAnimating());
  c->destroy();
  // Read after destroy(), so the check is that the content stays where it was left, not that it
  // completes the bounce.
  const double where = content_->x();
  EXPECT_EQ(driver_.platform().transitions().size(), 0u);
  driver_.runFor(1000);
  EXPECT_EQ(content_->x(), where);
}

}  // namespace
}  // namespace vandrel::ui
