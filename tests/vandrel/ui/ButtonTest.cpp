// Buttons, text buttons and switch groups on the headless driver: phases, views, focus and re-entrancy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/SwitchButtonGroup.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace vandrel::ui {
namespace {

using platform::Rect;

// Records the phases (and the positions) of the "button" events of one button.
struct Recorder {
  // phases and events grow in step, one entry each per event. The text form keeps expected
  // sequences readable; the copied event keeps the position, target and time.
  std::vector<std::string> phases;
  std::vector<ButtonEvent> events;
  // Held next to the vectors that the listener fills. A further follow(), as when a test calls
  // makeButton() in a loop, overwrites it.
  platform::Handle handle;

  // The listener captures a raw this, so a Recorder must stay at its address while the button can
  // still dispatch to it. Copying or moving one after follow() would leave the events going to the
  // old object.
  void follow(IButton& button) {
    handle = button.addButtonListener([this](const ButtonEvent& e) {
      phases.emplace_back(toString(e.phase));
      events.push_back(e);
    });
  }
  // Hands out the phases since the previous call and empties both vectors, so consecutive checks
  // in a test don't add up. A test that needs positions has to read events before calling this.
  std::vector<std::string> take() {
    auto p = phases;
    phases.clear();
    events.clear();
    return p;
  }
};

using Phases = std::vector<std::string>;

class ButtonTest : public ::testing::Test {
 protected:
  // A button of 100 × 50 with its top-left corner at (100, 100): content bounds (100, 100) - (200, 150).
  std::shared_ptr<Button> makeButton(bool withHitArea = false) {
    // The views are kept so that overShown() and defaultShown() can look at them later. Each call
    // replaces them, so those two checks judge the button made last.
    defaultView_ = Rect::create(0, 0, 100, 50);
    overView_ = Rect::create(0, 0, 100, 50);
    // In the button's own coordinates. On the stage it reaches from (80, 80) to (220, 170), which
    // is 20 units beyond the views on each side.
    auto hit = withHitArea ? Rect::create(-20, -20, 140, 90) : nullptr;
    auto button = Button::create(defaultView_, overView_, hit);
    button->setX(100);
    button->setY(100);
    stage().insert(button);
    // The recorder listens before the test sends its first touch, so a recorded press starts with
    // "began".
    recorder_.follow(*button);
    return button;
  }
  platform::Stage& stage() { return driver_.platform().stage(); }
  platform::Runtime& runtime() { return driver_.platform().runtime(); }
  void touch(const std::string& phase, double x, double y, int id = 1) { driver_.touch(phase, x, y, id); }
  // Both views are examined, so a state with both visible or both hidden satisfies neither this
  // check nor defaultShown().
  [[nodiscard]] bool overShown() const { return overView_->isVisible() && !defaultView_->isVisible(); }
  [[nodiscard]] bool defaultShown() const { return defaultView_->isVisible() && !overView_->isVisible(); }

  // Declared first and therefore destroyed last, after the recorder and the views.
  testsupport::HeadlessDriver driver_;
  std::shared_ptr<Rect> defaultView_, overView_;
  Recorder recorder_;
};

TEST_F(ButtonTest, NewButtonShowsTheDefaultViewAndPutsTheHitAreaOnTopInvisibleButHitTestable) {
  auto button = makeButton(true);
  EXPECT_TRUE(defaultShown());
  ASSERT_EQ(button->numChildren(), 3);
  EXPECT_EQ(button->child(2), button->hitArea());
  EXPECT_FALSE(button->hitArea()->isVisible());
  EXPECT_TRUE(button->hitArea()->isHitTestable());
  // The hit area is larger than the views: a touch beside the views still presses the button.
  touch("began", 90, 95);
  // (90, 95) is left of and above the views, which start at (100, 100), but inside the hit area.
  // The release counts as inside too, hence "selected".
  touch("ended", 90, 95);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "ended", "selected"}));
}

