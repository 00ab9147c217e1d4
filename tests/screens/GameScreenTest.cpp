// The game screen in the started application: its four loading frames, the run's dog and theme, the pause
// procedure's guards, the music after a game over and what cleanUp ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreenTestApp.hpp"
#include "core/SoundController.hpp"
#include "game/Catalogues.hpp"
#include "game/Dog.hpp"
#include "game/GameEngine.hpp"
#include "game/IngameStatistics.hpp"
#include "game/ScriptedJumper.hpp"
#include "gui/LoadingScreen.hpp"
#include "platform/display_metrics.hpp"
#include "platform/runtime.hpp"
#include "screens/GameScreen.hpp"
#include "screens/MenuScreen.hpp"
#include "vandrel/ui/Button.hpp"

namespace game::testing {
namespace {

bool overlayShown() { return AppController::loadingScreen()->isVisible(); }

TEST(GameScreen, LoadsOverFourFramesThenStartsTheRun) {
  ScreenTestApp app;
  const std::size_t frameListeners = app.driver->platform().runtime().frameListenerCount();
  app.screens().gameScreen();
  auto screen = app.current<GameScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->engine(), nullptr);
  EXPECT_FALSE(overlayShown());

  app.driver->tick();  // 1: the overlay
  EXPECT_TRUE(overlayShown());
  EXPECT_EQ(screen->engine(), nullptr);
  app.driver->tick();  // 2: the run is built and drawn once, still paused
  EXPECT_TRUE(overlayShown());
  ASSERT_NE(screen->engine(), nullptr);
  EXPECT_TRUE(screen->engine()->paused());
  EXPECT_NE(screen->pauseButton(), nullptr);
  EXPECT_EQ(screen->engine()->group()->parent(), screen.get());
  app.driver->tick();  // 3: the overlay goes
  EXPECT_FALSE(overlayShown());
  EXPECT_TRUE(screen->engine()->paused());
  app.driver->tick();  // 4: ready; the controller opens the screen and the run starts
  EXPECT_FALSE(screen->engine()->paused());
  EXPECT_EQ(screen->loadingStage(), 5);
  app.driver->tick();
  EXPECT_EQ(app.driver->platform().runtime().frameListenerCount(), frameListeners + 1)
      << "the loading handler is gone; the run's own frame handler remains";
}

TEST(GameScreen, UnknownStoredDogAndThemeFallBackToTheFirstRecords) {
  ScreenTestApp app;
  Session::selectedDog = "no-such-dog";
  Session::selectedTheme = "no-such-theme";
  app.screens().gameScreen();
  app.driver->runFrames(4);
  auto screen = app.current<GameScreen>();
  ASSERT_NE(screen->engine(), nullptr);
  EXPECT_EQ(SoundController::loadedDogId(), catalogues().dogs().front().id);
  const auto& first = catalogues().themes().front();
  app.driver->runFrames(60);
  EXPECT_EQ(SoundController::musicPath(), first.music.value_or(SoundController::kMainTheme));
}

// Also after each resize of the window while the run is on.
TEST(GameScreen, ThePauseButtonSitsInTheVisibleScreensTopRightCorner) {
  for (const double width : {960.0, 1136.0, 1500.0}) {
    testsupport::DriverOptions options;
    options.pixelWidth = width;
    ScreenTestApp app(options);
    app.screens().gameScreen();
    app.driver->runFrames(4);
    for (const platform::Size size : {platform::Size{width, 640}, platform::Size{960, 640},
                                      platform::Size{1500, 640}, platform::Size{800, 600}}) {
      SCOPED_TRACE(::testing::Message() << "built at " << width << ", now " << size.width << "x" << size.height);
      app.driver->platform().setPixelSize(size.width, size.height);
      app.driver->tick();
      const platform::Bounds screen = app.driver->platform().screenBounds();
      const auto bounds = app.current<GameScreen>()->pauseButton()->contentBounds();
      EXPECT_NEAR(bounds->xMax, screen.xMax, 1e-9);
      EXPECT_NEAR(bounds->yMin, screen.yMin, 1e-9);
    }
  }
}

TEST(GameScreen, ASuspensionBeforeTheRunIsBuiltOnlyLogs) {
  ScreenTestApp app;
  app.screens().gameScreen();
  app.driver->tick();
  app.driver->suspend();
  EXPECT_EQ(app.logged("Game paused."), 1);
  app.driver->resume();
  app.driver->runFrames(4);
  auto screen = app.current<GameScreen>();
  EXPECT_FALSE(screen->engine()->paused()) << "the run starts as usual";
  // Left while still loading: nothing of the run to clean up.
  app.screens().gameScreen();
  app.driver->tick();
  app.screens().menuScreen();
  EXPECT_NE(app.current<MenuScreen>(), nullptr);
  EXPECT_FALSE(overlayShown()) << "the overlay the left screen showed goes with it";
  app.driver->runFrames(5);
  EXPECT_FALSE(overlayShown());
}

// The exit path (the window closed, Ctrl+Q, a signal) does not pause the run: the stars collected since the
// last pause are credited before the files are written, and only once.
TEST(GameScreen, TheExitPathKeepsTheStarsOfTheRunningRunOnce) {
  ScreenTestApp app;
  AppController::petShopState->setStars(600);
  AppController::petShopState->storePetShopState();
  app.screens().gameScreen();
  app.driver->runFrames(4);
  GameEngine& engine = *app.current<GameScreen>()->engine();
  const auto& dogs = catalogues().dogs();
  const auto dog =
      std::find_if(dogs.begin(), dogs.end(), [](const auto& d) { return d.id == Session::selectedDog; });
  ASSERT_NE(dog, dogs.end());
  ScriptedJumper jumper(*dog, -0.0004, [&](bool down) { app.driver->touch(down ? "began" : "ended", 240, 200); });
  app.driver->runFrames(20);
  app.driver->tap(240, 200);  // ends the tutorial start
  for (int frame = 0; frame < 60 * 60 * 3 && engine.statistics().stars() < 20; ++frame) {
    jumper.beforeFrame(engine);
    app.driver->tick();
  }
  const int collected = engine.statistics().stars();
  ASSERT_GE(collected, 20);
  ASSERT_FALSE(engine.paused());

  app.driver->exitApp();
  EXPECT_EQ(app.storedStars(), 600 + collected);
  EXPECT_FALSE(engine.paused()) << "the run itself is left as it was";
  app.driver->suspend();  // a pause after the exit hands nothing over again
  EXPECT_EQ(AppController::petShopState->getStars(), 600 + collected);
  EXPECT_EQ(app.storedStars(), 600 + collected);
}

// While the engine has paused itself (the last hit's 800 ms), neither the button nor the back key pauses.
TEST(GameScreen, NoPauseWhileTheEngineHasPausedItself) {
  ScreenTestApp app;
  app.screens().gameScreen();
  app.driver->runFrames(4);
  auto screen = app.current<GameScreen>();
  screen->engine()->pause();
  const int taps = app.soundsPlayed("snd_tap");
  EXPECT_FALSE(app.driver->back()) << "a paused run leaves the key to whatever is open";
  ASSERT_TRUE(app.press("pause"));
  EXPECT_EQ(app.logged("Game paused."), 1);
  EXPECT_EQ(app.soundsPlayed("snd_tap"), taps + 1) << "the button still plays its tap";
}

// The music comes back 2000 ms after a game over, over 300 ms. A second game over inside those 2000 ms replaces
// the pending timer, and leaving the screen cancels it.
TEST(GameScreen, MusicComesBackAfterAGameOverOnceAndNeverIntoALeftScreen) {
  ScreenTestApp app;
  app.screens().gameScreen();
  app.driver->runFrames(4);
  auto screen = app.current<GameScreen>();
  auto& audio = app.driver->audioDevice();
  app.driver->runFrames(60);         // the run's music has faded in
  SoundController::fadeTheme(0, 0);  // as the dog's death leaves it
  screen->engine()->onGameFinished(12.5, 500);
  EXPECT_TRUE(screen->musicTimerPending());
  EXPECT_EQ(app.soundsPlayed("game_over"), 1);
  app.driver->runFrames(60);  // 1000 ms
  screen->engine()->onGameFinished(14, 1200);
  app.driver->runFrames(72);  // 2200 ms after the first
  EXPECT_EQ(audio.volume(1), 0) << "the first game over's timer was cancelled";
  app.driver->runFrames(60 + 18 + 2);  // 2000 + 300 ms after the second
  EXPECT_NEAR(audio.volume(1), 1, 1e-9);
  EXPECT_FALSE(screen->musicTimerPending());

  SoundController::fadeTheme(0, 0);
  screen->engine()->onGameFinished(20, 1500);
  app.driver->runFrames(30);
  app.screens().menuScreen();
  EXPECT_FALSE(screen->musicTimerPending());
  EXPECT_EQ(screen->engine(), nullptr);
  app.driver->runFrames(60 * 3);
  EXPECT_NEAR(audio.volume(1), 1, 1e-9) << "the main theme's fade brought it back instead";
}

}  // namespace
}  // namespace game::testing
