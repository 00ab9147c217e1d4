// The menu, the information screen, a run, its pause and game-over dialogs, the resurrection offers, the score
// post's alerts and the debug overlay drawn in a real window (offscreen driver, software renderer) at 960 × 640
// and letterboxed at 1136 × 640. The frames are kept under the build folder ("screenshots/screens") to be
// looked at; each is checked for being drawn at all, for its buttons inside the visible screen, and for the
// layout of its dialogs and of the run's top panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "../ScreenTestApp.hpp"
#include "core/Setup.hpp"
#include "game/Catalogues.hpp"
#include "game/GameEngine.hpp"
#include "game/ScriptedJumper.hpp"
#include "game/Track.hpp"
#include "gui/TopPanel.hpp"
#include "gui/sdl/window_layout.hpp"
#include "platform/alerts.hpp"
#include "platform/clock.hpp"
#include "platform/headless/recording_social_network.hpp"
#include "platform/sdl/sdl_test_support.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "screens/GameScreen.hpp"
#include "utils/Console.hpp"
#include "utils/PerformanceOutput.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

class ScreensWindow : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { sdltest::useHeadlessDrivers(); }

  void start(bool debug = false) {
    const fs::path res = DOGRUN_RES_DIR;
    window = platform::openSdlWindow(
        platform::WindowOptions{.width = GetParam(), .height = 640, .softwareRenderer = true, .hidden = true});
    testsupport::DriverOptions options;
    options.pixelWidth = GetParam();
    options.makeRenderer = [&] { return window->createRenderBackend(res, platform::DisplayConfig{}); };
    options.makeTextMeasurer = [&] { return platform::makeSdlTextMeasurer(res, 2); };
    app = std::make_unique<ScreenTestApp>(std::move(options), nlohmann::json::object(), nullptr, debug);
  }
  // Frames stepped without drawing: only the frames shot are drawn.
  void advance(int frames) {
    for (int i = 0; i < frames; ++i) step();
  }
  void step() {
    app->driver->clock().advanceFrames(1);
    app->driver->platform().step();
  }
  bool until(const std::function<bool()>& done, int maxFrames = 60 * 60) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }
  void TearDown() override { app.reset(); }

  // Draws the frame, saves it as "<name>@<width>.png" and checks it is a picture; then that every shown button
  // lies inside the visible screen and that `dialogs` dialogs are open and laid out.
  void shoot(const std::string& name, int dialogs = 0) {
    const auto dir = fs::path(DOGRUN_RES_DIR).parent_path() / "screenshots" / "screens";
    fs::create_directories(dir);
    const auto file = dir / (name + "@" + std::to_string(GetParam()) + ".png");
    app->driver->platform().draw();
    ASSERT_TRUE(window->saveScreenshot(file));
    window->present();
    const sdltest::Picture shot = sdltest::Picture::load(file);
    ASSERT_TRUE(shot.valid());
    EXPECT_EQ(shot.width(), GetParam());
    std::set<int> colours;
    for (int y = 0; y < 640; y += 16) {
      for (int x = 0; x < shot.width(); x += 16) {
        const sdltest::Rgb c = shot.at(x, y);
        colours.insert(c.r / 16 * 256 + c.g / 16 * 16 + c.b / 16);
      }
    }
    EXPECT_GT(colours.size(), 12u) << name;
    const platform::Bounds screen = app->driver->platform().screenBounds();
    for (const auto& button :
         layout::shownBelow(*app->driver, app->driver->platform().stage(), layout::isButton)) {
      EXPECT_TRUE(layout::inside(*button, screen)) << name;
    }
    EXPECT_EQ(layout::expectDialogsLaidOut(*app->driver, name), dialogs) << name;
  }

  std::unique_ptr<platform::SdlWindow> window;
  std::unique_ptr<ScreenTestApp> app;
};

TEST_P(ScreensWindow, MenuInformationAndTheScorePostsAlerts) {
  start();
  Session::bestScore = 1234.5;
  app->screens().menuScreen();
  app->driver->tick();
  shoot("menu");

  app->driver->socialNetwork()->scriptLogin(platform::LoginOutcome::Failed);
  ASSERT_TRUE(app->press("fbPostScore"));
  advance(3);
  ASSERT_TRUE(app->driver->platform().alerts().isShowing());
  shoot("post_loginFailure");
  app->driver->platform().alerts().press(2);
  advance(4);
  ASSERT_TRUE(app->driver->platform().alerts().isShowing());
  shoot("post_success");
  app->driver->platform().alerts().press(1);
  app->driver->tick();

  ASSERT_TRUE(app->press("tools"));
  advance(30);
  shoot("tools", 1);
  ASSERT_TRUE(app->press("done"));

  ASSERT_TRUE(app->press("info"));
  shoot("info");
}

TEST_P(ScreensWindow, ARunItsPauseItsGameOverAndTheResurrectionOffers) {
  start();
  AppController::petShopState->setStars(700);
  app->screens().gameScreen();
  advance(4);
  auto screen = app->current<GameScreen>();
  auto& engine = *screen->engine();
  ScriptedJumper jumper(catalogues().dogs().front(), -0.0004,
                        [&](bool down) { app->driver->touch(down ? "began" : "ended", 240, 200); });
  advance(20);
  app->driver->tap(240, 200);
  for (int f = 0; f < 60 * 60 && engine.track().getMeasuredDistance() < 40; ++f) {
    jumper.beforeFrame(engine);
    step();
  }
  for (int f = 0; f < 90; ++f) {
    jumper.beforeFrame(engine);
    step();
  }
  shoot("run");
  layout::expectTopPanelLaidOut(*app->driver, engine, "run");
  EXPECT_TRUE(layout::apart(*screen->pauseButton(), *engine.topPanel().getLifeCounter().group()));

  ASSERT_TRUE(app->press("pause"));
  advance(30);
  shoot("pause", 1);
  ASSERT_TRUE(app->press("resume"));

  ASSERT_TRUE(until([&] { return app->shown("ressurect") != nullptr; }));
  advance(30);
  shoot("gameOver", 1);
  ASSERT_TRUE(app->press("ressurect"));
  advance(30);
  shoot("ressurect", 1);
  ASSERT_TRUE(app->press("play"));
  ASSERT_TRUE(until([&] { return app->shown("ressurect") != nullptr; }));
  advance(30);
  shoot("gameOver_second", 1);
  ASSERT_TRUE(app->press("ressurect"));
  advance(30);
  shoot("notEnoughtStars", 1);
}

TEST_P(ScreensWindow, TheDebugOverlay) {
  start(true);
  advance(90);
  shoot("debug_readout");
  const auto readout = AppController::performanceOutput();
  ASSERT_NE(readout, nullptr);
  ASSERT_TRUE(app->driver->tap(*readout->group()));
  advance(5);
  shoot("debug_console");
}

INSTANTIATE_TEST_SUITE_P(BothShapes, ScreensWindow, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::testing