// "over" and "out" mark crossings of the bounds and come before the "moved" of the same touch.
// "selected" follows "ended" when the release is inside.
TEST_F(ButtonTest, PhaseSequencesOfTouchPaths) {
  struct Step {
    std::string phase;
    double x, y;
  };
  struct Case {
    std::string name;
    std::vector<Step> steps;
    Phases expected;
  };
  // In the second row the move to 160 gives "moved", 250 gives "out" and "moved", 260 gives
  // "moved", and the return to 150 gives "over" and "moved". Edges count as outside: the right one
  // is at x 100 + 100 = 200, the top one at y 100. A release outside with no move before it, as on
  // the top edge, gives "ended" without an "out".
  const std::vector<Case> cases = {
      {"tap inside", {{"began", 150, 125}, {"ended", 150, 125}}, {"began", "over", "ended", "selected"}},
      {"leave and come back",
       {{"began", 150, 125},
        {"moved", 160, 125},
        {"moved", 250, 125},
        {"moved", 260, 125},
        {"moved", 150, 125},
        {"ended", 150, 125}},
       {"began", "over", "moved", "out", "moved", "moved", "over", "moved", "ended", "selected"}},
      {"lifted outside",
       {{"began", 150, 125}, {"moved", 250, 125}, {"ended", 250, 125}},
       {"began", "over", "out", "moved", "ended"}},
      {"lifted exactly on the right edge",
       {{"began", 150, 125}, {"moved", 200, 125}, {"ended", 200, 125}},
       {"began", "over", "out", "moved", "ended"}},
      {"lifted exactly on the top edge", {{"began", 150, 125}, {"ended", 150, 100}}, {"began", "over", "ended"}},
      {"cancelled by the platform",
       {{"began", 150, 125}, {"cancelled", 150, 125}},
       {"began", "over", "cancelled"}},
      {"begins elsewhere and slides on", {{"began", 20, 20}, {"moved", 150, 125}, {"ended", 150, 125}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto button = makeButton();
    for (const Step& s : c.steps) touch(s.phase, s.x, s.y);
    EXPECT_EQ(recorder_.take(), c.expected);
    // Holds for the last row as well, where no press ever began.
    EXPECT_FALSE(button->isTracking());
    EXPECT_TRUE(defaultShown());
    // Takes the button off the stage so that the next case's button is alone at this position.
    button->removeSelf();
  }
}

TEST_F(ButtonTest, ViewsFollowTheTouchAndEventsCarryItsFields) {
  auto button = makeButton();
  touch("began", 150, 125);
  EXPECT_TRUE(overShown());
  touch("moved", 250, 130);
  EXPECT_TRUE(defaultShown());
  touch("moved", 190, 140);
  EXPECT_TRUE(overShown());
  // Moves the clock on between the last move and the release, so the time check below can tell the
  // release's time from that of an earlier touch.
  driver_.tick();
  touch("ended", 190, 140);
  EXPECT_TRUE(defaultShown());
  // The last entry is "selected", sent after "ended" for the same touch. The reference points into
  // recorder_.events, so take() must not run before the checks are done.
  const ButtonEvent& last = recorder_.events.back();
  EXPECT_EQ(last.phase, ButtonPhase::Selected);
  EXPECT_EQ(last.name, "button");
  EXPECT_EQ(last.target, button);
  EXPECT_EQ(last.x, 190);
  EXPECT_EQ(last.y, 140);
  // The start position stays that of "began", whatever moves came between.
  EXPECT_EQ(last.xStart, 150);
  EXPECT_EQ(last.yStart, 125);
  EXPECT_DOUBLE_EQ(last.time, driver_.now());
}

// A second finger ends the press although it lies on the button itself. Afterwards neither id is
// tracked, so lifting the two fingers dispatches nothing.
TEST_F(ButtonTest, ASecondTouchCancelsWithItsPositionAndIsNotTracked) {
  auto button = makeButton();
  touch("began", 150, 125, 1);
  touch("began", 160, 130, 2);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "cancelled"}));
  EXPECT_EQ(recorder_.events.size(), 0u);
  EXPECT_FALSE(button->isTracking());
  touch("ended", 160, 130, 2);
  touch("ended", 150, 125, 1);
  EXPECT_EQ(recorder_.take(), Phases{});
}

