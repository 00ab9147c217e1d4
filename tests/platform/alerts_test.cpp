/*
 * Puts modal alerts on an in-memory stage and plays touches, keys and frames at them, then checks
 * what the user's callback hears and what still reaches the stage beneath. Touches enter through
 * the runtime, which offers them to the overlay's buttons before the stage content. Time moves
 * only when a test steps the clock and timers. An alert lives as long as its handle, so the tests
 * keep handles in named variables even where they never read them. The last test checks line
 * wrapping by itself, with a measurer of fixed character width.
 */
#include "platform/alerts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "platform/fixed_text_measurer.hpp"
#include "platform/runtime.hpp"
#include "platform/timers.hpp"

namespace platform {
namespace {

// Depth-first search in child order. The first match wins, so with two alerts open that share a
// label it finds the one earlier in the overlay. Null when no text matches exactly.
std::shared_ptr<Text> findText(const Group& group, const std::string& text) {
  for (const auto& child : group.children()) {
    if (auto t = std::dynamic_pointer_cast<Text>(child); t && t->text() == text) return t;
    if (auto g = std::dynamic_pointer_cast<Group>(child)) {
      if (auto found = findText(*g, text)) return found;
    }
  }
  return nullptr;
}

// The catcher covers -1000 to 2000 on both axes, so a touch that an alert lets through at any
// point used here is counted in stageTouches.
class AlertsTest : public ::testing::Test {
 protected:
  AlertsTest() {
    // Everything that reaches the stage below the overlay is counted.
    catcher->setHitTestable(true);
    stage->insert(catcher);
    catcherListener = catcher->addTouchListener([this](const TouchEvent&) {
      ++stageTouches;
      return true;
    });
  }

  // The clock moves first, so that the timers are stepped with the new time.
  void frame() {
    clock.advanceFrames(1);
    timers.step(clock.now());
  }
  // The text's local origin is taken as its centre. A missing label fails the test but still
  // returns a point, since a fatal assertion cannot be used in a function that returns a value.
  Point centreOf(const std::string& label) {
    auto text = findText(stage->overlay(), label);
    EXPECT_NE(text, nullptr) << label;
    return text ? text->localToContent({0, 0}) : Point{};
  }
  // The touch id is always 1, so successive phases belong to the same finger.
  void touch(TouchPhase phase, Point p) { runtime.injectTouch(phase, 1, p.x, p.y); }
  void tap(Point p) {
    touch(TouchPhase::Began, p);
    touch(TouchPhase::Ended, p);
  }
  // The button shape under a label (the label itself is the first candidate).
  std::shared_ptr<RoundedRect> buttonAt(Point p) {
    for (const auto& candidate : hitTestStage(*stage, p)) {
      if (auto r = std::dynamic_pointer_cast<RoundedRect>(candidate)) return r;
    }
    return nullptr;
  }

