// The game-over dialog: its texts in both languages, the one-time post button, the star counter that lives as
// long as the dialog is open, and the corner controls on the visible screen under letterbox.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DialogFixture.hpp"
#include "gui/StarsCounterSimple.hpp"
#include "gui/dialogs/GameOverDialog.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/headless/recording_social_network.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {
namespace {

// Drives the game-over dialog through the layer's gameOverDialog() and checks what the player sees
// and what the dialog reports. Each round opens a dialog, reads its parts through topDialog(),
// presses a button or the back key, and compares the result names gathered by recorder() with an
// exact list. Balance and language live in shared state outside the dialog, so the tests set them
// before opening. The later fixtures repeat the opening on other screen widths and during resizes,
// where the bounds of the named parts are compared instead.
class GameOver : public dialogtest::DialogFixture {
 protected:
  // The cast gives null when no dialog is on top or the top one has another type, so a caller can
  // assert on the result before using it.
  std::shared_ptr<GameOverDialog> open(double distance, int price) {
    layer->gameOverDialog(distance, price, recorder());
    return std::dynamic_pointer_cast<GameOverDialog>(topDialog());
  }
};

TEST_F(GameOver, ShowsTheDistancePriceAndBalanceInTheChosenLanguage) {
  struct Case {
    double distance;
    int price;
    int stars;
    std::optional<std::string> language;
    std::string distanceText, priceText, balanceText;
  };
  // Grouping depends on the language: 1234 becomes "1.234" for en_US, while 2500 becomes "2 500"
  // for de. 999 is too short to be grouped. The distance is not grouped at all: 1234.5 stays
  // "1234.5 m".
  for (const Case& c : {Case{0, 1, 0, std::nullopt, "0 m", "1", "0"},
                        Case{12.5, 1234, 12345, "en_US", "12.5 m", "1.234", "12.345"},
                        Case{50, 2500, 1000000, "de", "50 m", "2 500", "1 000 000"},
                        Case{1234.5, 999, 999, "en_GB", "1234.5 m", "999", "999"}}) {
    SCOPED_TRACE(c.distanceText);
    // Language and balance must be in place before open(), because the texts are read straight
    // after it.
    Session::language = c.language;
    AppController::petShopState->setStars(c.stars);
    const auto dialog = open(c.distance, c.price);
    ASSERT_NE(dialog, nullptr);
    const auto& distance = *dialog->distanceLabel();
    EXPECT_EQ(distance.text(), c.distanceText);
    EXPECT_EQ(distance.font(), "tolvane");
    EXPECT_EQ(distance.size(), 100);
    EXPECT_EQ(distance.textColor(), (platform::Color{1, 1, 1, 1}));
    EXPECT_TRUE(driver.isShown(distance));

    const auto& ressurect = *dialog->ressurectButton();
    EXPECT_EQ(ressurect.label()->text(), c.priceText);
    EXPECT_EQ(ressurect.label()->size(), 50);
    EXPECT_EQ(ressurect.textDefinition().r, 47);
    EXPECT_EQ(ressurect.textDefinition().g, 61);
    EXPECT_EQ(ressurect.textDefinition().b, 58);
    EXPECT_EQ(ressurect.overTextDefinition().r, 255);
    EXPECT_EQ(dialog->starsCounter()->label()->text(), c.balanceText);
    // Closes this case's dialog so that the next one does not open on top of it.
    driver.back();
  }
}

TEST_F(GameOver, ThePostButtonWorksOnceAndTheOtherWaysOutStillDo) {
  // The loop variable is a std::string, not a const char*, so the comparisons with "back" below
  // compare characters and not pointers.
  for (const std::string after : {"ressurect", "playAgain", "menu", "back"}) {
    SCOPED_TRACE(after);
    // The recorder appends to one list for the whole test, and the checks below expect this
    // round's results alone.
    results.clear();
    beneath = 0;  // the tap of the touch that closed the last dialog lands beneath it
    const auto dialog = open(30, 5);
    // Taken before the tap: afterwards facebookButton() gives null, yet the old button is still
    // asked for its parent.
    const auto post = dialog->facebookButton();
    ASSERT_NE(post, nullptr);
    // A copy of the bounds, since the button has left the dialog by the time the picture is
    // compared with it.
    const auto place = *post->contentBounds();
    // Earlier rounds have already added taps, so only the difference counts.
    const int tapsBefore = taps();
    ASSERT_TRUE(driver.tap(*post));
    EXPECT_EQ(results, std::vector<std::string>{"facebook"});
    EXPECT_EQ(taps() - tapsBefore, 1);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(dialog->isListeningForKeys());
    EXPECT_TRUE(dialog->starsCounter()->isListening());
    EXPECT_EQ(dialog->facebookButton(), nullptr);
    EXPECT_EQ(post->parent(), nullptr);
    // The inert picture stands exactly where the button stood, and a press there does nothing.
    const auto inert = dialog->findByName("facebookPosted");
    ASSERT_NE(inert, nullptr);
    const auto at = *inert->contentBounds();
    EXPECT_DOUBLE_EQ(at.xMin, place.xMin);
    EXPECT_DOUBLE_EQ(at.yMax, place.yMax);
    // The picture takes no touch itself: the point at its centre goes to the dimming, which also
    // keeps the press from what lies beneath the dialog.
    EXPECT_EQ(driver.takerAt({(at.xMin + at.xMax) / 2, (at.yMin + at.yMax) / 2}), dialog->dimming());
    driver.tap((at.xMin + at.xMax) / 2, (at.yMin + at.yMax) / 2);
    EXPECT_EQ(results.size(), 1U);
    EXPECT_EQ(beneath, 0);
    if (after == "back") {
      EXPECT_TRUE(driver.back());
    } else {
      ASSERT_TRUE(tapButton(after));
    }
    // The back key reports "hwBack", while each button reports its own name; the menu round, for
    // example, ends with "facebook", "menu".
    EXPECT_EQ(results, (std::vector<std::string>{"facebook", after == "back" ? "hwBack" : after}));
    EXPECT_EQ(topDialog(), nullptr);
  }
}

TEST_F(GameOver, TheCounterFollowsTheBalanceWhileOpenAndStopsWhenClosed) {
  for (const std::string way : {"playAgain", "back"}) {
    SCOPED_TRACE(way);
    // Resets the balance too: the first round leaves it at 10 + 1990 + 5 = 2005.
    AppController::petShopState->setStars(10);
    const auto dialog = open(5, 3);
    // Held past the closing, so that the label can still be read once the dialog is gone.
    const auto counter = dialog->starsCounter();
    EXPECT_EQ(counter->label()->text(), "10");
    AppController::petShopState->addStars(1990);
    EXPECT_EQ(counter->label()->text(), "2.000");
    if (way == "back") {
      driver.back();
    } else {
      ASSERT_TRUE(tapButton(way));
    }
    EXPECT_FALSE(counter->isListening());
    AppController::petShopState->addStars(5);
    // The balance is now 2005, but the label keeps the last value it showed while listening.
    EXPECT_EQ(counter->label()->text(), "2.000");
  }
}

// The corner controls follow the device's visible screen; the rest stays on the content area, apart.
class GameOverOnScreen : public dialogtest::DialogFixture, public ::testing::WithParamInterface<double> {
 protected:
  // Both calls run before the base classes exist. That works because wide() and GetParam() are
  // static and touch no member of the fixture.
  GameOverOnScreen() : DialogFixture(wide(GetParam())) {}
  static testsupport::DriverOptions wide(double pixelWidth) {
    testsupport::DriverOptions options;
    options.pixelWidth = pixelWidth;
    return options;
  }
};

TEST_P(GameOverOnScreen, CornerControlsStandOnTheVisibleScreenAndNothingOverlaps) {
  const platform::Bounds screen = driver.platform().screenBounds();
  // 960 makes no claim about the left edge; the wider values, 1136 and 1500, must push it below
  // -40.
  if (GetParam() > 960) {
    EXPECT_LT(screen.xMin, -40);  // letterboxed: the screen reaches beyond the content
  }
  layer->gameOverDialog(1234.5, 123456, recorder());
  const auto dialog = std::dynamic_pointer_cast<GameOverDialog>(topDialog());
  ASSERT_NE(dialog, nullptr);
  // For names of parts that exist and have bounds, as both are dereferenced directly. The result
  // is a copy.
  const auto bounds = [&](const std::string& name) { return *dialog->findByName(name)->contentBounds(); };
  const auto menu = bounds("menu");
  // Offsets count from the visible edge, not from the content's. With a left edge at -50, the menu
  // would start at -35 and the post button at 25.
  EXPECT_DOUBLE_EQ(menu.xMin, screen.xMin + 15);
  EXPECT_DOUBLE_EQ(menu.yMax, screen.yMax - 10);
  const auto post = bounds("facebook");
  EXPECT_DOUBLE_EQ(post.xMin, screen.xMin + 75);
  EXPECT_DOUBLE_EQ(post.yMax, screen.yMax - 10);
  const auto icon = *dialog->starsCounter()->icon()->contentBounds();
  EXPECT_DOUBLE_EQ(icon.xMax, screen.xMax - 15);
  EXPECT_DOUBLE_EQ(icon.yMin, screen.yMin + 10);

  const std::vector<std::string> parts{"menu", "facebook", "playAgain", "ressurect", "starsCounter"};
  std::vector<platform::Bounds> boxes;
  for (const auto& name : parts) boxes.push_back(bounds(name));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GE(boxes[i].xMin, screen.xMin) << parts[i];
    EXPECT_LE(boxes[i].xMax, screen.xMax) << parts[i];
    EXPECT_GE(boxes[i].yMin, screen.yMin) << parts[i];
    EXPECT_LE(boxes[i].yMax, screen.yMax) << parts[i];
    // Starting at i + 1 compares each pair once and no part with itself; five parts give ten
    // pairs.
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      // Separation along one axis is enough, and touching edges count as apart: 0 to 10 and 10 to
      // 20 do not overlap.
      const bool apart = boxes[i].xMax <= boxes[j].xMin || boxes[j].xMax <= boxes[i].xMin ||
                         boxes[i].yMax <= boxes[j].yMin || boxes[j].yMax <= boxes[i].yMin;
      EXPECT_TRUE(apart) << parts[i] << " overlaps " << parts[j];
    }
  }
  // Every button takes a tap at its centre.
  for (const auto& name : {"menu", "facebook", "playAgain", "ressurect"}) {
    const auto object = dialog->findByName(name);
    // Asks who would take the touch without sending one, so no button closes the dialog before the
    // others are checked.
    EXPECT_NE(driver.takerAt(testsupport::HeadlessDriver::centreOf(*object)), dialog->dimming()) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GameOverOnScreen, ::testing::Values(960.0, 1136.0, 1500.0));

