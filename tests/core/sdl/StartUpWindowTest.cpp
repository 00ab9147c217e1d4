// The program after start-up in a real SDL window (offscreen driver, software renderer), in English and German:
// the loading overlay, the screen shown after it, and the achievement banner. The screenshots are kept under
// the build folder ("screenshots/startup") to be looked at; the banner's icon and title are checked by their
// bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "game/AchievementPanel.hpp"
#include "gui/sdl/window_layout.hpp"
#include "net/GameNetworkController.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_game_network.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/sdl_test_support.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

class GameWindow {
 public:
  explicit GameWindow(const std::string& locale) {
    sdltest::useHeadlessDrivers();
    const fs::path res = DOGRUN_RES_DIR;
    window_ = platform::openSdlWindow(
        platform::WindowOptions{.width = 960, .height = 640, .softwareRenderer = true, .hidden = true});
    auto clock = std::make_unique<platform::VirtualClock>(60.0);
    clock_ = clock.get();
    auto shell = std::make_unique<platform::RecordingShell>();
    shell->setPlatformName("Android");
    shell->setLocaleIdentifier(locale);
    shell->setLanguage(locale.substr(0, 2));
    platform::Backends backends;
    backends.audioDevice = std::make_unique<platform::RecordingAudioDevice>(*clock_);
    backends.clock = std::move(clock);
    backends.shell = std::move(shell);
    backends.renderer = window_->createRenderBackend(res, platform::DisplayConfig{});
    backends.textMeasurer = platform::makeSdlTextMeasurer(res, 2);
    backends.makeGameNetwork = [](const platform::ServiceContext&) {
      return std::make_unique<platform::RecordingGameNetwork>();
    };
    platform::PlatformOptions options;
    options.resourceDir = res;
    options.documentsDir = documents_.path();
    options.pixelWidth = 960;
    options.pixelHeight = 640;
    platform_ = std::make_unique<platform::Platform>(std::move(options), std::move(backends));
  }
  ~GameWindow() { AppController::reset(); }

  void tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock_->advanceFrames(1);
      platform_->step();
    }
  }
  sdltest::Picture shoot(const std::string& name) {
    const auto dir = fs::path(DOGRUN_RES_DIR).parent_path() / "screenshots" / "startup";
    fs::create_directories(dir);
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

class StartUpWindow : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    AppController::reset();
    AppController::setDebug(false);
  }
  void TearDown() override { AppController::setDebug(std::nullopt); }
  vandrel::ScopedConsoleCapture console;
};

TEST_P(StartUpWindow, LoadingOverlayThenTheScreenThenTheBanner) {
  const std::string lang = GetParam() == "de_DE" ? "de" : "en";
  GameWindow window(GetParam());
  AppController::appInit();
  AppController::showLoadingScreen();
  window.tick();
  const auto loading = window.shoot("loading_" + lang);
  ASSERT_TRUE(loading.valid());
  AppController::hideLoadingScreen();
  window.tick();
  const auto menu = window.shoot("menu_" + lang);
  ASSERT_TRUE(menu.valid());
  // The overlay's picture covers the whole screen; the screen behind it shows the home theme's background.
  int differing = 0;
  for (int y = 40; y < 640; y += 80) {
    for (int x = 40; x < 960; x += 80) {
      if (!sdltest::near(loading.at(x, y), menu.at(x, y), 24)) ++differing;
    }
  }
  EXPECT_GT(differing, 40);

  // A run reaching 100 metres announces the rung; the banner holds in the middle after its slide-in.
  GameNetworkController::checkScoreLocally(100);
  window.tick(45);
  const auto banner = window.shoot("banner_" + lang);
  ASSERT_TRUE(banner.valid());
  const auto& panel = AppController::achievementPanel;
  ASSERT_NE(panel->title(), nullptr);
  EXPECT_EQ(panel->title()->text(), lang == "de" ? "100 Meter zurückgelegt" : "100 meters covered");
  // Pixels of the bar, its icon and its title differ from the screen beneath.
  const auto icon = panel->icon()->contentBounds().value();
  const int ix = static_cast<int>((icon.xMin + icon.xMax)) / 1;  // content centre × 2 = pixels
  const int iy = static_cast<int>((icon.yMin + icon.yMax)) / 1;
  EXPECT_FALSE(sdltest::near(banner.at(ix, iy), menu.at(ix, iy), 24));
  const auto title = panel->title()->contentBounds().value();
  int titlePixels = 0;
  for (int x = static_cast<int>(title.xMin * 2); x < static_cast<int>(title.xMax * 2); x += 2) {
    if (!sdltest::near(banner.at(x, static_cast<int>(title.yMin + title.yMax)), menu.at(x, 0), 24)) ++titlePixels;
  }
  EXPECT_GT(titlePixels, 10);
  // The bar inside the screen, its icon and its title on it, side by side.
  const auto bar = layout::firstImage(*panel);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(layout::inside(*bar, platform::current().screenBounds()));
  EXPECT_TRUE(layout::inside(*panel->icon(), *bar));
  EXPECT_TRUE(layout::inside(*panel->title(), *bar));
  EXPECT_TRUE(layout::apart(*panel->icon(), *panel->title()));
}

INSTANTIATE_TEST_SUITE_P(Languages, StartUpWindow, ::testing::Values("en_US", "de_DE"));

}  // namespace
}  // namespace game