  // Order matters: the runtime, timers and alerts are built from members declared above them, and
  // destruction runs the other way, so the alerts go before the stage and timers they were given.
  VirtualClock clock;
  std::shared_ptr<Stage> stage = Stage::create();
  Runtime runtime{clock, *stage};
  Timers timers{clock};
  FixedTextMeasurer measurer;
  Alerts alerts{*stage, measurer, timers};
  std::shared_ptr<Rect> catcher = Rect::create(-1000, -1000, 3000, 3000);
  Handle catcherListener;
  int stageTouches = 0;
  std::vector<int> answers;
  std::function<void(int)> record = [this](int i) { answers.push_back(i); };
};

TEST_F(AlertsTest, TappingAButtonRemovesTheAlertThenReportsItsIndex) {
  // One and two buttons share a row, three and more stack: every layout must map taps to the right index.
  for (int count = 1; count <= 4; ++count) {
    for (int index = 1; index <= count; ++index) {
      SCOPED_TRACE(std::to_string(count) + " buttons, tapping " + std::to_string(index));
      std::vector<std::string> labels;
      for (int i = 1; i <= count; ++i) labels.push_back("Button " + std::to_string(i));
      bool removedFirst = false;
      int reported = 0;
      Handle h = alerts.show("Title", "Some text", labels, [&](int i) {
        reported = i;
        // Taken inside the callback, because a check after the tap could not tell whether the
        // alert was removed before or after the report.
        removedFirst = stage->overlay().numChildren() == 0 && !alerts.isShowing();
      });
      tap(centreOf("Button " + std::to_string(index)));
      EXPECT_EQ(reported, index);
      EXPECT_TRUE(removedFirst);
      EXPECT_FALSE(h.active());
    }
  }
  EXPECT_EQ(stageTouches, 0);
}

TEST_F(AlertsTest, IsModalAndRecordsWhatItShowed) {
  Handle h = alerts.show("Login failure", "Couldn't login to Facebook. Try again?", {"No", "Yes"}, record);
  EXPECT_EQ(stage->overlay().numChildren(), 1);
  EXPECT_TRUE(alerts.isShowing());
  ASSERT_TRUE(alerts.current());
  EXPECT_EQ(alerts.current()->title, "Login failure");
  // None of these points is on a button, and the last has a negative x. All lie within the
  // catcher, so a count of zero means the alert swallowed them.
  for (Point p : {Point{5, 5}, Point{240, 160}, Point{475, 315}, Point{-30, 400}}) tap(p);
  EXPECT_EQ(stageTouches, 0);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(alerts.isShowing());
  EXPECT_NE(findText(stage->overlay(), "Login failure"), nullptr);
  const std::vector<AlertRecord> expected{
      {"Login failure", "Couldn't login to Facebook. Try again?", {"No", "Yes"}}};
  EXPECT_EQ(alerts.shown(), expected);
  h.cancel();
  tap({5, 5});
  EXPECT_EQ(stageTouches, 2);  // gone: both phases of the tap reach the stage again
}

TEST_F(AlertsTest, TakesTheBackKeyAndEveryTap) {
  std::vector<std::string> beneath;
  Handle key = runtime.addKeyListener([&](const KeyEvent&) {
    beneath.emplace_back("key");
    // Returning false leaves the key unconsumed, so injectKey gives true only while the alert
    // takes it.
    return false;
  });
  Handle runtimeTap = runtime.addTapListener([&](const TapEvent&) {
    beneath.emplace_back("runtime tap");
    return true;
  });
  Handle stageTap = catcher->addTapListener([&](const TapEvent&) {
    beneath.emplace_back("stage tap");
    return true;
  });
  Handle h = alerts.show("Quit?", "", {"No", "Yes"}, record);
  EXPECT_TRUE(runtime.injectKey(KeyPhase::Down, "back"));
  EXPECT_TRUE(runtime.injectKey(KeyPhase::Up, "back"));
  // The tap on "No" must come last, as it closes the alert.
  for (Point p : {Point{5, 5}, Point{240, 160}, centreOf("No")}) tap(p);
  EXPECT_EQ(beneath, std::vector<std::string>{});
  EXPECT_EQ(answers, std::vector<int>{1});  // the button still works

  EXPECT_FALSE(runtime.injectKey(KeyPhase::Down, "back"));  // closed: all of it reaches what lies beneath
  tap({5, 5});
  // The stage listener returns true and so consumes the tap, which is why the runtime listener
  // does not hear it.
  EXPECT_EQ(beneath, (std::vector<std::string>{"key", "stage tap"}));
}

TEST_F(AlertsTest, ButtonActsOnlyOnReleaseOverItselfAndShowsItsPressedLook) {
  Handle h = alerts.show("T", "", {"One", "Two"}, record);
  const Point one = centreOf("One"), two = centreOf("Two"), outside{5, 5};
  auto shape = buttonAt(one);
  ASSERT_NE(shape, nullptr);
  const Color idle = shape->fillColor();

  touch(TouchPhase::Began, one);
  EXPECT_NE(shape->fillColor(), idle);
  touch(TouchPhase::Moved, outside);
  EXPECT_EQ(shape->fillColor(), idle);
  touch(TouchPhase::Moved, one);
  EXPECT_NE(shape->fillColor(), idle);
  touch(TouchPhase::Moved, outside);
  touch(TouchPhase::Ended, outside);
  EXPECT_EQ(shape->fillColor(), idle);

  struct Path {
    Point from, to;
  };
  // Press and release must be on the same button: from One to Two, from outside onto One and from
  // Two to outside all report nothing.
  for (const Path& path : {Path{one, two}, Path{outside, one}, Path{two, outside}}) {
    touch(TouchPhase::Began, path.from);
    touch(TouchPhase::Ended, path.to);
  }
  touch(TouchPhase::Began, one);
  touch(TouchPhase::Cancelled, one);
  touch(TouchPhase::Ended, one);  // an end after the cancel belongs to no press
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(alerts.isShowing());

  // Leaving the button does not end the press: coming back before the release still answers 2.
  touch(TouchPhase::Began, two);
  touch(TouchPhase::Moved, outside);
  touch(TouchPhase::Ended, two);
  EXPECT_EQ(answers, std::vector<int>{2});
}

TEST_F(AlertsTest, CancelOrDroppedHandleRemovesWithoutCallback) {
  { Handle dropped = alerts.show("A", "", {"OK"}, record); }
  EXPECT_FALSE(alerts.isShowing());
  Handle lower = alerts.show("Lower", "", {"OK"}, record);
  Handle upper = alerts.show("Upper", "", {"OK"}, record);
  EXPECT_EQ(stage->overlay().numChildren(), 2);
  upper.cancel();
  EXPECT_EQ(alerts.current()->title, "Lower");
  alerts.press(1);
  lower.cancel();  // already answered: nothing more happens
  upper.cancel();
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_EQ(stage->overlay().numChildren(), 0);
  // The record keeps all three alerts, including the dropped and the cancelled one.
  EXPECT_EQ(alerts.shown().size(), 3u);
}

TEST_F(AlertsTest, CallbackMayShowTheNextAlert) {
  // Declared outside the callback, so the second alert outlives it. A handle local to the callback
  // would remove that alert on return.
  Handle retry;
  Handle first = alerts.show("Posting failure", "Try again?", {"No", "Yes"}, [&](int i) {
    answers.push_back(i);
    retry = alerts.show("Posting failure", "Try again?", {"No", "Yes"}, record);
  });
  tap(centreOf("Yes"));
  EXPECT_EQ(answers, std::vector<int>{2});
  EXPECT_TRUE(alerts.isShowing());
  EXPECT_EQ(stage->overlay().numChildren(), 1);
  tap(centreOf("No"));
  EXPECT_EQ(answers, (std::vector<int>{2, 1}));
  EXPECT_FALSE(alerts.isShowing());
}

TEST_F(AlertsTest, ScriptedAnswersComeOnTheNextFrameInOrder) {
  // Answers queue up and each show() takes the next: "Rate" gets 3, "Other" gets 1, and one frame
  // delivers both.
  alerts.answerNextWith(3);
  alerts.answerNextWith(1);
  Handle a = alerts.show("Rate", "", {"Rate", "Never", "Later"}, record);
  Handle b = alerts.show("Other", "", {"OK"}, record);
  EXPECT_TRUE(answers.empty());  // never inside show()
  frame();
  EXPECT_EQ(answers, (std::vector<int>{3, 1}));
  EXPECT_FALSE(alerts.isShowing());

  alerts.answerNextWith(2);
  Handle cancelled = alerts.show("C", "", {"No", "Yes"}, record);
  cancelled.cancel();
  frame();
  EXPECT_EQ(answers.size(), 2u);  // a cancelled alert's scripted answer is dropped with it

  alerts.answerNextWith(4);
  // The scripted index is checked against the button count inside show(): 4 does not fit two
  // buttons.
  EXPECT_THROW((void)alerts.show("Two buttons", "", {"No", "Yes"}, record), ContractError);
}

TEST_F(AlertsTest, ContractErrors) {
  EXPECT_THROW(alerts.press(1), ContractError);
  EXPECT_THROW((void)alerts.show("No buttons", "", {}, record), ContractError);
  Handle h = alerts.show("T", "", {"OK"}, record);
  // Buttons count from 1, so with one button both 0 and 2 are out of range, and the failed press
  // leaves the alert open.
  EXPECT_THROW(alerts.press(0), ContractError);
  EXPECT_THROW(alerts.press(2), ContractError);
  EXPECT_TRUE(alerts.isShowing());
}

TEST_F(AlertsTest, DestroyedAlertsLeaveTheOverlay) {
  // Outlives the inner scope, so it is the destructor of the alerts that clears the overlay, not a
  // dropped handle.
  Handle h;
  {
    Alerts local(*stage, measurer, timers);
    h = local.show("T", "", {"OK"}, record);
    EXPECT_EQ(stage->overlay().numChildren(), 1);
  }
  EXPECT_EQ(stage->overlay().numChildren(), 0);
  h.cancel();  // outliving the alerts is harmless
}

TEST(WrapText, BreaksAtLineFeedsWordsAndCharacters) {
  FixedTextMeasurer measurer;  // 5 units per character at size 10: ten characters fit in 50
  const TextStyle style{"", 10};
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // "hello world" is 11 characters, 55 units, so it breaks at the space, which is dropped. Runs of
  // spaces shrink to one, and an empty line is kept. A word longer than ten characters starts on a
  // new line, as after "x", and is then cut: 16 letters give 10 and 6. The last case has 11
  // two-byte characters and splits 10 and 1, so width counts characters, not bytes, and no
  // character is cut in half.
  const Case cases[] = {
      {"", {""}},
      {"fits here", {"fits here"}},
      {"hello world", {"hello", "world"}},
      {"a  b   c", {"a b c"}},
      {"one\n\ntwo", {"one", "", "two"}},
      {"abcdefghijklmnop", {"abcdefghij", "klmnop"}},
      {"x abcdefghijklmnop", {"x", "abcdefghij", "klmnop"}},
      {"\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4",
       {"\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4", "\xc3\xa4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wrapText(measurer, style, c.text, 50), c.lines);
  }
}

}  // namespace
}  // namespace platform
