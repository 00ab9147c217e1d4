// The shop browser on the virtual clock: the strip's selected index and jumps, the touch mapping and slop, the
// section badges, buying dogs, themes and packs for stars, the question mark, and the strip replaced inside
// its own touch dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "petShop/PetShop.hpp"
#include "petShop/PetShopItemConsumable.hpp"
#include "petShop/PetShopItemNonConsumable.hpp"
#include "petShop/PetShopItemSection.hpp"
#include "petShop/PetShopState.hpp"
#include "petShop/SlideShow.hpp"
#include "platform/display_metrics.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/platform.hpp"
#include "platform/viewport.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/ButtonEvent.hpp"
#include "vandrel/ui/ScrollComponent.hpp"

namespace game {
namespace {

// Where the strip's slots are on the screen: the window's left edge, its top, a slot's middle height.
constexpr double kWindowLeft = 5;
constexpr double kSlotMiddleY = 190;

// The screen x of a point `slotX` units into slot `k` (from 1) with the strip at its start.
double slotScreenX(int k, double slotX = 75) { return kWindowLeft + (k - 1) * PetShop::kPitch + slotX; }

class PetShopTest : public ::testing::Test {
 protected:
  PetShopTest() {
    AppController::reset();
    AppController::setDebug(false);
    AppController::appInit();
    driver.runFrames(2);
    AppController::petShopState->setStars(0);
  }
  ~PetShopTest() override {
    if (shop) shop->destroy();
    AppController::reset();
    AppController::setDebug(std::nullopt);
  }

