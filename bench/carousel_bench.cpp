// A drawn frame of the dog carousel during a fling, on the SDL renderer, against a raw SDL loop that draws the
// frame the scene graph drew last with the same draw calls on the same renderer (see DrawRecording.hpp); and the
// frame's logic alone (slide, culling, the screen's button swap).
//
// The game starts up as the program does (menu, then the dog selection); a fling from card to card is kept
// going, turning back at either end, so every frame moves the strip. The two kinds of frame alternate; the
// ratio of the medians is printed at the end (budget 1.1 ×).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DrawRecording.hpp"
#include "VirtualBackends.hpp"
#include "core/AppController.hpp"
#include "gui/Selector.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "screens/ScreenController.hpp"
#include "screens/SelectionScreen.hpp"
#include "vandrel/ui/BasicScreenSlideManager.hpp"

namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) {
  const fs::path p = fs::temp_directory_path() / ("dogrun_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// The game on the virtual clock in a real window, showing the dog selection, with a fling kept going.
struct FlingWorld {
  static FlingWorld& get() {
    static FlingWorld w;
    return w;
  }
  ~FlingWorld() {
    game::AppController::reset();
    p.reset();
    std::error_code ec;
    fs::remove_all(documents, ec);
  }

  std::shared_ptr<game::Selector> selector() const {
    auto screen =
        std::dynamic_pointer_cast<game::SelectionScreen>(game::AppController::screenController->currentScreen());
    return screen ? screen->selector() : nullptr;
  }
  // A quick swipe of 60 units towards the next card (turning back at the ends) when the last slide is over.
  void keepFlinging() {
    const auto s = selector();
    auto slide = std::dynamic_pointer_cast<vandrel::ui::BasicScreenSlideManager>(s->slideShow()->slideManager());
    if (slide->isSliding()) return;
    const int index = s->getCurrentItemIndex();
    if (index == static_cast<int>(s->items().size())) direction = -1;
    if (index == 1) direction = 1;
    const double x = 240 + 30 * direction;
    p->runtime().injectTouch(platform::TouchPhase::Began, 1, x, 160);
    // All in one frame: a movement without a time step is a fling in its direction.
    p->runtime().injectTouch(platform::TouchPhase::Moved, 1, x - 60 * direction, 160);
    p->runtime().injectTouch(platform::TouchPhase::Ended, 1, x - 60 * direction, 160);
  }
  void frame() {
    keepFlinging();
    clock->advanceFrames(1);
    p->step();
  }

  fs::path documents = freshFolder("carousel_bench");
  std::unique_ptr<platform::SdlWindow> window;
  benchdraw::RecordingBackend* backend = nullptr;
  platform::VirtualClock* clock = nullptr;
  std::unique_ptr<platform::Platform> p;
  int direction = 1;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<benchdraw::RawFrame> raw;

 private:
  FlingWorld() {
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
    for (int i = 0; i < 3; ++i) p->step();
    game::AppController::screenController->selectDogScreen();
    // Into the fling, then record one frame in its middle.
    for (int i = 0; i < 100; ++i) frame();
    while (selector()->slideShow()->getPosition() / selector()->step() - (selector()->getCurrentItemIndex() - 1) ==
           0) {
      frame();
    }
    renderer = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
    raw = std::make_unique<benchdraw::RawFrame>(renderer, res);
    backend->recording = true;
    p->draw();
    benchdraw::finishFrame(renderer);
    raw->prepare(backend->frame(), *backend);
    benchdraw::reportSamePicture(
        renderer, [&] { p->draw(); }, *raw);
    std::fprintf(stderr, "a carousel frame mid-fling draws %zu batches, %zu quads\n", backend->frame().count,
                 backend->frame().quads());
  }
};

std::vector<double> g_logic;
benchdraw::PairedFrames g_pairs;

double millisSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The frame's logic alone: timers, the slide's transition and copying, the screen's per-frame handler.
void BM_CarouselFrameLogic(benchmark::State& state) {
  FlingWorld& w = FlingWorld::get();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    w.frame();
    const double ms = millisSince(t0);
    state.SetIterationTime(ms / 1e3);
    g_logic.push_back(ms);
  }
}
BENCHMARK(BM_CarouselFrameLogic)->UseManualTime()->Iterations(5000)->Repetitions(1)->Unit(benchmark::kMicrosecond);

// The frame as the game draws it (logic, then the scene graph through the SDL backend, presented) and the raw
// loop's frame, alternately.
void BM_CarouselFrameDrawnVsRawSdl(benchmark::State& state) {
  FlingWorld& w = FlingWorld::get();
  g_pairs.runAgainstRecorded(
      state, w.renderer, *w.raw, *w.backend,
      [&] {
        w.frame();
        w.p->draw();
      },
      [] {});
  state.counters["batches"] = static_cast<double>(w.raw->frame().count);
}
BENCHMARK(BM_CarouselFrameDrawnVsRawSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchdraw::Arguments args(argc, argv);
  benchmark::Initialize(&args.argc(), args.argv());
  if (benchmark::ReportUnrecognizedArguments(args.argc(), args.argv())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!g_logic.empty()) std::printf("carousel frame logic: median %.4f ms\n", benchdraw::median(g_logic));
  g_pairs.printRatio("carousel frame drawn mid-fling");
  return 0;
}
