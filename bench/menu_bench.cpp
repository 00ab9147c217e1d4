// A menu frame drawn: the started game's first screen (the main menu) drawn by the scene graph through the SDL
// backend, against a raw SDL loop that draws the frame the scene graph drew last with the same draw calls on the
// same renderer (see DrawRecording.hpp). Each frame of ours steps the platform (timers, transitions, frame
// listeners), draws and presents (vsync off). The two kinds of frame alternate, so a change of load on the
// machine reaches both alike. The window uses SDL's default renderer, as the game does; SDL_VIDEODRIVER chooses
// the video driver. At the end it prints both medians and their ratio (target: within 1.1 ×).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "DrawRecording.hpp"
#include "VirtualBackends.hpp"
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
  SDL_Renderer* renderer = nullptr;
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
        window->createRenderBackend(res, platform::DisplayConfig{}), res);
    backend = rec.get();
    platform::Backends backends = benchworld::virtualClockBackends(clock);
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
    renderer = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
    raw = std::make_unique<benchdraw::RawFrame>(renderer, res);
    backend->recording = true;
    p->draw();
    benchdraw::finishFrame(renderer);
    raw->prepare(backend->frame(), *backend);
    benchdraw::reportSamePicture(
        renderer, [&] { p->draw(); }, *raw);
    std::fprintf(stderr, "a menu frame draws %zu batches, %zu quads\n", backend->frame().count,
                 backend->frame().quads());
  }
};

benchdraw::PairedFrames g_pairs;

// One menu frame as the game draws it (step, draw, present) and one of the raw SDL loop's, alternately.
void BM_MenuFrameVsRawSdl(benchmark::State& state) {
  MenuWorld& w = MenuWorld::get();
  if (!w.isMenu) {
    state.SkipWithError("the first screen is not the menu");
    return;
  }
  g_pairs.runAgainstRecorded(
      state, w.renderer, *w.raw, *w.backend,
      [&] {
        w.frame();
        w.p->draw();
      },
      [] {});
  state.counters["batches"] = static_cast<double>(w.raw->frame().count);
}
BENCHMARK(BM_MenuFrameVsRawSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  vandrel::ScopedConsoleCapture quiet;
  benchdraw::Arguments args(argc, argv);
  benchmark::Initialize(&args.argc(), args.argv());
  if (benchmark::ReportUnrecognizedArguments(args.argc(), args.argv())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_pairs.printRatio("menu frame drawn");
  return 0;
}
