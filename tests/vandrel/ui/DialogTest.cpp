// Modal dialogs on the headless driver: the show and dismiss animations, touch blocking during and after
// them, showing inside a group, and a dismiss in the middle of the show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/Dialog.hpp"
#include "vandrel/ui/DialogAnimationNone.hpp"
#include "vandrel/ui/DialogAnimationShiftBodyDismiss.hpp"
#include "vandrel/ui/DialogAnimationShiftBodyShow.hpp"

namespace vandrel::ui {
namespace {

constexpr double kFrame = 1000.0 / 60;
const Rect kArea{0, 0, 480, 320};

class DialogTest : public ::testing::Test {
 protected:
  // A body 200 × 100 standing at (140, 110) with an OK button, over a dimming background; under the dialog a
  // button of the screen beneath.
  void SetUp() override {
    below_ = Button::create(platform::Rect::create(0, 0, 480, 320));
    driver_.platform().stage().insert(below_);
    belowHandle_ = below_->addButtonListener([this](const ButtonEvent& e) {
      if (e.phase == ButtonPhase::Selected) ++belowSelected_;
    });
    body_ = platform::Group::create();
    body_->insert(platform::Rect::create(0, 0, 200, 100));
    ok_ = Button::create(platform::Rect::create(50, 60, 100, 30));
    body_->insert(ok_);
    body_->setX(140);
    body_->setY(110);
    okHandle_ = ok_->addButtonListener([this](const ButtonEvent& e) {
      if (e.phase == ButtonPhase::Selected) ++okSelected_;
    });
    background_ = platform::Rect::create(0, 0, 480, 320);
    background_->setAlpha(0.6);
    dialog_ = Dialog::create(body_, background_);
  }