// Resized while open, the dialog looks as one opened at the new size: every part there, inside the dim and the
// visible screen. With the post button pressed first, its inert picture follows in its place.
class GameOverResized : public dialogtest::DialogFixture {
 protected:
  GameOverResized() : DialogFixture(wide()) {}
  static testsupport::DriverOptions wide() {
    testsupport::DriverOptions options;
    options.pixelWidth = 1500;
    return options;
  }
  // Each part's bounds, by name.
  static std::map<std::string, platform::Bounds> parts(const DialogBase& dialog) {
    std::map<std::string, platform::Bounds> out;
    for (const char* name :
         {"menu", "facebook", "facebookPosted", "playAgain", "ressurect", "starsCounter", "distance"}) {
      if (const auto part = dialog.findByName(name)) out[name] = *part->contentBounds();
    }
    return out;
  }
};

TEST_F(GameOverResized, PartsStandAsInADialogOpenedAtEachSize) {
  for (const bool posted : {false, true}) {
    SCOPED_TRACE(posted ? "after the post" : "before the post");
    // The second round needs this, since the size loop of the first ends at 1920 x 1080.
    driver.platform().setPixelSize(1500, 640);
    layer->gameOverDialog(32.9, 500, recorder());
    const auto dialog = topDialog();
    if (posted) {
      ASSERT_TRUE(tapButton("facebook"));
    }
    // In alphabetical order, because the names are read back from a std::map, which iterates by
    // key.
    const std::vector<std::string> expected =
        posted
            ? std::vector<std::string>{"distance",  "facebookPosted", "menu",
                                       "playAgain", "ressurect",      "starsCounter"}
            : std::vector<std::string>{"distance", "facebook", "menu", "playAgain", "ressurect", "starsCounter"};
    // 1500 x 640 is also the opening size; coming back to it after 960 shows that a resize can be
    // undone.
    for (const platform::Size size : {platform::Size{960, 640}, platform::Size{1500, 640},
                                      platform::Size{800, 600}, platform::Size{1920, 1080}}) {
      SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
      driver.platform().setPixelSize(size.width, size.height);
      // The bounds are read one frame after the size change, not at once.
      driver.runFrames(1);
      const auto now = parts(*dialog);
      std::vector<std::string> names;
      for (const auto& [name, box] : now) names.push_back(name);
      EXPECT_EQ(names, expected);
      const platform::Bounds screen = driver.platform().screenBounds();
      const platform::Bounds dim = *dialog->dimming()->contentBounds();
      for (const auto& [name, box] : now) {
        EXPECT_TRUE(box.xMin >= screen.xMin && box.xMax <= screen.xMax && box.yMin >= screen.yMin &&
                    box.yMax <= screen.yMax)
            << name << " leaves the visible screen";
        EXPECT_TRUE(box.xMin >= dim.xMin && box.xMax <= dim.xMax && box.yMin >= dim.yMin && box.yMax <= dim.yMax)
            << name << " leaves the dim";
        const auto part = dialog->findByName(name);
        EXPECT_TRUE(driver.isShown(*part)) << name;
      }

      // One opened at this size from the start.
      layer->gameOverDialog(32.9, 500, recorder());
      const auto fresh = topDialog();
      // The new dialog needs the same press, otherwise it would hold "facebook" where the resized
      // one holds "facebookPosted" and the maps would differ by key.
      if (posted) {
        ASSERT_TRUE(tapButton("facebook"));
      }
      // Compares names and bounds together, without any tolerance.
      EXPECT_EQ(parts(*fresh), now);
      driver.back();
      // Back must have closed the fresh dialog alone; the next size is measured on the resized one
      // again.
      ASSERT_EQ(topDialog(), dialog);
    }
    driver.back();
    ASSERT_EQ(topDialog(), nullptr);
  }
}

}  // namespace
}  // namespace game
