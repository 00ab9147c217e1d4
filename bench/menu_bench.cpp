// A menu frame drawn: the started game's first screen (the main menu) drawn by the scene graph through the SDL
// backend, against a raw SDL loop that draws the same textured quads at the same places with plain SDL calls on
// the same renderer. Each frame steps the platform (timers, transitions, frame listeners), draws and presents
// (vsync off). The two kinds of frame alternate, so a change of load on the machine reaches both alike. The
// window uses SDL's default renderer, as the game does; SDL_VIDEODRIVER chooses the video driver. At the end it
// prints both medians and their ratio (target: within 1.1 ×).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "DrawRecording.hpp"
#include "core/AppController.hpp"
#include "platform/clock.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/ScreenController.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace {

namespace fs = std::filesystem;

struct MenuWorld {
  static MenuWorld& get() {
    static MenuWorld w;
    return w;
  }
  ~MenuWorld() {
    game::AppController::reset();
    p.reset();
    std::error_code ec;
    fs::remove_all(documents, ec);
  }
  void frame() {
    clock->advanceFrames(1);
    p->step();
  }

  fs::path documents;
  std::unique_ptr<platform::SdlWindow> window;
  benchdraw::RecordingBackend* backend = nullptr;
  platform::VirtualClock* clock = nullptr;
  std::unique_ptr<platform::Platform> p;
  std::unique_ptr<benchdraw::RawFrame> raw;
  bool isMenu = false;

 private:
  MenuWorld() : documents(fs::temp_directory_path() / ("dogrun_menu_bench_" + std::to_string(::getpid()))) {
    fs::remove_all(documents);
    fs::create_directories(documents);
    const fs::path res = DOGRUN_RES_DIR;
    window = platform::openSdlWindow(platform::WindowOptions{.width = 960, .height = 640, .vsync = false});
    std::fprintf(stderr, "renderer: %s\n", window->rendererName().c_str());
    auto rec = std::make_unique<benchdraw::RecordingBackend>(
        window->createRenderBackend(res, platform::DisplayConfig{}), res, 2);
    backend = rec.get();
    auto c = std::make_unique<platform::VirtualClock>(60.0);
    clock = c.get();
    platform::Backends backends;
    backends.audioDevice = std::make_unique<platform::RecordingAudioDevice>(*clock);
    backends.clock = std::move(c);
    backends.shell = std::make_unique<platform::RecordingShell>();
    backends.renderer = std::move(rec);
    backends.textMeasurer = platform::makeSdlTextMeasurer(res, 2);
    platform::PlatformOptions options;
    options.resourceDir = res;
    options.documentsDir = documents;
    options.pixelWidth = 960;
    options.pixelHeight = 640;
    p = std::make_unique<platform::Platform>(std::move(options), std::move(backends));
    game::AppController::setDebug(false);
    game::AppController::appInit();
    for (int i = 0; i < 60; ++i) frame();
    isMenu = std::dynamic_pointer_cast<game::MenuScreen>(game::AppController::screenController->currentScreen()) !=
             nullptr;
    backend->recording = true;
    p->draw();
    window->present();
    backend->recording = false;
    raw = std::make_unique<benchdraw::RawFrame>(SDL_GetRenderer(SDL_GetWindowFromID(window->windowId())), res,
                                                backend->draws);
    std::fprintf(stderr, "a menu frame draws %zu textured quads\n", raw->frame.size());
  }
};

std::vector<double> g_menu, g_raw;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// One menu frame as the game draws it (step, draw, present), then the raw SDL loop's frame of the same draws,
// alternately, so that both see the same load on the machine; the iteration time is the pair's.
void BM_MenuFrameThenRawFrame(benchmark::State& state) {
  MenuWorld& w = MenuWorld::get();
  if (!w.isMenu) {
    state.SkipWithError("the first screen is not the menu");
    return;
  }
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    w.frame();
    w.p->draw();
    w.window->present();
    benchdraw::pump();
    const auto t1 = std::chrono::steady_clock::now();
    w.raw->draw();
    benchdraw::pump();
    const auto t2 = std::chrono::steady_clock::now();
    g_menu.push_back(ms(t0, t1));
    g_raw.push_back(ms(t1, t2));
    state.SetIterationTime(ms(t0, t2) / 1000);
  }
  state.counters["draws"] = static_cast<double>(w.raw->frame.size());
  state.counters["menuMedianMs"] = median(g_menu);
  state.counters["rawMedianMs"] = median(g_raw);
}
BENCHMARK(BM_MenuFrameThenRawFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  vandrel::ScopedConsoleCapture quiet;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double menu = median(g_menu);
  const double raw = median(g_raw);
  if (menu > 0 && raw > 0) {
    std::printf("menu frame drawn: median %.3f ms; raw SDL, same draws: median %.3f ms; ratio %.3f (target 1.1)\n",
                menu, raw, menu / raw);
  }
  return 0;
}