  // The browser on the stage above everything else, with recording dialogs; `answer` is what the unlock
  // dialog reports.
  std::shared_ptr<PetShop> show(std::shared_ptr<const PetShopItemConfig> root = nullptr) {
    if (!root) root = std::make_shared<const PetShopItemConfig>(loadPetShopItems(driver.platform().data()));
    PetShopDialogs dialogs;
    dialogs.reallyUnlock = [this](DialogCallback cb) {
      opened.emplace_back("unlock");
      if (cb) cb(answer);
    };
    dialogs.notEnoughtStars = [this](DialogCallback cb) {
      opened.emplace_back("notEnoughtStars");
      if (cb) cb("close");
    };
    dialogs.toolTip = [this](const ToolTipConfig& config) { opened.push_back("toolTip:" + config.headline); };
    shop = PetShop::create(root, dialogs);
    driver.platform().stage().insert(shop);
    shop->openTopMenu();
    driver.tick();
    return shop;
  }
  int taps() {
    int n = 0;
    for (const auto& c : driver.audioDevice().calls("play")) n += c.path.find("snd_tap") != std::string::npos;
    return n;
  }
  template <class View>
  std::shared_ptr<View> view(std::size_t index) {
    return std::dynamic_pointer_cast<View>(shop->views().at(index));
  }
  std::string inventoryFile() {
    std::ifstream in(driver.documentsDir() / std::string(kPetShopStateFileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The inventory as a fresh start would read it from the file.
  std::unique_ptr<PetShopState> reread() {
    auto state = std::make_unique<PetShopState>(driver.platform().files());
    state->loadPetShopState();
    return state;
  }

  testsupport::HeadlessDriver driver;
  std::shared_ptr<PetShop> shop;
  std::vector<std::string> opened;
  std::string answer = "unlock";
};

// A one-section tree with `count` dogs.
std::shared_ptr<const PetShopItemConfig> narrowTree(const PetShopItemConfig& shipped, std::size_t count) {
  PetShopItemConfig root = shipped;
  PetShopItemConfig pets = *findPetShopItem(root.items, "pets");
  pets.items.resize(count);
  root.items = {pets};
  return std::make_shared<const PetShopItemConfig>(root);
}

TEST_F(PetShopTest, SelectedIndexNamesTheLeftSlot) {
  show();
  shop->openSection("themes");
  auto& strip = *shop->strip();
  EXPECT_EQ(strip.getContentX(), -235);
  struct Case {
    double offset;  // from the start, leftwards negative
    int index;
  };
  for (const Case c : {Case{0, 1}, Case{-155, 1}, Case{-156, 2}, Case{-160, 2}, Case{-315, 2}, Case{-316, 3},
                       Case{40, 1}, Case{-2000, 6}}) {
    strip.content()->setX(c.offset);
    EXPECT_EQ(strip.getSelectedScreenIndex(), c.index) << c.offset;
  }
}

TEST_F(PetShopTest, SetSelectedScreenIndexKeepsTheContentInsideTheWindow) {
  show();
  struct Case {
    std::shared_ptr<const PetShopItemConfig> tree;  // null: the shipped one
    std::string section;
    int index;
    double contentX;
  };
  const PetShopItemConfig shipped = loadPetShopItems(driver.platform().data());
  const std::vector<Case> cases = {
      {nullptr, "themes", 1, -235},
      {nullptr, "themes", 3, -235 - 320},
      {nullptr, "themes", 6, 235 - 950},  // the right end meets the window's right edge
      {nullptr, "themes", 0, -235},       // never right of its start
      {nullptr, "pets", 4, 235 - 630},
      {narrowTree(shipped, 2), "pets", 2, -235},  // narrower than the window: at its left edge
      {narrowTree(shipped, 1), "pets", 1, -235},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + " " + std::to_string(c.index));
    if (shop) shop->destroy(), shop->removeSelf();
    show(c.tree);
    shop->openSection(c.section);
    shop->strip()->setSelectedScreenIndex(c.index);
    EXPECT_EQ(shop->strip()->getContentX(), c.contentX);
    driver.runFrames(90);  // the motion leaves a content inside the window where it is
    EXPECT_EQ(shop->strip()->getContentX(), c.contentX);
  }
}

TEST_F(PetShopTest, MoveToItemCentresItAndTheStateNamesTheLeftSlot) {
  show();
  EXPECT_EQ(shop->getCurrentSection(), std::nullopt);
  EXPECT_EQ(shop->getCurrentItem(), "themes");
  shop->openSection("pets");
  shop->moveToItem("pet_collie");
  EXPECT_EQ(shop->getCurrentItem(), "pet_corgi");
  shop->moveToItem("pet_jrt");  // the first stays at the left
  EXPECT_EQ(shop->getCurrentItem(), "pet_jrt");
  shop->moveToItem("pet_boxer");  // the last stays at the right end
  EXPECT_EQ(shop->getCurrentItem(), "pet_corgi");
  EXPECT_EQ(shop->strip()->getContentX(), 235 - 630);
  for (const std::optional<std::string>& id :
       {std::optional<std::string>("themes"), std::optional<std::string>("nope"), std::optional<std::string>()}) {
    shop->moveToItem(id);  // not on this level: nothing
    EXPECT_EQ(shop->strip()->getContentX(), 235 - 630);
  }
  auto strip = shop->strip();
  shop->openSection("pet_corgi");  // not a top-level section
  shop->openSection(std::nullopt);
  EXPECT_EQ(shop->strip(), strip);
  EXPECT_EQ(shop->getCurrentSection(), "pets");
  EXPECT_FALSE(shop->isTopLevel());
}

TEST_F(PetShopTest, ATapSelectsUnlessTheFingerMovedBeyondTheSlop) {
  struct Case {
    double dx, dy;
    bool selects;
  };
  for (const Case c : {Case{10, 0, true}, Case{11, 0, false}, Case{0, 10, true}, Case{0, -11, false},
                       Case{-10, 10, true}, Case{-11, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    if (shop) shop->destroy(), shop->removeSelf();
    show();
    const double x = slotScreenX(2);
    driver.touch("began", x, kSlotMiddleY);
    driver.tick();
    driver.touch("moved", x + c.dx, kSlotMiddleY + c.dy);
    driver.tick();
    driver.touch("ended", x + c.dx, kSlotMiddleY + c.dy);
    driver.tick();
    EXPECT_EQ(shop->getCurrentSection(), c.selects ? std::optional<std::string>("pets") : std::nullopt);
  }
}

TEST_F(PetShopTest, ADragScrollsTheStripAndSelectsNothing) {
  show();
  shop->openSection("themes");
  AppController::petShopState->setStars(100000);
  driver.drag({{{slotScreenX(2), kSlotMiddleY}, 0}, {{slotScreenX(1), kSlotMiddleY}, 300}});
  EXPECT_LT(shop->strip()->getContentX(), -235 - 150);
  EXPECT_TRUE(opened.empty());
}

// A slow drag comes as many small steps (at 960 × 640 a pixel is half a unit): the strip follows all of the
// finger's movement, at half speed past either end, whatever the step, and still stands on whole units.
TEST_F(PetShopTest, SlowDragsMoveTheStripByAllOfTheFingersMovement) {
  show();
  shop->openSection("themes");  // six themes: the content goes from 0 to -480, relative to the window
  auto& strip = *shop->strip();
  const auto& config = driver.platform().viewport().config();
  const double pixelAt1136 = platform::computeDisplayMetrics(config, 1136, 640).contentScaleX;
  struct Case {
    const char* name;
    double start;     // content x relative to the window
    double distance;  // of the finger, leftwards negative
    bool pastAnEdge;  // every step after the first runs at half speed
  };
  const Case cases[] = {
      {"inside, leftwards", -100, -50, false},
      {"inside, rightwards", -100, 25, false},
      {"past the start", 0, 30, true},
      {"past the end", -480, -30, true},
  };
  for (const double step : {0.5, 1.0, 1.5, pixelAt1136}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", steps of " + std::to_string(step));
      strip.content()->setX(c.start);
      const double sign = c.distance < 0 ? -1 : 1;
      const long steps = std::lround(std::abs(c.distance) / step);
      const double moved = sign * step * static_cast<double>(steps);
      double x = 200;
      driver.touch("began", x, kSlotMiddleY);
      for (long i = 0; i < steps; ++i) {
        driver.tick();
        x += sign * step;
        driver.touch("moved", x, kSlotMiddleY);
      }
      const double expected = c.pastAnEdge ? c.start + sign * step + (moved - sign * step) / 2 : c.start + moved;
      const double shown = strip.content()->x();
      EXPECT_EQ(shown, std::floor(shown)) << "on a whole unit";
      EXPECT_NEAR(shown, expected, 1.0);
      driver.touch("ended", x, kSlotMiddleY);
      driver.runFrames(90);
    }
  }
}

TEST_F(PetShopTest, TheSlotBorderLiesInTheMiddleOfTheGap) {
  struct Case {
    double x;
    std::optional<std::string> section;
  };
  // Item 1's right edge is at slot x 150; the border 5 further belongs to item 2.
  for (const Case& c : {Case{slotScreenX(1, 154.9), "themes"}, Case{slotScreenX(1, 155), "pets"},
                        Case{slotScreenX(3, 160), std::nullopt}}) {
    SCOPED_TRACE(c.x);
    if (shop) shop->destroy(), shop->removeSelf();
    show();
    driver.tap(c.x, 100);  // the height does not choose the slot
    EXPECT_EQ(shop->getCurrentSection(), c.section);
  }
}

TEST_F(PetShopTest, SectionBadgesCountWhatIsStillToGet) {
  show();
  ASSERT_EQ(shop->views().size(), 3u);
  // The default inventory: five locked themes, three locked dogs, five teleports.
  EXPECT_EQ(view<PetShopItemSection>(0)->thingsToGet(), 5);
  EXPECT_EQ(view<PetShopItemSection>(1)->thingsToGet(), 3);
  EXPECT_EQ(view<PetShopItemSection>(2)->thingsToGet(), 0);
  EXPECT_NE(driver.findShownText("5"), nullptr);
  EXPECT_NE(driver.findShownText("3"), nullptr);
  EXPECT_EQ(driver
                .findAll([](const platform::DisplayObject& d) {
                  const auto* image = dynamic_cast<const platform::Image*>(&d);
                  return image && image->path().ends_with("topMenu/item_menuBadge.png");
                })
                .size(),
            2u);

  AppController::petShopState->setConsumableCount({"teleports", 0});
  AppController::petShopState->setNonConsumableLocked({"pet_boxer", false});
  EXPECT_EQ(view<PetShopItemSection>(1)->thingsToGet(), 3);  // worked out when built
  shop->openTopMenu();
  EXPECT_EQ(view<PetShopItemSection>(1)->thingsToGet(), 2);
  EXPECT_EQ(view<PetShopItemSection>(2)->thingsToGet(), 3);  // each pack of an empty stock
}

TEST_F(PetShopTest, ABalanceEqualToThePriceUnlocksADogAndTheFileReadsBack) {
  show();
  shop->openSection("pets");
  auto corgi = view<PetShopItemNonConsumable>(1);
  ASSERT_TRUE(corgi->isLocked());
  EXPECT_FALSE(corgi->unlockedMark()->isVisible());
  AppController::petShopState->setStars(2500);
  driver.tap(slotScreenX(2), kSlotMiddleY);
  EXPECT_EQ(opened, (std::vector<std::string>{"unlock"}));
  EXPECT_EQ(taps(), 1);
  EXPECT_FALSE(corgi->isLocked());
  EXPECT_TRUE(corgi->unlockedMark()->isVisible());
  EXPECT_EQ(AppController::petShopState->getStars(), 0);
  const auto fromFile = reread();
  EXPECT_FALSE(fromFile->isNonConsumableLocked("pet_corgi"));
  EXPECT_EQ(fromFile->getStars(), 0);

  // Unlocked now: a tap does nothing at all, not even the sound.
  driver.tap(slotScreenX(2), kSlotMiddleY);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(taps(), 1);
}

TEST_F(PetShopTest, TooFewStarsOrACancelledUnlockChangesNothing) {
  show();
  shop->openSection("themes");
  AppController::petShopState->setStars(999);
  driver.tap(slotScreenX(2), kSlotMiddleY);  // medieval, 1000
  EXPECT_EQ(opened, (std::vector<std::string>{"notEnoughtStars"}));
  AppController::petShopState->setStars(1000);
  for (const char* result : {"cancel", "hwBack"}) {
    answer = result;
    driver.tap(slotScreenX(2), kSlotMiddleY);
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"notEnoughtStars", "unlock", "unlock"}));
  EXPECT_TRUE(view<PetShopItemNonConsumable>(1)->isLocked());
  EXPECT_TRUE(AppController::petShopState->isNonConsumableLocked("theme_medieval"));
  EXPECT_EQ(AppController::petShopState->getStars(), 1000);
  EXPECT_EQ(taps(), 3);
  // The free first theme shows its mark and takes no tap.
  EXPECT_FALSE(view<PetShopItemNonConsumable>(0)->isLocked());
  driver.tap(slotScreenX(1), kSlotMiddleY);
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(PetShopTest, APackCanBeBoughtAgainAndAgain) {
  show();
  shop->openSection("extras");
  AppController::petShopState->setStars(1000);
  for (int i = 0; i < 3; ++i) driver.tap(slotScreenX(1), kSlotMiddleY);  // 5 teleports for 500
  EXPECT_EQ(opened, (std::vector<std::string>{"unlock", "unlock", "notEnoughtStars"}));
  EXPECT_EQ(AppController::petShopState->getStars(), 0);
  EXPECT_EQ(AppController::petShopState->getConsumableCount("teleports"), 15);
  EXPECT_EQ(reread()->getConsumableCount("teleports"), 15);
  EXPECT_NE(driver.findShownText("5 teleports"), nullptr);
}

TEST_F(PetShopTest, TheQuestionMarkShowsItsPressAndOpensTheHelpWithoutAPurchase) {
  show();
  shop->openSection("extras");
  AppController::petShopState->setStars(100000);
  auto pack = view<PetShopItemConsumable>(0);
  ASSERT_TRUE(pack->hasQuestionMark());
  // The hit rectangle, edges included (x 102 … 150, y 0 … 48 of the slot).
  EXPECT_TRUE(pack->hitsQuestionMark(102, 0));
  EXPECT_TRUE(pack->hitsQuestionMark(150, 48));
  EXPECT_FALSE(pack->hitsQuestionMark(101.9, 10));
  EXPECT_FALSE(pack->hitsQuestionMark(120, 48.1));
  const double x = slotScreenX(1, 126);
  const double y = 65 + 24;

  driver.touch("began", x, y);
  driver.tick();
  EXPECT_TRUE(pack->questionMarkSel()->isVisible());
  EXPECT_FALSE(pack->questionMark()->isVisible());
  driver.touch("moved", x - 30, y);  // dragged away
  driver.tick();
  EXPECT_FALSE(pack->questionMarkSel()->isVisible());
  EXPECT_TRUE(pack->questionMark()->isVisible());
  driver.touch("ended", x - 30, y);
  driver.runFrames(90);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(shop->strip()->getContentX(), -235);

  driver.touch("began", x, y);
  driver.tick();
  driver.touch("ended", x, y);
  driver.tick();
  EXPECT_EQ(opened,
            (std::vector<std::string>{"toolTip:graphics/petShopScreen/tooltip/teleportHelp_headline.png"}));
  EXPECT_TRUE(pack->questionMark()->isVisible());
  EXPECT_FALSE(pack->questionMarkSel()->isVisible());
  EXPECT_EQ(AppController::petShopState->getStars(), 100000);
}

// A press on the question mark lets go wherever the finger lifts, and only a lift on the mark acts. The strip
// follows the finger, at half speed past its ends (the three packs fill the window exactly), so a finger that
// moves less than the tap's slop can still lift beside the mark: then nothing opens and nothing is bought.
TEST_F(PetShopTest, APressOnTheQuestionMarkActsOnlyWhenLiftedOnIt) {
  struct Case {
    const char* name;
    double pressX, pressY;  // on the mark (x 102 … 150, y 0 … 48 of the first slot)
    double stepX, stepY;    // the finger's steps, nine at most: within the slop
    int steps;
    std::vector<std::string> opens;
  };
  const std::vector<Case> cases = {
      {"on the mark", 106, 20, 1, 1, 2, {"toolTip:graphics/petShopScreen/tooltip/teleportHelp_headline.png"}},
      {"below the mark", 106, 44, 0, 1, 9, {}},
      {"right of the mark", 148, 20, 1, 0, 9, {}},
      {"left of the mark", 104, 20, -1, 0, 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (shop) shop->destroy(), shop->removeSelf();
    opened.clear();
    show();
    shop->openSection("extras");
    AppController::petShopState->setStars(100000);
    auto pack = view<PetShopItemConsumable>(0);
    const int tapsBefore = taps();
    double x = slotScreenX(1, c.pressX), y = 65 + c.pressY;
    driver.touch("began", x, y);
    ASSERT_TRUE(pack->questionMarkSel()->isVisible());
    for (int i = 0; i < c.steps; ++i) {
      driver.tick();
      x += c.stepX;
      y += c.stepY;
      driver.touch("moved", x, y);
    }
    driver.touch("ended", x, y);
    driver.runFrames(30);
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(taps() - tapsBefore, c.opens.empty() ? 0 : 1);
    EXPECT_TRUE(pack->questionMark()->isVisible());
    EXPECT_FALSE(pack->questionMarkSel()->isVisible());
    EXPECT_EQ(AppController::petShopState->getStars(), 100000);
  }
}

TEST_F(PetShopTest, ATouchTakenByAnotherObjectIsCancelledAndTheNextTapSelects) {
  show();
  shop->openSection("extras");
  auto pack = view<PetShopItemConsumable>(0);
  // A button below the strip's touch area, as the screen's back button lies.
  int pressed = 0;
  auto button = vandrel::ui::Button::create(platform::Rect::create(0, 0, 60, 40));
  button->setX(slotScreenX(1, 126));
  button->setY(65 + 24);
  driver.platform().stage().insert(button);
  driver.platform().stage().insert(shop);  // back on top
  platform::Handle listening = button->addButtonListener([&](const vandrel::ui::ButtonEvent& e) {
    if (e.phase == vandrel::ui::ButtonPhase::Selected) ++pressed;
  });
  const auto at = testsupport::HeadlessDriver::centreOf(*button);
  driver.touch("began", at.x, at.y);
  driver.tick();
  // The strip pressed the question mark, then lost the touch to the button.
  EXPECT_FALSE(shop->strip()->scrollComponent()->inputController()->isTracking());
  EXPECT_TRUE(pack->questionMark()->isVisible());
  EXPECT_FALSE(pack->questionMarkSel()->isVisible());
  driver.touch("ended", at.x, at.y);
  driver.tick();
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(opened.empty());

  button->removeSelf();
  AppController::petShopState->setStars(100000);
  driver.tap(slotScreenX(2), kSlotMiddleY);
  EXPECT_EQ(opened, (std::vector<std::string>{"unlock"}));
}

TEST_F(PetShopTest, ASectionThatReplacesTheStripInsideItsOwnSelectIsSafe) {
  show();
  std::weak_ptr<SlideShow> old = shop->strip();
  std::weak_ptr<PetShopItem> tapped = shop->views().at(1);
  driver.touch("began", slotScreenX(2), kSlotMiddleY);
  driver.touch("ended", slotScreenX(2), kSlotMiddleY);  // the section opens inside the strip's dispatch
  EXPECT_EQ(shop->getCurrentSection(), "pets");
  EXPECT_NE(shop->strip(), old.lock());
  EXPECT_FALSE(old.expired());  // kept until a later frame
  EXPECT_EQ(old.lock()->parent(), nullptr);
  driver.runFrames(2);
  EXPECT_TRUE(old.expired());
  EXPECT_TRUE(tapped.expired());
  // The new strip takes touches as usual.
  AppController::petShopState->setStars(2500);
  driver.tap(slotScreenX(2), kSlotMiddleY);
  EXPECT_EQ(opened, (std::vector<std::string>{"unlock"}));
}

TEST_F(PetShopTest, ANodeOfAnotherKindLeavesItsSlotEmpty) {
  PetShopItemConfig root = loadPetShopItems(driver.platform().data());
  PetShopItemConfig odd;
  odd.id = "odd";
  odd.itemType = 7;
  root.items.insert(root.items.begin() + 1, odd);
  show(std::make_shared<const PetShopItemConfig>(root));
  ASSERT_EQ(shop->views().size(), 4u);
  EXPECT_EQ(shop->views()[1], nullptr);
  driver.tap(slotScreenX(2), kSlotMiddleY);
  EXPECT_EQ(shop->getCurrentSection(), std::nullopt);
  driver.tap(slotScreenX(3), kSlotMiddleY);
  EXPECT_EQ(shop->getCurrentSection(), "pets");
}

}  // namespace
}  // namespace game