TEST_F(ButtonTest, CancelledEventCarriesTheSecondTouchsPosition) {
  makeButton();
  touch("began", 150, 125, 1);
  touch("began", 170, 135, 2);
  // Read without take(), which would empty the events. Index 2 is the "cancelled" that follows
  // "began" and "over".
  ASSERT_EQ(recorder_.events.size(), 3u);
  EXPECT_EQ(recorder_.events[2].x, 170);
  EXPECT_EQ(recorder_.events[2].y, 135);
}

// Without multitouch the press takes the focus of the whole stage, which focus() returns. With it
// the focus belongs to the touch's id, so focus() stays null while focus(4) names the hit area.
TEST_F(ButtonTest, TakesAndReleasesTheStageFocus) {
  auto button = makeButton(true);
  touch("began", 150, 125, 3);
  EXPECT_EQ(runtime().focus(), button->hitArea());
  touch("ended", 150, 125, 3);
  EXPECT_EQ(runtime().focus(), nullptr);

  button->setMultitouchSupported(true);
  touch("began", 150, 125, 4);
  EXPECT_EQ(runtime().focus(), nullptr);
  EXPECT_EQ(runtime().focus(4), button->hitArea());
  touch("ended", 150, 125, 4);
  EXPECT_EQ(runtime().focus(4), nullptr);
}

// With multitouch a second touch cancels the press and gives up the pressed touch's focus, not its own.
TEST_F(ButtonTest, ASecondTouchReleasesThePressedTouchsFocus) {
  auto button = makeButton(true);
  button->setMultitouchSupported(true);
  touch("began", 150, 125, 4);
  ASSERT_EQ(runtime().focus(4), button->hitArea());
  touch("began", 160, 130, 5);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "cancelled"}));
  EXPECT_EQ(runtime().focus(4), nullptr);
  EXPECT_FALSE(button->isTracking());
}

// The cover occupies x 220 to 320, so (250, 125) lies on it and outside the button. Without the
// focus the cover would get the move and the release, and the button would miss the end of its
// press.
TEST_F(ButtonTest, WithFocusTheTouchReachesTheButtonEvenOverOtherObjects) {
  auto button = makeButton();
  auto cover = Rect::create(220, 100, 100, 50);
  stage().insert(cover);
  bool coverTouched = false;
  // The assignment yields true, so one expression both records the touch and reports it as
  // handled.
  auto h = cover->addTouchListener([&](const platform::TouchEvent&) { return coverTouched = true; });
  touch("began", 150, 125);
  touch("moved", 250, 125);
  touch("ended", 250, 125);
  EXPECT_FALSE(coverTouched);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "out", "moved", "ended"}));
}

// No touch event is sent for the cancel: handing the focus to another object is enough. That
// object sits in the stage's corner, away from the touch.
TEST_F(ButtonTest, LosingTheStageFocusMidTouchCancelsThePress) {
  auto button = makeButton();
  touch("began", 150, 125);
  auto other = Rect::create(0, 0, 10, 10);
  stage().insert(other);
  runtime().setFocus(other);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "cancelled"}));
  EXPECT_FALSE(button->isTracking());
  EXPECT_TRUE(defaultShown());
}