  testsupport::HeadlessDriver driver_;
  std::shared_ptr<Button> below_, ok_;
  platform::Handle belowHandle_, okHandle_;
  int belowSelected_ = 0, okSelected_ = 0;
  std::shared_ptr<platform::Group> body_;
  std::shared_ptr<platform::Rect> background_;
  std::shared_ptr<Dialog> dialog_;
};

TEST_F(DialogTest, ShowSlidesInFromTheLeftAndFadesTheBackgroundIn) {
  EXPECT_EQ(dialog_->getBody(), body_);
  EXPECT_EQ(dialog_->getBackground(), background_);
  int shown = 0;
  const double start = driver_.now();
  dialog_->show(kArea, DialogAnimationShiftBodyShow::create(kArea), [&](Dialog& d) {
    EXPECT_EQ(&d, dialog_.get());
    ++shown;
  });
  // Wholly left of the area: shifted by area x − the body's right edge (340).
  EXPECT_EQ(body_->x(), 140 - 340);
  EXPECT_EQ(background_->alpha(), 0);
  EXPECT_EQ(dialog_->parent(), &driver_.platform().stage());
  EXPECT_EQ(dialog_->blocker()->parent(), &driver_.platform().stage());
  EXPECT_EQ(*dialog_->blocker()->contentBounds(), (platform::Bounds{0, 0, 480, 320}));

  // Constant speed: at 125 ms half way, at 250 ms in place.
  for (double at : {125.0, 250.0}) {
    while (driver_.now() - start + 1e-6 < at) driver_.tick();
    const double t = std::min(1.0, (driver_.now() - start) / 250);
    SCOPED_TRACE(at);
    EXPECT_NEAR(body_->x(), -200 + 340 * t, 1e-6);
    EXPECT_NEAR(background_->alpha(), 0.6 * t, 1e-4);
  }
  driver_.tick();
  EXPECT_EQ(body_->x(), 140);
  EXPECT_NEAR(background_->alpha(), 0.6, 1e-6);
  EXPECT_EQ(shown, 1);
}

TEST_F(DialogTest, TouchesAreBlockedDuringTheShowAndOnlyTheBodyWorksAfterIt) {
  dialog_->show(kArea, DialogAnimationShiftBodyShow::create(kArea));
  driver_.runFor(200);
  EXPECT_TRUE(dialog_->isShowing());
  // The OK button is where a tap lands (the body is nearly in place), but the disabler covers the body.
  driver_.tap(testsupport::HeadlessDriver::centreOf(*ok_).x, testsupport::HeadlessDriver::centreOf(*ok_).y);
  driver_.tap(20, 20);
  EXPECT_EQ(okSelected_, 0);
  EXPECT_EQ(belowSelected_, 0);
  driver_.runFor(100);
  EXPECT_FALSE(dialog_->isShowing());
  driver_.tap(240, 185);
  EXPECT_EQ(okSelected_, 1);
  driver_.tap(20, 20);
  EXPECT_EQ(belowSelected_, 0) << "the blocker keeps touches from what lies beneath";
}

TEST_F(DialogTest, DismissSlidesOutToTheRightThenRemovesEverything) {
  dialog_->show(kArea, DialogAnimationNone::create());
  driver_.runFrames(2);
  int dismissed = 0;
  std::weak_ptr<Dialog> weak = dialog_;
  auto dismiss = DialogAnimationShiftBodyDismiss::create(kArea);
  dialog_->dismiss(dismiss, [&](Dialog&) { ++dismissed; });
  dialog_.reset();
  driver_.runFor(125);
  EXPECT_GT(body_->x(), 140);
  EXPECT_LT(background_->alpha(), 0.6);
  driver_.tap(20, 20);
  EXPECT_EQ(belowSelected_, 0) << "blocked while it leaves";
  driver_.runFor(150);
  // Wholly right of the area: shifted by area x + width − the body's left edge (140).
  EXPECT_EQ(body_->x(), 140 + 340);
  EXPECT_EQ(background_->alpha(), 0);
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(weak.expired()) << "removed from the display";
  driver_.tap(20, 20);
  EXPECT_EQ(belowSelected_, 1) << "the blocker is gone";

  dismiss->revertDialog();
  EXPECT_EQ(body_->x(), 140);
  EXPECT_NEAR(background_->alpha(), 0.6, 1e-6);
}

TEST_F(DialogTest, ShiftOffsetsByDirection) {
  struct Case {
    std::string direction;
    platform::Point showFrom;  // body position when the show starts
    platform::Point dismissTo;
  };
  const std::vector<Case> cases = {
      {"right", {-200, 110}, {480, 110}},
      {"left", {480, 110}, {-200, 110}},
      {"up", {140, 320}, {140, -100}},
      {"down", {140, -100}, {140, 320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    auto body = platform::Rect::create(0, 0, 200, 100);  // its origin is its centre: bounds 140..340 at x 240
    body->setX(240);
    body->setY(160);
    auto dialog = Dialog::create(body);
    auto show = DialogAnimationShiftBodyShow::create(kArea);
    show->setDirection(c.direction);
    show->setDuration(100);
    dialog->show(kArea, show);
    EXPECT_EQ(body->x() - 100, c.showFrom.x);
    EXPECT_EQ(body->y() - 50, c.showFrom.y);
    driver_.runFor(150);
    EXPECT_EQ(body->x(), 240);
    auto out = DialogAnimationShiftBodyDismiss::create(kArea);
    out->setDirection(c.direction);
    out->setDuration(100);
    dialog->dismiss(out);
    driver_.runFor(150);
    EXPECT_EQ(body->x() - 100, c.dismissTo.x);
    EXPECT_EQ(body->y() - 50, c.dismissTo.y);
  }
}

TEST_F(DialogTest, AnUnsupportedDirectionRaisesBeforeTheBodyMoves) {
  auto show = DialogAnimationShiftBodyShow::create(kArea);
  show->setDirection("sideways");
  try {
    dialog_->show(kArea, show);
    FAIL();
  } catch (const platform::ContractError& e) {
    EXPECT_STREQ(e.what(), "Hodnota \"sideways\" neni podporovana.");
  }
  EXPECT_EQ(body_->x(), 140);
  EXPECT_EQ(dialog_->parent(), &driver_.platform().stage()) << "already inserted and disabled";
  EXPECT_TRUE(dialog_->disabler()->isHitTestable());
}

TEST_F(DialogTest, NoAnimationReportsOnTheNextTimerTick) {
  int shown = 0;
  dialog_->show(kArea, DialogAnimationNone::create(), [&](Dialog&) { ++shown; });
  EXPECT_EQ(shown, 0) << "not within start";
  driver_.tick();
  EXPECT_EQ(shown, 1);
  auto none = DialogAnimationNone::create();
  int dismissed = 0;
  dialog_->dismiss(none, [&](Dialog&) { ++dismissed; });
  none->destroy();  // cancelled while pending
  driver_.runFrames(3);
  EXPECT_EQ(dismissed, 0);
}

TEST_F(DialogTest, ShowAboveGroupKeepsTheScreenPosition) {
  auto panel = platform::Group::create();
  panel->insert(platform::Rect::create(0, 0, 300, 200));
  panel->setX(100);
  panel->setY(50);
  driver_.platform().stage().insert(panel);
  auto body = platform::Rect::create(0, 0, 40, 40);
  auto dialog = Dialog::create(body);
  dialog->setX(150);
  dialog->setY(120);
  dialog->showAboveGroup(*panel, DialogAnimationNone::create());
  EXPECT_EQ(dialog->parent(), panel.get());
  EXPECT_EQ(dialog->x(), 50);
  EXPECT_EQ(dialog->y(), 70);
  EXPECT_EQ(dialog->localToContent({0, 0}), (platform::Point{150, 120}));
  EXPECT_EQ(*dialog->blocker()->contentBounds(), (platform::Bounds{100, 50, 400, 250}));
  driver_.tick();
  EXPECT_FALSE(dialog->disabler()->isHitTestable());
}

// A dismiss while the show still runs: the show stops and never reports; the dismissal starts from where the
// body is at that moment.
TEST_F(DialogTest, DismissDuringTheShowCancelsItAndLeavesFromWhereTheBodyIs) {
  int shown = 0, dismissed = 0;
  dialog_->show(kArea, DialogAnimationShiftBodyShow::create(kArea), [&](Dialog&) { ++shown; });
  driver_.runFor(125);
  const double where = body_->x();
  ASSERT_GT(where, -200);
  ASSERT_LT(where, 140);
  dialog_->dismiss(DialogAnimationShiftBodyDismiss::create(kArea), [&](Dialog&) { ++dismissed; });
  driver_.tick();
  EXPECT_GE(body_->x(), where) << "no jump back, no fight between the two";
  driver_.runFor(300);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(dismissed, 1);
  // Right of the area by the distance from the body's left edge when the dismissal began.
  EXPECT_EQ(body_->x(), 480);
}

}  // namespace
}  // namespace vandrel::ui
