#pragma once
// A real SDL window (offscreen driver, software renderer) under a Platform on a virtual clock, for the
// toolkit's screenshot tests. Screenshots are kept under the build folder ("screenshots/ui") to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_test_support.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace uitest {

class UiWindow {
 public:
  explicit UiWindow(int width = 960, int height = 640) {
    // Has to come before the window is opened, because SDL picks its drivers when it starts up.
    sdltest::useHeadlessDrivers();
    const std::filesystem::path res = DOGRUN_RES_DIR;
    window_ = platform::openSdlWindow(
        platform::WindowOptions{.width = width, .height = height, .softwareRenderer = true, .hidden = true});
    auto clock = std::make_unique<platform::VirtualClock>(60.0);
    // The clock's ownership passes to the platform below. This plain pointer stays valid as long
    // as platform_ lives, and tick() needs it to move the time.
    clock_ = clock.get();
    platform::Backends backends;
    backends.audioDevice = std::make_unique<platform::RecordingAudioDevice>(*clock_);
    backends.clock = std::move(clock);
    backends.shell = std::make_unique<platform::RecordingShell>();
    backends.renderer = window_->createRenderBackend(res, platform::DisplayConfig{});
    // Pixels per unit: 960 / 480 = 2, so text is measured at the scale it is drawn in.
    backends.textMeasurer = platform::makeSdlTextMeasurer(res, width / 480.0);
    platform::PlatformOptions options;
    options.resourceDir = res;
    options.documentsDir = documents_.path();
    options.pixelWidth = width;
    options.pixelHeight = height;
    platform_ = std::make_unique<platform::Platform>(std::move(options), std::move(backends));
  }

  platform::Platform& platform() { return *platform_; }
  platform::Stage& stage() { return platform_->stage(); }
  void tick(int frames = 1) {
    // The clock moves before each step, one frame at a time: tick(20) makes 20 steps of 1/60 s and
    // not a single jump of 333 ms, so animations pass through their middle states.
    for (int i = 0; i < frames; ++i) {
      clock_->advanceFrames(1);
      platform_->step();
    }
  }
  void touch(const std::string& phase, double x, double y, int id = 1) {
    platform_->runtime().injectTouch(platform::touchPhaseNamed(phase).value(), id, x, y);
  }

  // Draws the stage, saves it as build/…/screenshots/ui/<name>.png and reads it back.
  sdltest::Picture shoot(const std::string& name) {
    const auto dir = std::filesystem::path(DOGRUN_RES_DIR).parent_path() / "screenshots" / "ui";
    std::filesystem::create_directories(dir);
    const auto file = dir / (name + ".png");
    platform_->draw();
    // The picture is saved before present(), since the drawn contents are not guaranteed to
    // survive it. EXPECT is used because ASSERT cannot return from a function with a result;
    // callers check valid() instead.
    EXPECT_TRUE(window_->saveScreenshot(file));
    window_->present();
    return sdltest::Picture::load(file);
  }

 private:
  // Members are destroyed in reverse order: the platform with its renderer goes first, then the
  // window that made the renderer, and the documents folder last. Keep this order.
  sdltest::TempDir documents_;
  std::unique_ptr<platform::SdlWindow> window_;
  platform::VirtualClock* clock_ = nullptr;
  std::unique_ptr<platform::Platform> platform_;
};

// A filled rectangle or rounded rectangle by its top-left corner.
inline std::shared_ptr<platform::Rect> box(double left, double top, double w, double h, platform::Color c) {
  auto r = platform::Rect::create(left, top, w, h);
  r->setFillColor(c);
  return r;
}
inline std::shared_ptr<platform::RoundedRect> rounded(double left, double top, double w, double h, double radius,
                                                      platform::Color c) {
  auto r = platform::RoundedRect::create(left, top, w, h, radius);
  r->setFillColor(c);
  return r;
}

}  // namespace uitest