TEST_F(ButtonTest, DisabledButtonConsumesTouchesSilentlyEvenWithPropagation) {
  auto below = Rect::create(100, 100, 100, 50);
  int belowTouches = 0;
  auto h = below->addTouchListener([&](const platform::TouchEvent&) {
    ++belowTouches;
    return true;
  });
  // Inserted before the button and with the same bounds, so it lies underneath and a touch gets
  // here by being passed on.
  stage().insert(below);
  auto button = makeButton();

  button->setTouchPropagationEnabled(true);
  touch("began", 150, 125);
  touch("ended", 150, 125);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "ended", "selected"}));
  // The press takes the stage focus, so only its "began" reaches the objects below.
  EXPECT_EQ(belowTouches, 1) << "propagation passes the handled touch on";

  // Propagation is still on, so the unchanged count shows that being disabled takes precedence
  // over it.
  button->setEnabled(false);
  touch("began", 150, 125);
  EXPECT_TRUE(defaultShown());
  touch("ended", 150, 125);
  EXPECT_EQ(recorder_.take(), Phases{});
  EXPECT_EQ(belowTouches, 1) << "a disabled button consumes";
}

TEST_F(ButtonTest, DisablingDuringATouchKeepsItTracked) {
  auto button = makeButton();
  touch("began", 150, 125, 1);
  // While disabled, the move to 160 yields no phase but the press survives. The single "moved"
  // expected below comes from the move to 170, after the button is enabled again.
  button->setEnabled(false);
  touch("moved", 160, 125, 1);
  EXPECT_TRUE(button->isTracking());
  button->setEnabled(true);
  touch("moved", 170, 125, 1);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "moved"}));
  // A "moved" under another id is enough to cancel; it needs no "began" of its own.
  touch("moved", 170, 125, 2);
  EXPECT_EQ(recorder_.take(), Phases{"cancelled"});
  EXPECT_FALSE(button->isTracking());
  touch("ended", 170, 125, 2);
  EXPECT_EQ(recorder_.take(), Phases{});
}

// In switch mode the over view stands for the active state, not for a finger on the button. The
// toggle comes after "selected", so a listener sees the selection before "activated" or
// "deactivated".
TEST_F(ButtonTest, SwitchModeToggles) {
  auto button = makeButton();
  button->setSwitchButton(true);
  touch("began", 150, 125);
  EXPECT_TRUE(defaultShown()) << "touches never change the views in switch mode";
  touch("ended", 150, 125);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "ended", "selected", "activated"}));
  EXPECT_TRUE(button->isSwitchActive());
  EXPECT_TRUE(overShown());
  touch("began", 150, 125);
  touch("ended", 150, 125);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "ended", "selected", "deactivated"}));
  EXPECT_FALSE(button->isSwitchActive());
  EXPECT_TRUE(defaultShown());

  // With user deactivation off, a tap on an active button still selects it but leaves it active.
  button->setUserDeactivationEnabled(false);
  button->setSwitchActive(true);
  EXPECT_EQ(recorder_.take(), Phases{}) << "the setter dispatches nothing";
  touch("began", 150, 125);
  touch("ended", 150, 125);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "ended", "selected"}));
  EXPECT_TRUE(button->isSwitchActive());

  // The mode is already on. Setting it again resets the views but not the state, so the two
  // disagree until setSwitchActive() shows the over view again.
  button->setSwitchButton(true);
  EXPECT_TRUE(defaultShown()) << "setting switch mode shows the default view whatever the state";
  EXPECT_TRUE(button->isSwitchActive());
  button->setSwitchActive(true);
  EXPECT_TRUE(overShown());
}

