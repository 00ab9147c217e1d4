// Whole runs through the game screen and the real dialogs on the virtual clock: game over, the resurrection
// offer with too few and with enough stars, pause with its results, the back key on the "Android" profile,
// and the player's two files after each.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScreenTestApp.hpp"
#include "core/Autoplayer.hpp"
#include "core/SessionLine.hpp"
#include "game/Catalogues.hpp"
#include "game/Dog.hpp"
#include "game/GameEngine.hpp"
#include "game/RunHarness.hpp"
#include "game/Track.hpp"
#include "gui/TopPanel.hpp"
#include "platform/headless/recording_social_network.hpp"
#include "screens/GameScreen.hpp"
#include "screens/MenuScreen.hpp"
#include "utils/NumberFormatter.hpp"
#include "vandrel/ui/Button.hpp"

namespace game::testing {
namespace {

// Every theme runs on the fixture track whose barrier costs a life each time the dog runs into it.
void fixtureTrackEverywhere(platform::Platform& p) {
  putBarrierTrack(p);
  nlohmann::json themes = p.data().require("themes");
  for (auto& theme : themes) theme["trackConfig"] = "tracks.fixture";
  p.data().put("themes", themes);
}

class RunThroughScreens : public ::testing::Test {
 protected:
  explicit RunThroughScreens(testsupport::DriverOptions options = {})
      : app(std::move(options), nlohmann::json::object(), fixtureTrackEverywhere) {}

  // From the menu into a started run.
  std::shared_ptr<GameScreen> startRun() {
    app.screens().gameScreen();
    app.driver->runFrames(4);
    auto screen = app.current<GameScreen>();
    EXPECT_NE(screen, nullptr);
    EXPECT_FALSE(screen->engine()->paused());
    return screen;
  }
  bool runUntilShown(const std::string& name, int maxFrames = 60 * 60) {
    return app.driver->runUntil([&] { return app.shown(name) != nullptr; }, maxFrames);
  }
  [[nodiscard]] SessionRecord storedSession() const {
    return decodeSessionFile(app.file(std::string(Session::kSessionFileName)), {}).record;
  }
  [[nodiscard]] std::string shownDistance() const {
    const auto text = std::dynamic_pointer_cast<platform::Text>(app.shown("distance"));
    return text ? text->text() : "";
  }

