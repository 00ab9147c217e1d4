/*
 * Checks the screen controller and its history on simple substitute screens. The fixture hands the
 * controller a factory that builds JournalScreen objects, and these write the controller's calls
 * into one shared journal, so a test can compare the exact order of steps. Depending on its name,
 * a screen reports ready inside init, later when the test says so, or not at all. take() empties
 * the journal between steps, and frames are driven by hand because a replaced screen is kept until
 * the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/ScreenController.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

enum class Ready { AtOnce, Never, Later };

// A screen that writes every call the controller makes into a shared journal.
class JournalScreen final : public IScreen {
 public:
  JournalScreen(ScreenName name, std::vector<std::string>& journal, Ready ready)
      : name_(std::string(screenNameText(name))), journal_(journal), ready_(ready) {
    journal_.push_back("new " + name_);
  }
  ~JournalScreen() override { journal_.push_back("destroyed " + name_); }

  void init(std::function<void()> ready) override {
    journal_.push_back("init " + name_);
    if (ready_ == Ready::AtOnce) ready();
    if (ready_ == Ready::Later) pendingReady = std::move(ready);
  }
  void open(const ScreenStateData& data) override {
    // A parent means the controller has already inserted the screen. Screens that are ready at
    // once open while still detached; one that is ready later opens inserted.
    journal_.push_back("open " + name_ + " " + data.dump() + (parent() ? " inserted" : " detached"));
  }
  void cleanUp(std::function<void()> done) override {
    // done runs between the two entries, so whatever the controller does in it, building the next
    // screen included, shows up before cleanUp returns.
    journal_.push_back("cleanUp " + name_);
    if (done) done();
    journal_.push_back("cleanUp returns " + name_);
  }
  ScreenStateData getCurrentStateData() override { return state; }
  [[nodiscard]] bool hasOnAppSuspended() const override { return suspendable; }
  void onAppSuspended() override { journal_.push_back("suspended " + name_); }

  ScreenStateData state;
  bool suspendable = false;
  std::function<void()> pendingReady;
  [[nodiscard]] const std::string& label() const { return name_; }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
  Ready ready_;
};

class Screens : public ::testing::Test {
 protected:
  Screens() {
    controller = ScreenController::create([this](ScreenName name) {
      // The name decides the behaviour: the game screen is the late one and the only one that
      // handles a suspend, while the menu and info screens do not report ready, so open is not
      // called on them.
      const bool neverReady = name == ScreenName::MenuScreen || name == ScreenName::InfoScreen;
      auto screen = std::make_shared<JournalScreen>(name, journal,
                                                    name == ScreenName::GameScreen ? Ready::Later
                                                    : neverReady                   ? Ready::Never
                                                                                   : Ready::AtOnce);
      screen->suspendable = name == ScreenName::GameScreen;
      return screen;
    });
    driver.platform().stage().insert(controller);
  }
  // The cast is unchecked: it holds because the factory above builds nothing but JournalScreen,
  // and a screen must be current.
  JournalScreen& current() { return static_cast<JournalScreen&>(*controller->currentScreen()); }
  std::vector<std::string> take() { return std::exchange(journal, {}); }
  [[nodiscard]] std::vector<ScreenName> historyNames() const {
    std::vector<ScreenName> names;
    for (const auto& e : controller->history().entries()) names.push_back(e.name);
    return names;
  }

  std::vector<std::string> journal;  // outlives the stage, whose screens write into it when they go
  testsupport::HeadlessDriver driver;
  std::shared_ptr<ScreenController> controller;
};

TEST_F(Screens, ASwitchRunsItsStepsInOrderAndTheOldScreenDiesOnTheNextFrame) {
  controller->menuScreen();
  EXPECT_EQ(take(), (std::vector<std::string>{"new MenuScreen", "init MenuScreen"}));  // the menu never opens
  EXPECT_EQ(controller->numChildren(), 1);
  // Set after the screen was shown: the controller asks for it when the screen is left and stores
  // it in entry 0 below. Entry 1 stays null because the data passed on opening goes to open() and
  // is not saved in the history.
  current().state = {{"ignored", true}};
  controller->selectDogScreen({{"currentItemIndex", 2}});
  EXPECT_EQ(take(), (std::vector<std::string>{"cleanUp MenuScreen", "new SelectDogScreen", "init SelectDogScreen",
                                              "open SelectDogScreen {\"currentItemIndex\":2} detached",
                                              "cleanUp returns MenuScreen"}));
  EXPECT_EQ(controller->numChildren(), 1);
  EXPECT_EQ(controller->child(0), controller->currentScreen());
  EXPECT_EQ(controller->retiredCount(), 1U);
  driver.tick();
  EXPECT_EQ(take(), std::vector<std::string>{"destroyed MenuScreen"});
  EXPECT_EQ(controller->history().entries()[0].data, (ScreenStateData{{"ignored", true}}));
  EXPECT_EQ(controller->history().entries()[1].data, nullptr);
}

TEST_F(Screens, BackReturnsWithTheStateTheScreenWasLeftIn) {
  controller->menuScreen();
  controller->selectDogScreen();
  current().state = {{"currentItemIndex", 3}};
  // The switch to the shop saves index 3 in the selection's entry; back then drops the shop's
  // entry and opens a new selection with that saved data, not with the null it was first opened
  // with.
  controller->petShopScreen({{"section", "pets"}, {"item", "pet_boxer"}});
  EXPECT_EQ(historyNames(), (std::vector<ScreenName>{ScreenName::MenuScreen, ScreenName::SelectDogScreen,
                                                     ScreenName::PetShopScreen}));
  take();
  controller->back();
  EXPECT_EQ(take(),
            (std::vector<std::string>{"cleanUp PetShopScreen", "new SelectDogScreen", "init SelectDogScreen",
                                      "open SelectDogScreen {\"currentItemIndex\":3} detached",
                                      "cleanUp returns PetShopScreen"}));
  EXPECT_EQ(historyNames(), (std::vector<ScreenName>{ScreenName::MenuScreen, ScreenName::SelectDogScreen}));
  controller->back();
  controller->back();  // one entry left: nothing happens
  EXPECT_EQ(historyNames(), std::vector<ScreenName>{ScreenName::MenuScreen});
  EXPECT_EQ(current().label(), "MenuScreen");
}

TEST_F(Screens, OpeningAScreenFromItselfBuildsANewOneAndKeepsOneEntry) {
  controller->gameScreen();
  // Comparing addresses works because no frame runs in between: the replaced screen is still held,
  // so its address cannot be reused.
  auto* first = controller->currentScreen().get();
  controller->gameScreen();
  EXPECT_NE(controller->currentScreen().get(), first);
  EXPECT_EQ(historyNames(), std::vector<ScreenName>{ScreenName::GameScreen});
  // The game screen opens when it reports ready, frames later.
  take();
  current().pendingReady();
  EXPECT_EQ(take(), std::vector<std::string>{"open GameScreen null inserted"});
}

TEST_F(Screens, ASuspendReachesOnlyAScreenThatHandlesIt) {
  controller->appSuspended();  // nothing shown
  controller->menuScreen();
  controller->appSuspended();
  controller->gameScreen();
  take();
  controller->appSuspended();
  EXPECT_EQ(take(), std::vector<std::string>{"suspended GameScreen"});
}

// A screen's own button switches away: the handler goes on in a live object after the switch.
TEST_F(Screens, AScreenMaySwitchAwayInsideItsOwnHandler) {
  controller->infoScreen();
  auto button = platform::Rect::create(0, 0, 100, 100);
  button->setHitTestable(true);
  controller->currentScreen()->insert(button);
  std::string after;
  // raw is taken when the listener is made, while the info screen is current; calling current() in
  // the handler after the switch would give the menu.
  const platform::Handle handler = button->addTapListener([&, raw = &current()](platform::TapEvent&) {
    controller->menuScreen();
    after = raw->label();  // the old screen is still alive here
    return true;
  });
  driver.tap(50, 50);
  EXPECT_EQ(after, "InfoScreen");
  EXPECT_EQ(current().label(), "MenuScreen");
  driver.tick();
  EXPECT_EQ(controller->retiredCount(), 0U);
}

TEST(ScreenHistory, PushSkipsTheSameTopPopNeedsTwoEntries) {
  ScreenHistory history;
  history.updateLastScreenStateData(1);  // empty: nothing
  EXPECT_EQ(history.pop(), std::nullopt);
  history.push(ScreenName::MenuScreen, nullptr);
  // The top already has this name, so the push adds no entry, and the pop that follows still finds
  // a single entry and refuses.
  history.push(ScreenName::MenuScreen, 5);
  EXPECT_EQ(history.entries().size(), 1U);
  EXPECT_EQ(history.pop(), std::nullopt);
  history.push(ScreenName::InfoScreen, nullptr);
  history.updateLastScreenStateData("x");
  EXPECT_EQ(history.entries().back().data, "x");
  // pop returns the entry that becomes the top, the menu, and not the info entry it removes.
  const auto top = history.pop();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->name, ScreenName::MenuScreen);
  EXPECT_EQ(history.entries().size(), 1U);
}

}  // namespace
}  // namespace game