TEST_F(ButtonTest, ListModeTakesTouchesOnlyThroughTouchAndEndsThePressOnTheFirstMove) {
  auto button = makeButton();
  button->setScrollListBehaviour(true);
  touch("began", 150, 125);
  touch("ended", 150, 125);
  EXPECT_EQ(recorder_.take(), Phases{}) << "its own listener ignores touches";

  // Builds the event by hand, since in this mode the caller passes touches in through touch(). The
  // result is true for a handled touch and nullopt for one the button does not take.
  auto event = [](const std::string& phase, double x, double y) {
    platform::TouchEvent e;
    e.phase = platform::touchPhaseNamed(phase).value();
    e.id = 1;
    e.x = x;
    e.y = y;
    return e;
  };
  EXPECT_EQ(button->touch(event("began", 150, 125)), std::optional<bool>(true));
  EXPECT_EQ(runtime().focus(), nullptr) << "list mode never takes the focus";
  EXPECT_TRUE(overShown());
  // x 400 is far outside the button's 100 to 200. This first move ends the press: "moved" is its
  // last phase, and the release that follows is not taken, even inside the bounds.
  EXPECT_EQ(button->touch(event("moved", 400, 125)), std::optional<bool>(true)) << "moved is handled anywhere";
  EXPECT_TRUE(defaultShown());
  EXPECT_EQ(button->touch(event("ended", 150, 125)), std::nullopt);
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "moved"}));

  // A press without a move still completes as a tap, and it shows that the press cut short above
  // left nothing behind.
  EXPECT_EQ(button->touch(event("began", 150, 125)), std::optional<bool>(true));
  EXPECT_EQ(button->touch(event("ended", 150, 125)), std::optional<bool>(true));
  EXPECT_EQ(recorder_.take(), (Phases{"began", "over", "ended", "selected"}));
  EXPECT_EQ(button->touch(event("began", 300, 125)), std::nullopt) << "outside the receiver";
}

TEST_F(ButtonTest, AButtonThatRemovesAndDropsItselfInItsSelectedHandlerIsSafe) {
  auto dialog = platform::Group::create();
  stage().insert(dialog);
  auto button = Button::create(Rect::create(100, 100, 100, 50));
  dialog->insert(button);
  int selected = 0;
  // A second reference to the group. After dialog.reset() below, the handler uses it to take the
  // group off the stage and then let go of it, while the button is still dispatching.
  std::shared_ptr<platform::Group> owner = dialog;
  platform::Handle handle = button->addButtonListener([&](const ButtonEvent& e) {
    if (e.phase != ButtonPhase::Selected) return;
    ++selected;
    owner->removeSelf();
    owner.reset();
  });
  // Watches for the button's destruction without prolonging its life.
  std::weak_ptr<Button> weak = button;
  button.reset();
  dialog.reset();
  driver_.tap(150, 125);
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(weak.expired());
  // Nothing is left at this position, so the count stays at 1.
  driver_.tap(150, 125);
  EXPECT_EQ(selected, 1);
}

TEST_F(ButtonTest, TextButtonBuildsItsViewsAndRedispatchesWithItselfAsTarget) {
  TextObject::Fields text{.text = "Play", .size = 20, .r = 10, .g = 20, .b = 30};
  // Colour components left out count as 255, so the over label is (200, 255, 255), checked below
  // as 1 for green and blue.
  TextObject::Fields over{.text = "Play", .r = 200};
  // The backgrounds are centred on the button's origin. With the button at (240, 160) they cover x
  // 190 to 290 and y 140 to 180, so the tap lands in the middle.
  auto bg = Rect::create(-50, -20, 100, 40);
  auto overBg = Rect::create(-50, -20, 100, 40);
  auto tb = TextButton::create(text, over, bg, overBg);
  tb->setX(240);
  tb->setY(160);
  stage().insert(tb);
  EXPECT_EQ(tb->textDefinition().size, 20);
  EXPECT_EQ(tb->overTextDefinition().size, 16) << "absent fields keep their defaults";
  EXPECT_EQ(tb->label()->textColor(), (platform::Color{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1}));
  EXPECT_EQ(tb->overLabel()->textColor(), (platform::Color{200 / 255.0f, 1, 1, 1}));
  // Each state has a parent object of its own, holding the background first and the label above
  // it, and visibility is switched on that parent.
  EXPECT_TRUE(tb->label()->parent()->isVisible());
  EXPECT_FALSE(tb->overLabel()->parent()->isVisible());
  EXPECT_EQ(tb->label()->parent()->child(0), bg);

  Recorder r;
  r.follow(*tb);
  // A second listener collects the targets: events that start at the inner button must name the
  // text button.
  std::vector<std::shared_ptr<platform::DisplayObject>> targets;
  auto h = tb->addButtonListener([&](const ButtonEvent& e) { targets.push_back(e.target); });
  driver_.tap(240, 160);
  EXPECT_EQ(r.take(), (Phases{"began", "over", "ended", "selected"}));
  ASSERT_EQ(targets.size(), 4u);
  for (const auto& t : targets) EXPECT_EQ(t, tb);

  tb->setEnabled(false);
  driver_.tap(240, 160);
  EXPECT_EQ(r.take(), Phases{}) << "operations reach the inner button";

  // One call recolours both states, replacing the over label's own red of 200.
  tb->setTextColor(1, 2, 3);
  EXPECT_EQ(tb->overTextDefinition().r, 1);
  EXPECT_EQ(tb->overLabel()->textColor(), (platform::Color{1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 1}));
}

