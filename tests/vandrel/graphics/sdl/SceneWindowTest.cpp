// The framework's runtime in a real window: a scene pushed with a shift transition, caught half-way, with an
// animated dog from its sprite sheet in the incoming scene and the system information panel's line at the
// bottom-left corner. The screenshots are kept under the build folder ("screenshots/vandrel").
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/sdl_test_support.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "vandrel/core/FrameworkContext.hpp"
#include "vandrel/core/action/ActionAnimation.hpp"
#include "vandrel/graphics/resources/SpriteSheetManager.hpp"
#include "vandrel/graphics/scene/SceneAnimationNone.hpp"
#include "vandrel/graphics/scene/SceneAnimationShift.hpp"
#include "vandrel/graphics/scene/SceneDirector.hpp"
#include "vandrel/system/SystemInfoPanel.hpp"

namespace vandrel {
namespace {

using sdltest::near;
using sdltest::Rgb;

class FrameworkWindow {
 public:
  FrameworkWindow() {
    sdltest::useHeadlessDrivers();
    FrameworkContext::reset();
    const std::filesystem::path res = DOGRUN_RES_DIR;
    window_ = platform::openSdlWindow(
        platform::WindowOptions{.width = 960, .height = 640, .softwareRenderer = true, .hidden = true});
    auto clock = std::make_unique<platform::VirtualClock>(60.0);
    clock_ = clock.get();
    platform::Backends backends;
    backends.audioDevice = std::make_unique<platform::RecordingAudioDevice>(*clock_);
    backends.clock = std::move(clock);
    backends.shell = std::make_unique<platform::RecordingShell>();
    backends.renderer = window_->createRenderBackend(res, platform::DisplayConfig{});
    backends.textMeasurer = platform::makeSdlTextMeasurer(res, 2);
    platform::PlatformOptions options;
    options.resourceDir = res;
    options.documentsDir = documents_.path();
    platform_ = std::make_unique<platform::Platform>(std::move(options), std::move(backends));
  }
  ~FrameworkWindow() { FrameworkContext::reset(); }

  platform::Stage& stage() { return platform_->stage(); }
  // Each frame is drawn, as the window build does, so textures are made and counted.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock_->advanceFrames(1);
      platform_->step();
      platform_->draw();
      window_->present();
    }
  }
  sdltest::Picture shoot(const std::string& name) {
    const auto dir = std::filesystem::path(DOGRUN_RES_DIR).parent_path() / "screenshots" / "vandrel";
    std::filesystem::create_directories(dir);
    const auto file = dir / (name + ".png");
    platform_->draw();
    EXPECT_TRUE(window_->saveScreenshot(file));
    window_->present();
    return sdltest::Picture::load(file);
  }

 private:
  sdltest::TempDir documents_;
  std::unique_ptr<platform::SdlWindow> window_;
  platform::VirtualClock* clock_ = nullptr;
  std::unique_ptr<platform::Platform> platform_;
};

std::shared_ptr<platform::Rect> fill(double left, double top, double w, double h, platform::Color c) {
  auto r = platform::Rect::create(left, top, w, h);
  r->setFillColor(c);
  return r;
}

TEST(SceneWindowTest, PushWithAShiftHalfWayAnimatedDogAndThePanel) {
  FrameworkWindow w;
  auto scenes = platform::Group::create();
  w.stage().insert(scenes);
  auto director = SceneDirector::create(scenes);

  // Scene A: a blue field with a yellow marker in its right half.
  auto a = Scene::create();
  a->insert(fill(0, 0, 480, 320, {0.15f, 0.3f, 0.75f, 1}));
  a->insert(fill(300, 120, 80, 80, {0.95f, 0.85f, 0.2f, 1}));
  director->replaceScene(a, SceneAnimationNone::create());

  // Scene B: a green meadow with the first dog running, from its "@2" sheet at this window's scale.
  auto b = Scene::create();
  b->insert(fill(0, 0, 480, 320, {0.3f, 0.7f, 0.35f, 1}));
  auto& sheets = SpriteSheetManager::getInstance();
  sheets.setImageSuffix(SuffixTable{{"@2", 2}}, SuffixTable{{"@2", 2}});
  ASSERT_TRUE(sheets.loadSpriteSheet("graphics/dogAnimation/ss_jack_russell.png"));
  auto dog = sheets.getAnimatedSprite("jackrussell", 400, 0);
  dog->setX(60);
  dog->setY(150);
  b->insert(dog);
  auto running = ActionAnimation::create(dog);
  running->run();

  auto panel = SystemInfoPanel::create();
  panel->setVisibleActionsCount(true);
  panel->setUpdateTime(250);  // refreshed during the push, with scene B's textures counted
  w.stage().insert(panel);

  w.run(61);  // a whole second: the panel has its frame rate
  auto shift = SceneAnimationShift::create({0, 0, 480, 320});
  shift->setDirection(ShiftDirection::ShiftDirection_Left);
  ASSERT_TRUE(director->pushScene(b, shift));
  w.run(15);  // 250 of the 500 ms
  EXPECT_NEAR(a->x(), -240, 1e-6);
  EXPECT_NEAR(b->x(), 240, 1e-6);
  EXPECT_TRUE(dog->playing());
  EXPECT_TRUE(std::regex_match(panel->line(), std::regex("FPS=60 AC=3 TM=[1-9][0-9]*MB "))) << panel->line();

  auto shot = w.shoot("scene_push_half_way");
  ASSERT_TRUE(shot.valid());
  // Pixels are content units × 2. Scene A's right half now fills the left half of the screen, its marker
  // at content x 60..140; scene B's left half fills the right half.
  EXPECT_TRUE(near(shot.at(20, 40), Rgb{38, 77, 191})) << "scene A, moved left";
  EXPECT_TRUE(near(shot.at(200, 320), Rgb{242, 217, 51})) << "scene A's marker";
  EXPECT_TRUE(near(shot.at(940, 40), Rgb{77, 179, 89})) << "scene B, sliding in";
  // The dog's untrimmed frame (104 × 88) has its corner at (60, 150) of scene B: most of its middle is dog.
  int dogPixels = 0;
  for (int y = 2 * 150 + 60; y < 2 * (150 + 88) - 20; y += 4) {
    for (int x = 2 * (240 + 60) + 40; x < 2 * (240 + 60 + 104) - 40; x += 4) {
      if (!near(shot.at(x, y), Rgb{77, 179, 89}, 20)) ++dogPixels;
    }
  }
  EXPECT_GT(dogPixels, 40) << "the dog in scene B";
  EXPECT_TRUE(near(shot.at(6, 2 * 320 - 6), Rgb{255, 255, 255})) << "the panel's white box";
  EXPECT_TRUE(near(shot.at(2 * 270 + 10, 2 * 320 - 30), Rgb{77, 179, 89})) << "right of the panel";

  w.run(16);
  EXPECT_EQ(b->x(), 0);
  EXPECT_FALSE(a->isVisible());
  auto done = w.shoot("scene_push_done");
  EXPECT_TRUE(near(done.at(20, 40), Rgb{77, 179, 89})) << "scene B in place";
}

}  // namespace
}  // namespace vandrel
