// A run drawn in a real window (offscreen driver, software renderer) at 960 × 640, so with the "@2" pictures:
// the scripted jumper plays each theme until the dog is in the air with an obstacle and stars on screen, and
// the frame is kept under the build folder ("screenshots/run") to be looked at; the top panel's parts, the dog
// and the stars are checked by their bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "game/RunHarness.hpp"
#include "gui/sdl/window_layout.hpp"
#include "platform/clock.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/sdl/sdl_test_support.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace game::testing {
namespace {

class RunWindowTest : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { sdltest::useHeadlessDrivers(); }
};

bool onScreen(const TrackObject& o) {
  const auto b = o.graphicsBack->contentBounds();
  return b && b->xMin > 60 && b->xMax < 470;
}

TEST_P(RunWindowTest, ARunMidJumpWithStarsAnObstacleAndThePanel) {
  const std::filesystem::path res = DOGRUN_RES_DIR;
  auto window = platform::openSdlWindow(
      platform::WindowOptions{.width = 960, .height = 640, .softwareRenderer = true, .hidden = true});
  testsupport::DriverOptions options;
  options.makeRenderer = [&] { return window->createRenderBackend(res, platform::DisplayConfig{}); };
  options.makeTextMeasurer = [&] { return platform::makeSdlTextMeasurer(res, 2); };
  RunHarness run(GetParam(), 1, nlohmann::json::object(), std::move(options));
  run.services.seed = 7;
  run.begin();
  ScriptedJumper jumper = run.jumper();
  run.driver.runFrames(20);
  run.driver.tap(240, 200);
  bool framed = false;
  for (int frame = 0; frame < 60 * 60 * 3 && !framed; ++frame) {
    jumper.beforeFrame(*run.engine);
    // Stepped without drawing: only the chosen frame is drawn.
    run.driver.clock().advanceFrames(1);
    run.driver.platform().step();
    if (run.engine->track().getMeasuredDistance() < 60) continue;
    const Dog& dog = run.engine->dog();
    // Near the top of a jump.
    if (dog.state() != DogState::DOG_JUMP_RELEASED || std::abs(dog.movementVectorY) > 1.5) continue;
    bool barrier = false;
    int stars = 0;
    auto next = run.engine->track().getObjectQueue().iterator();
    while (auto o = next()) {
      if (!onScreen(**o)) continue;
      barrier = barrier || (*o)->type == 1;
      stars += (*o)->type == 3 ? 1 : 0;
    }
    framed = barrier && stars >= 2;
  }
  ASSERT_TRUE(framed) << "no frame with the dog in the air, an obstacle and two stars";
  EXPECT_TRUE(run.gameOvers.empty());

  const auto dir = res.parent_path() / "screenshots" / "run";
  std::filesystem::create_directories(dir);
  const auto file = dir / (std::string(GetParam()) + "@2.png");
  run.driver.platform().draw();
  ASSERT_TRUE(window->saveScreenshot(file));
  window->present();
  const sdltest::Picture shot = sdltest::Picture::load(file);
  ASSERT_TRUE(shot.valid());
  EXPECT_EQ(shot.width(), 960);
  // The scene is drawn, not a cleared window: many colours across the frame.
  std::set<int> colours;
  for (int y = 0; y < 640; y += 16) {
    for (int x = 0; x < 960; x += 16) {
      const sdltest::Rgb c = shot.at(x, y);
      colours.insert(c.r / 16 * 256 + c.g / 16 * 16 + c.b / 16);
    }
  }
  EXPECT_GT(colours.size(), 40u);
  // Laid out as the player sees it: the panel's parts in place, the dog and the framed objects on screen.
  layout::expectTopPanelLaidOut(run.driver, *run.engine, GetParam());
  const platform::Bounds screen = run.driver.platform().screenBounds();
  const auto dog = testsupport::HeadlessDriver::centreOf(*run.engine->dog().graphics);
  EXPECT_TRUE(screen.contains(dog.x, dog.y)) << dog.x << ", " << dog.y;
  auto next = run.engine->track().getObjectQueue().iterator();
  while (auto o = next()) {
    if ((*o)->type == 3 && onScreen(**o)) {
      EXPECT_TRUE(layout::inside(*(*o)->graphicsBack, screen));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, RunWindowTest,
                         ::testing::Values("shanghai", "medieval", "mountains", "night", "space", "train"));

}  // namespace
}  // namespace game::testing