TEST_F(ButtonTest, TextButtonLabelAnchors) {
  struct Case {
    std::string align, verticalAlign;
    double left, top;  // expected top-left corner of a label 40 × 20 (size 16, "abcde") placed at (10, 30)
  };
  // Fixed headless metrics: width 0.5 × 16 × 5 = 40, height round(1.25 × 16) = 20.
  const std::vector<Case> cases = {
      {"left", "top", 10, 30},    {"center", "top", -10, 30},    {"right", "top", -30, 30},
      {"left", "center", 10, 20}, {"center", "center", -10, 20}, {"right", "center", -30, 20},
      {"left", "bottom", 10, 10}, {"center", "bottom", -10, 10}, {"right", "bottom", -30, 10},
      {"middle", "top", -10, 20},  // no such pair: the platform's default anchor, the centre
  };
  // For "right" and "bottom" the label starts at 10 − 40 = −30 and 30 − 20 = 10. In the last row
  // "top" has no effect of its own: both axes are centred, 10 − 20 = −10 and 30 − 10 = 20.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align + "/" + c.verticalAlign);
    TextObject::Fields f{.text = "abcde", .align = c.align, .verticalAlign = c.verticalAlign, .x = 10, .y = 30};
    // The button is not moved, so the label's bounds can be compared with the fields' x and y
    // directly.
    auto tb = TextButton::create(f, f);
    auto b = tb->label()->contentBounds();
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->xMin, c.left);
    EXPECT_DOUBLE_EQ(b->yMin, c.top);
  }
}

// With 8 units a character at size 16, "ab" covers 84 to 100. The new text has 19 characters and
// is 152 wide, so the left edge moves to −52 while the right one stays.
TEST_F(ButtonTest, SetTextKeepsARightAnchoredLabelsRightEdge) {
  TextObject::Fields f{.text = "ab", .align = "right", .x = 100, .y = 0};
  auto tb = TextButton::create(f, f);
  tb->setText("a much longer label");
  for (const auto& label : {tb->label(), tb->overLabel()}) {
    EXPECT_EQ(label->text(), "a much longer label");
    EXPECT_DOUBLE_EQ(label->contentBounds()->xMax, 100);
  }
  EXPECT_EQ(tb->textDefinition().text, "a much longer label");
  EXPECT_EQ(tb->overTextDefinition().text, "a much longer label");
}

TEST(TextObjectTest, InitFromCopiesOnlyTheFieldsTheRecordHolds) {
  TextObject t;
  EXPECT_EQ(t.size, 16);
  EXPECT_EQ(t.font, "");
  EXPECT_EQ(t.align, "center");
  // A null record changes nothing.
  t.initFrom(nullptr);
  EXPECT_EQ(t.size, 16);
  // Presence decides, not the value: g is given as 0 and is copied, while r is absent and stays
  // 255.
  t.initFrom(TextObject::Fields{.size = 30, .font = "tolvane", .g = 0});
  EXPECT_EQ(t.size, 30);
  EXPECT_EQ(t.font, "tolvane");
  EXPECT_EQ(t.r, 255);
  EXPECT_EQ(t.g, 0);
  EXPECT_EQ(t.text, "");
}