  ScreenTestApp app;
};

TEST_F(RunThroughScreens, TooFewStarsForTheResurrectionLeadBackToTheGameOverThenToTheMenu) {
  AppController::petShopState->setStars(100);
  AppController::petShopState->storePetShopState();
  auto screen = startRun();
  ASSERT_TRUE(runUntilShown("ressurect"));
  EXPECT_TRUE(screen->engine()->paused());
  EXPECT_FALSE(screen->pauseButton()->isVisible()) << "the dialog's star counter stands in its place";
  EXPECT_EQ(app.soundsPlayed("game_over"), 1);
  EXPECT_TRUE(screen->musicTimerPending());
  const SessionRecord afterRun = storedSession();
  EXPECT_GT(afterRun.totalGameplayTime, 0) << "the run's time is written at its game over";

  ASSERT_TRUE(app.press("ressurect"));
  EXPECT_EQ(app.shown("ressurect"), nullptr) << "the game-over dialog closed";
  ASSERT_NE(app.shown("dismiss"), nullptr) << "not enough stars";
  EXPECT_EQ(app.shown("play"), nullptr);
  ASSERT_TRUE(app.press("dismiss"));
  ASSERT_NE(app.shown("ressurect"), nullptr) << "the game-over dialog again";
  EXPECT_EQ(AppController::petShopState->getStars(), 100);
  EXPECT_EQ(app.storedStars(), 100);

  ASSERT_TRUE(app.press("menu"));
  EXPECT_NE(app.current<MenuScreen>(), nullptr);
  EXPECT_EQ(app.shown("ressurect"), nullptr);
  EXPECT_EQ(storedSession(), afterRun) << "nothing more was played";
  EXPECT_EQ(app.storedStars(), 100);
}

TEST_F(RunThroughScreens, EnoughStarsPayForOneMoreHeartAndTheNextGameOverCostsMore) {
  AppController::petShopState->setStars(600);
  AppController::petShopState->storePetShopState();
  auto screen = startRun();
  ASSERT_TRUE(runUntilShown("ressurect"));
  const double timeAfterFirst = storedSession().totalGameplayTime;
  ASSERT_TRUE(app.press("ressurect"));
  ASSERT_NE(app.shown("play"), nullptr) << "the offer for the price";
  Session::launchesCounter += 1;  // in memory only, which a write of the session record would store
  const std::string sessionBefore = app.file(std::string(Session::kSessionFileName));
  ASSERT_TRUE(app.press("play"));
  EXPECT_EQ(AppController::petShopState->getStars(), 100);
  EXPECT_EQ(app.storedStars(), 100) << "the price is written";
  EXPECT_EQ(app.file(std::string(Session::kSessionFileName)), sessionBefore) << "paying writes only the inventory";

  // The run goes on with one heart; the jumper keeps the dog over the barriers until the heart has come back.
  auto& engine = *screen->engine();
  ScriptedJumper jumper(catalogues().dogs().front(), -0.0004,
                        [&](bool down) { app.driver->touch(down ? "began" : "ended", 240, 200); });
  for (int f = 0; f < 60 * 4; ++f) {
    jumper.beforeFrame(engine);
    app.driver->tick();
  }
  EXPECT_FALSE(engine.paused());
  EXPECT_TRUE(screen->pauseButton()->isVisible()) << "back with the run";
  EXPECT_EQ(engine.topPanel().getLifeCounter().getLifeCount(), 1);
  EXPECT_EQ(app.shown("ressurect"), nullptr);

  // Without the jumper the next barrier ends the run: game over again at a higher price.
  ASSERT_TRUE(runUntilShown("ressurect"));
  EXPECT_EQ(app.soundsPlayed("game_over"), 2);
  EXPECT_GT(storedSession().totalGameplayTime, timeAfterFirst);
  ASSERT_TRUE(app.press("ressurect"));
  ASSERT_NE(app.shown("dismiss"), nullptr) << "100 stars do not buy the second resurrection";
  ASSERT_TRUE(app.press("dismiss"));
  EXPECT_NE(app.driver->findText(NumberFormatter::formatNumber(1200, Session::language)), nullptr)
      << "the reopened dialog shows the higher price";
  ASSERT_TRUE(app.press("menu"));
  EXPECT_NE(app.current<MenuScreen>(), nullptr);
  EXPECT_EQ(app.storedStars(), 100);
}

TEST_F(RunThroughScreens, PausePlayAgainBuildsAFreshRunAndPauseMenuLeaves) {
  AppController::petShopState->setStars(40);
  AppController::petShopState->storePetShopState();
  auto first = startRun();
  app.driver->runFrames(30);
  // Changes in memory only, which any write would put into the files.
  Session::launchesCounter += 1;
  AppController::petShopState->setStars(41);
  const auto files = app.playerFiles();
  ASSERT_TRUE(app.press("pause"));
  EXPECT_TRUE(first->engine()->paused());
  EXPECT_EQ(app.playerFiles(), files) << "a pause credits the stars in memory and writes nothing";
  AppController::petShopState->setStars(40);
  EXPECT_EQ(app.logged("Game paused."), 1);
  ASSERT_NE(app.shown("resume"), nullptr);

  ASSERT_TRUE(app.press("playAgain"));
  auto second = app.current<GameScreen>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(first->engine(), nullptr) << "the old run was cleaned up first";
  EXPECT_EQ(app.screens().history().entries().back().name, ScreenName::GameScreen);
  EXPECT_EQ(app.screens().history().entries().size(), 2u);
  app.driver->runFrames(4);
  EXPECT_FALSE(second->engine()->paused());

  Session::launchesCounter += 1;
  const auto beforeResume = app.playerFiles();
  ASSERT_TRUE(app.press("pause"));
  ASSERT_TRUE(app.press("resume"));
  EXPECT_FALSE(second->engine()->paused());
  EXPECT_EQ(app.playerFiles(), beforeResume);
  ASSERT_TRUE(app.press("pause"));
  ASSERT_TRUE(app.press("menu"));
  EXPECT_NE(app.current<MenuScreen>(), nullptr);
  EXPECT_EQ(second->engine(), nullptr);
  EXPECT_FALSE(storedSession().selectedDog.empty());
  EXPECT_EQ(app.storedStars(), 40);
}

TEST_F(RunThroughScreens, FacebookOnTheGameOverPostsTheLastScoreAndTheDialogStays) {
  startRun();
  ASSERT_TRUE(runUntilShown("facebook"));
  Session::lastScore = 31.5;  // what the engine set for the run just ended, made visible in the post
  ASSERT_TRUE(app.press("facebook"));
  app.driver->runFrames(3);
  ASSERT_EQ(app.driver->socialNetwork()->requests().size(), 1u);
  EXPECT_EQ(app.driver->socialNetwork()->requests()[0].fields.at("message"),
            "I just ran 31.5 meters with my dog!");
  EXPECT_NE(app.shown("ressurect"), nullptr);
  EXPECT_NE(app.shown("facebookPosted"), nullptr);
}

TEST_F(RunThroughScreens, ASuspensionWhilePausedOpensNoSecondDialog) {
  auto screen = startRun();
  AppController::petShopState->setStars(55);
  app.driver->suspend();
  app.driver->resume();
  EXPECT_TRUE(screen->engine()->paused());
  EXPECT_EQ(app.storedStars(), 55) << "the suspension writes the inventory after the pause";
  app.driver->suspend();
  app.driver->resume();
  EXPECT_EQ(app.logged("Game paused."), 2);
  EXPECT_EQ(app.driver->findAll([](const platform::DisplayObject& o) { return o.name() == "resume"; }).size(), 1u);
  ASSERT_TRUE(app.press("resume"));
  EXPECT_FALSE(screen->engine()->paused());
}

// The back key on the "Android" profile: the newest dialog hears it first, so the press that closes the pause
// dialog resumes the run and never reaches the screen to pause it again.
TEST_F(RunThroughScreens, TheBackKeyPausesResumesAndLeavesTheGameOver) {
  auto screen = startRun();
  app.driver->runFrames(20);
  EXPECT_TRUE(app.driver->back());
  EXPECT_TRUE(screen->engine()->paused());
  EXPECT_NE(app.shown("resume"), nullptr);
  EXPECT_TRUE(app.driver->backUpConsumed()) << "the dialog's";

  EXPECT_TRUE(app.driver->back());
  EXPECT_EQ(app.shown("resume"), nullptr);
  EXPECT_FALSE(screen->engine()->paused()) << "resumed, not paused again";
  app.driver->tick();
  EXPECT_FALSE(screen->engine()->paused());

  ASSERT_TRUE(runUntilShown("ressurect"));
  EXPECT_TRUE(app.driver->back());
  EXPECT_NE(app.current<MenuScreen>(), nullptr);
  EXPECT_FALSE(app.driver->back()) << "the menu leaves the key alone";
}

// The window build's scripted player on the shipped tracks: it touches nothing while no run is on the screen,
// ends the tutorial start and keeps the run going with the run's own dog and rules.
TEST(ProgramsPlayer, KeepsTheRunOnTheScreenGoingAndPlaysNothingElsewhere) {
  ScreenTestApp app;
  const auto player = makeAutoplayer();
  int jumps = 0;
  const std::function<void(bool)> press = [&](bool down) {
    jumps += down ? 1 : 0;
    app.driver->touch(down ? "began" : "ended", 240, 200);
  };
  auto play = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      player(press);
      app.driver->tick();
    }
  };
  play(60);
  EXPECT_EQ(jumps, 0) << "the menu";
  app.screens().gameScreen();
  play(4);
  auto screen = app.current<GameScreen>();
  ASSERT_NE(screen, nullptr);
  play(60 * 40);
  auto& engine = *screen->engine();
  EXPECT_FALSE(engine.inTutorial());
  EXPECT_GT(jumps, 5);
  EXPECT_GT(engine.track().getMeasuredDistance(), 60);
  EXPECT_EQ(engine.topPanel().getLifeCounter().getLifeCount(), 3) << "lives lost on the way";
}

}  // namespace
}  // namespace game::testing
