// The dialog layer and what all seven dialogs share: the modal dimming, the results of their buttons and of
// the back key, the key rule on Android and on other platforms, and dialogs that close inside their own
// handlers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogFixture.hpp"
#include "gui/dialogs/GameOverDialog.hpp"
#include "gui/dialogs/ToolsDialog.hpp"
#include "localization/LanguageManager.hpp"

namespace game {
namespace {

using dialogtest::DialogFixture;

struct Opener {
  std::string name;
  std::function<void(WindowController&, DialogCallback)> open;
  std::vector<std::string> buttons;  // every button that closes the dialog and reports its id
  std::optional<std::string> back;   // what the back key reports (none: closes without a result)
  platform::Color dim;               // 0-255 components
};

const ToolTipConfig kTeleportHelp{"graphics/petShopScreen/tooltip/teleportHelp_bg.png",
                                  "graphics/petShopScreen/tooltip/teleportHelp_headline.png",
                                  "graphics/petShopScreen/tooltip/teleportHelp_text.png"};

std::vector<Opener> openers() {
  return {
      {"pause",
       [](WindowController& w, DialogCallback cb) { w.gamePausedDialog(std::move(cb)); },
       {"playAgain", "menu", "resume"},
       "hwBack",
       {0, 26, 43, 100}},
      {"unlock",
       [](WindowController& w, DialogCallback cb) { w.reallyUnlockDialog(std::move(cb)); },
       {"cancel", "unlock"},
       "hwBack",
       {0, 19, 51, 100}},
      {"resurrect",
       [](WindowController& w, DialogCallback cb) { w.ressurectDialog(std::move(cb)); },
       {"dismiss", "play"},
       "hwBack",
       {0, 19, 51, 100}},
      {"notEnough",
       [](WindowController& w, DialogCallback cb) { w.notEnoughtStarsDialog(std::move(cb)); },
       {"dismiss"},
       "hwBack",
       {0, 19, 51, 100}},
      {"toolTip",
       [](WindowController& w, DialogCallback cb) { w.toolTipDialog(kTeleportHelp, std::move(cb)); },
       {"close"},
       "hwBack",
       {0, 10, 15, 240}},
      {"gameOver",
       [](WindowController& w, DialogCallback cb) { w.gameOverDialog(12.5, 20, std::move(cb)); },
       {"playAgain", "ressurect", "menu"},
       "hwBack",
       {0, 19, 51, 200}},
      {"tools",
       [](WindowController& w, DialogCallback cb) { w.toolsDialog(std::move(cb)); },
       {"done"},
       std::nullopt,
       {0, 10, 15, 240}},
  };
}

class DialogLayer : public DialogFixture {};

// The pictures of the subtree that the resource manager could not find (its placeholders' names).
void collectMissing(const platform::DisplayObject& object, std::vector<std::string>& missing) {
  if (object.name().rfind("missing:", 0) == 0) missing.push_back(object.name());
  if (const auto* group = object.asGroup()) {
    for (const auto& child : group->children()) collectMissing(*child, missing);
  }
}

TEST_F(DialogLayer, TheDimmingCoversTheSafeZoneAndSwallowsEveryTouchAndTapBeneath) {
  for (const Opener& o : openers()) {
    SCOPED_TRACE(o.name);
    o.open(*layer, recorder());
    const int tapsBefore = taps();
    const auto dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> missing;
    collectMissing(*dialog, missing);
    EXPECT_TRUE(missing.empty()) << missing.front();
    const auto dim = dialog->dimming();
    ASSERT_EQ(layer->children().size(), 1U);
    EXPECT_EQ(dialog->children().front(), dim);  // bottom of the dialog
    const auto bounds = *dim->contentBounds();
    EXPECT_DOUBLE_EQ(bounds.xMin, -45);
    EXPECT_DOUBLE_EQ(bounds.yMin, -30);
    EXPECT_DOUBLE_EQ(bounds.width(), 570);
    EXPECT_DOUBLE_EQ(bounds.height(), 380);
    const platform::Color c = dim->fillColor();
    EXPECT_NEAR(c.r * 255, o.dim.r, 1e-3);
    EXPECT_NEAR(c.g * 255, o.dim.g, 1e-3);
    EXPECT_NEAR(c.b * 255, o.dim.b, 1e-3);
    EXPECT_NEAR(c.a * 255, o.dim.a, 1e-3);
    // Taps, a long press and a swipe over the dimmed area, the corners of the content area included.
    for (const platform::Point p : {platform::Point{3, 3}, {477, 3}, {3, 317}, {240, 2}, {-40, -25}, {500, 330}}) {
      if (driver.takerAt(p) != dim) continue;  // a corner control of the dialog stands there
      driver.tap(p.x, p.y);
    }
    driver.hold(2, 160, 600);
    driver.swipe({2, 100}, {2, 300}, 300);
    EXPECT_EQ(beneath, 0);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(taps(), tapsBefore);
    // Closed, the layer lets touches through again.
    if (o.back) {
      driver.back();
    } else {
      tapButton("done");
    }
    EXPECT_EQ(topDialog(), nullptr);
    driver.tap(3, 3);
    EXPECT_GT(beneath, 0);
    beneath = 0;
    results.clear();
  }
}

TEST_F(DialogLayer, EachButtonAndTheBackKeyReportOnceAfterTheDialogLeftTheLayer) {
  for (const Opener& o : openers()) {
    std::vector<std::optional<std::string>> ways(o.buttons.begin(), o.buttons.end());
    ways.emplace_back(std::nullopt);  // the back key
    for (const auto& button : ways) {
      SCOPED_TRACE(o.name + " " + button.value_or("back key"));
      std::vector<std::string> got;
      bool inLayerAtCallback = true;
      std::weak_ptr<DialogBase> opened;
      o.open(*layer, [&](const std::string& r) {
        got.push_back(r);
        inLayerAtCallback = opened.lock() && opened.lock()->parent() != nullptr;
      });
      opened = topDialog();
      const int tapsBefore = taps();
      backUpsBeneath = 0;
      if (button) {
        ASSERT_TRUE(tapButton(*button));
      } else {
        EXPECT_TRUE(driver.back());
        EXPECT_EQ(backUpsBeneath, 1) << "the dialog stopped listening on down";
        backUpsBeneath = 0;
      }
      EXPECT_EQ(topDialog(), nullptr);
      EXPECT_TRUE(opened.expired()) << "nothing keeps a closed dialog";
      EXPECT_EQ(taps() - tapsBefore, 1);
      const std::optional<std::string> expected = button ? button : o.back;
      if (expected) {
        EXPECT_EQ(got, std::vector<std::string>{*expected});
        EXPECT_FALSE(inLayerAtCallback);
      } else {
        EXPECT_TRUE(got.empty());
      }
      // Neither a later back key nor a tap on the dialog's old place reaches it.
      EXPECT_EQ(backsBeneath, 0);
      driver.back();
      EXPECT_EQ(backsBeneath, 1);
      backsBeneath = 0;
      EXPECT_EQ(got.size(), expected ? 1U : 0U);
    }
  }
}

TEST_F(DialogLayer, EveryPictureIsFoundInBothLanguages) {
  for (const std::string language : {"en_GB", "de"}) {
    LanguageManager::setLanguage(language);
    for (const Opener& o : openers()) {
      SCOPED_TRACE(language + " " + o.name);
      o.open(*layer, nullptr);
      std::vector<std::string> missing;
      collectMissing(*topDialog(), missing);
      EXPECT_TRUE(missing.empty()) << missing.front();
    }
  }
}

TEST_F(DialogLayer, APressThatSlidesOffAButtonBeforeLiftingDoesNotClose) {
  for (const Opener& o : openers()) {
    SCOPED_TRACE(o.name);
    o.open(*layer, recorder());
    const auto button = inTop(o.buttons.front());
    ASSERT_NE(button, nullptr);
    const auto c = testsupport::HeadlessDriver::centreOf(*button);
    const auto b = *button->contentBounds();
    driver.touch("began", c.x, c.y);
    driver.tick();
    driver.touch("moved", b.xMax + 4, c.y);
    driver.tick();
    driver.touch("ended", b.xMax + 4, c.y);
    driver.tick();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(topDialog()->isOpen());
    EXPECT_EQ(taps(), 0);
    EXPECT_EQ(beneath, 0);
    // A press that begins on the dimming and slides onto the button does nothing either.
    driver.touch("began", 2, 2);
    driver.touch("moved", c.x, c.y);
    driver.touch("ended", c.x, c.y);
    driver.tick();
    EXPECT_TRUE(results.empty());
  }
}

TEST_F(DialogLayer, TheBackKeyReachesTheNewestDialogFirstAndThenWhatLiesBeneath) {
  layer->gamePausedDialog(recorder());
  layer->notEnoughtStarsDialog(recorder());
  ASSERT_EQ(openDialogs().size(), 2U);
  // Up alone, and down, are consumed while a dialog is open; other keys are not.
  EXPECT_TRUE(key(platform::KeyPhase::Up, "back"));
  EXPECT_EQ(backUpsBeneath, 0);
  EXPECT_FALSE(key(platform::KeyPhase::Down, "menu"));
  EXPECT_FALSE(key(platform::KeyPhase::Up, "volumeUp"));
  EXPECT_EQ(openDialogs().size(), 2U);
  // A button closes the top one; the next back goes to the pause dialog beneath, then to the screen.
  ASSERT_TRUE(tapButton("dismiss"));
  EXPECT_TRUE(driver.back());
  EXPECT_EQ(results, (std::vector<std::string>{"dismiss", "hwBack"}));
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(backsBeneath, 0);
  driver.back();
  EXPECT_EQ(backsBeneath, 1);
}

TEST_F(DialogLayer, ADialogClosesOnceWhenTheBackKeyComesWhileAButtonIsHeld) {
  layer->ressurectDialog(recorder());
  const auto play = inTop("play");
  const auto c = testsupport::HeadlessDriver::centreOf(*play);
  driver.touch("began", c.x, c.y);
  driver.tick();
  EXPECT_TRUE(driver.back());
  driver.touch("ended", c.x, c.y);
  driver.tick();
  EXPECT_EQ(results, std::vector<std::string>{"hwBack"});
  EXPECT_EQ(taps(), 1);
  EXPECT_TRUE(openDialogs().empty());
}

TEST_F(DialogLayer, ACallbackMayOpenTheNextDialogAndADialogMayCloseInsideItsOwnHandler) {
  // As the resurrection offer does: each result opens the next dialog, which finds the layer without the old.
  std::vector<std::size_t> dialogsSeen;
  std::function<void(const std::string&)> next;
  int reopened = 0;
  next = [&](const std::string& result) {
    results.push_back(result);
    dialogsSeen.push_back(openDialogs().size());
    if (++reopened < 3) layer->gameOverDialog(40, 7, next);
  };
  layer->gameOverDialog(40, 7, next);
  ASSERT_TRUE(tapButton("ressurect"));
  driver.back();
  ASSERT_TRUE(tapButton("playAgain"));
  EXPECT_EQ(results, (std::vector<std::string>{"ressurect", "hwBack", "playAgain"}));
  EXPECT_EQ(dialogsSeen, (std::vector<std::size_t>{0, 0, 0}));
  EXPECT_TRUE(openDialogs().empty());

  // The layer itself dropped inside the callback: the dialog holds itself until its steps are done.
  auto lone = WindowController::create();
  AppController::rootGroup()->insert(lone);
  lone->setX(-240);
  lone->setY(-160);
  std::weak_ptr<WindowController> weakLayer = lone;
  lone->ressurectDialog([&](const std::string& r) {
    results.push_back(r);
    if (auto l = weakLayer.lock()) l->removeSelf();
  });
  const auto play = lone->findByName("play");
  lone.reset();
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(driver.tap(*play));
  EXPECT_EQ(results.back(), "play");
  EXPECT_TRUE(weakLayer.expired());
}

TEST_F(DialogLayer, AToolTipShowsOnlyThePicturesItsConfigNamesAndClosesWithoutACallback) {
  struct Case {
    ToolTipConfig config;
    int pictures;
  };
  for (const Case& c : {Case{kTeleportHelp, 3}, Case{{}, 0},
                        Case{{"", "graphics/petShopScreen/tooltip/teleportHelp_headline.png", ""}, 1}}) {
    for (bool byBack : {false, true}) {
      layer->toolTipDialog(c.config, nullptr);
      const auto dialog = topDialog();
      ASSERT_NE(dialog, nullptr);
      // The dimming, the pictures present, and the close button.
      EXPECT_EQ(dialog->numChildren(), 2 + c.pictures);
      for (const auto& child : dialog->children()) {
        EXPECT_EQ(child->name().rfind("missing:", 0), std::string::npos) << child->name();
      }
      if (byBack) {
        EXPECT_TRUE(driver.back());
      } else {
        ASSERT_TRUE(tapButton("close"));
      }
      EXPECT_TRUE(openDialogs().empty());
    }
  }
}

class DialogsOffAndroid : public DialogFixture {
 protected:
  DialogsOffAndroid() : DialogFixture(dialogtest::onProfile("iPhone OS")) {}
};

TEST_F(DialogsOffAndroid, NoDialogListensToTheKeys) {
  for (const Opener& o : openers()) {
    SCOPED_TRACE(o.name);
    o.open(*layer, recorder());
    EXPECT_FALSE(topDialog()->isListeningForKeys());
  }
  // The key goes past every dialog to the screen's own handler.
  driver.back();
  EXPECT_EQ(backsBeneath, 1);
  EXPECT_EQ(openDialogs().size(), openers().size());
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace game