class SwitchGroupTest : public ButtonTest {
 protected:
  // The position is in the rectangles themselves, with the button left at the origin. The flags at
  // 0, 50 and 100 leave gaps of 10, so a tap hits one of them.
  std::shared_ptr<Button> flag(double left) {
    auto b = Button::create(Rect::create(left, 0, 40, 40), Rect::create(left, 0, 40, 40));
    stage().insert(b);
    return b;
  }
};

TEST_F(SwitchGroupTest, ActivatingOneSwitchesTheOthersOffAndReportsIt) {
  auto group = SwitchButtonGroup::create();
  stage().insert(group);
  auto en = flag(0), de = flag(50), cs = flag(100);
  std::vector<std::string> order;
  auto hb = cs->addButtonListener([&](const ButtonEvent& e) { order.emplace_back(toString(e.phase)); });
  de->setSwitchActive(true);
  for (const auto& b : {en, de, cs}) group->addButton(b);
  EXPECT_EQ(group->numChildren(), 0) << "the owner inserts the buttons";
  EXPECT_TRUE(de->isSwitchActive());
  EXPECT_TRUE(de->defaultView()->isVisible()) << "adding switches switch mode on, showing the default view";
  // Shows the over view again. Without this the default view would already be visible, and its
  // check after the tap would prove nothing.
  de->setSwitchActive(true);

  std::vector<SwitchEvent> switches;
  auto hs = group->addSwitchListener([&](const SwitchEvent& e) {
    switches.push_back(e);
    order.emplace_back("switch");
    EXPECT_FALSE(de->isSwitchActive()) << "the others are off when the group reports";
  });
  // Moves the clock off its start, so the event's time can be checked to be above 0.
  driver_.tick();
  driver_.tap(120, 20);
  EXPECT_EQ(order, (Phases{"began", "over", "ended", "selected", "activated", "switch"}));
  ASSERT_EQ(switches.size(), 1u);
  EXPECT_EQ(switches[0].name, "switch");
  EXPECT_EQ(switches[0].target, group);
  EXPECT_EQ(switches[0].targetButton, cs);
  EXPECT_GT(switches[0].time, 0);
  EXPECT_TRUE(cs->isSwitchActive());
  EXPECT_FALSE(en->isSwitchActive());
  EXPECT_TRUE(de->defaultView()->isVisible());

  order.clear();
  driver_.tap(120, 20);
  EXPECT_EQ(order, (Phases{"began", "over", "ended", "selected"})) << "no deactivation of the active one";
  EXPECT_EQ(switches.size(), 1u);
  EXPECT_TRUE(cs->isSwitchActive());
}

// The group must report the very object passed to addButton(), here the text button, and switch
// the other one off through the same interface.
TEST_F(SwitchGroupTest, HoldsTextButtonsToo) {
  auto group = SwitchButtonGroup::create();
  TextObject::Fields f{.text = "x"};
  auto a = TextButton::create(f, f, Rect::create(0, 0, 40, 40), Rect::create(0, 0, 40, 40));
  auto b = TextButton::create(f, f, Rect::create(50, 0, 40, 40), Rect::create(50, 0, 40, 40));
  stage().insert(a);
  stage().insert(b);
  group->addButton(a);
  group->addButton(b);
  a->setSwitchActive(true);
  std::shared_ptr<IButton> reported;
  auto hs = group->addSwitchListener([&](const SwitchEvent& e) { reported = e.targetButton; });
  // (70, 20) is the middle of b, whose backgrounds cover x 50 to 90.
  driver_.tap(70, 20);
  EXPECT_EQ(reported, b);
  EXPECT_FALSE(a->isSwitchActive());
  EXPECT_TRUE(b->isSwitchActive());
}

}  // namespace
}  // namespace vandrel::ui
