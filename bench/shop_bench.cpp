// A pet-shop frame during a fling: the themes strip of the shop screen kept gliding by a fling every half
// second, each frame stepped (timers, transitions, the strip's motion and scrollbar) and drawn through the SDL
// backend and presented (vsync off), against a raw SDL loop that draws the frame the scene graph drew last with
// the same draw calls on the same renderer (see DrawRecording.hpp); the two kinds of frame alternate. Prints the
// ratio of the medians (budget: 1.1 ×). SDL_VIDEODRIVER and SDL_RENDER_DRIVER choose the renderer, as for the
// other benchmarks.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DrawRecording.hpp"
#include "core/AppController.hpp"
#include "petShop/PetShop.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/clock.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_game_network.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "screens/PetShopScreen.hpp"
#include "screens/ScreenController.hpp"

namespace {

namespace fs = std::filesystem;

using benchdraw::pump;
using benchdraw::RecordingBackend;

// The program's start-up on the virtual clock, drawing into the window, with the shop open at its themes.
struct ShopWorld {
  static ShopWorld& get() {
    static ShopWorld w;
    return w;
  }

  void frame() {
    // A fling to the left or back to the right every 30 frames: the strip never rests.
    const int phase = static_cast<int>(frames % 30);
    const double from = (frames / 30) % 2 == 0 ? 400 : 100;
    const double step = (frames / 30) % 2 == 0 ? -40 : 40;
    auto& runtime = p->runtime();
    if (phase == 0) runtime.injectTouch(platform::TouchPhase::Began, 1, from, 190);
    if (phase >= 1 && phase <= 3) runtime.injectTouch(platform::TouchPhase::Moved, 1, from + step * phase, 190);
    if (phase == 4) runtime.injectTouch(platform::TouchPhase::Ended, 1, from + step * 3, 190);
    ++frames;
    clock->advanceFrames(1);
    p->step();
    p->draw();
    benchdraw::finishFrame(renderer);
    pump();
  }

  fs::path documents;
  std::unique_ptr<platform::SdlWindow> window;
  RecordingBackend* backend = nullptr;
  platform::VirtualClock* clock = nullptr;
  std::unique_ptr<platform::Platform> p;
  std::int64_t frames = 0;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<benchdraw::RawFrame> raw;

 private:
  ShopWorld() {
    const fs::path res = DOGRUN_RES_DIR;
    documents = fs::temp_directory_path() / ("dogrun_shop_bench_" + std::to_string(::getpid()));
    fs::remove_all(documents);
    fs::create_directories(documents);
    window = platform::openSdlWindow(platform::WindowOptions{.width = 960, .height = 640, .vsync = false});
    std::fprintf(stderr, "renderer: %s\n", window->rendererName().c_str());
    renderer = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
    auto rec =
        std::make_unique<RecordingBackend>(window->createRenderBackend(res, platform::DisplayConfig{}), res);
    backend = rec.get();
    auto c = std::make_unique<platform::VirtualClock>(60.0);
    clock = c.get();
    auto shell = std::make_unique<platform::RecordingShell>();
    shell->setPlatformName("Android");
    platform::Backends backends;
    backends.audioDevice = std::make_unique<platform::RecordingAudioDevice>(*clock);
    backends.clock = std::move(c);
    backends.shell = std::move(shell);
    backends.renderer = std::move(rec);
    backends.textMeasurer = platform::makeSdlTextMeasurer(res, 2);
    backends.makeGameNetwork = [](const platform::ServiceContext&) {
      return std::make_unique<platform::RecordingGameNetwork>();
    };
    platform::PlatformOptions options;
    options.resourceDir = res;
    options.documentsDir = documents;
    options.pixelWidth = 960;
    options.pixelHeight = 640;
    p = std::make_unique<platform::Platform>(std::move(options), std::move(backends));
    game::AppController::setDebug(false);
    game::AppController::appInit();
    for (int i = 0; i < 3; ++i) p->step();
    game::AppController::petShopState->setStars(12345);
    game::AppController::screenController->petShopScreen(nlohmann::json::array({"themes", nullptr}));
    for (int i = 0; i < 3; ++i) frame();
    // Record a frame in the middle of the first glide.
    for (int i = 0; i < 8; ++i) frame();
    raw = std::make_unique<benchdraw::RawFrame>(renderer, res);
    backend->recording = true;
    frame();
    raw->prepare(backend->frame(), *backend);
    benchdraw::reportSamePicture(
        renderer, [&] { p->draw(); }, *raw);
    std::fprintf(stderr, "a shop frame mid-fling draws %zu batches, %zu quads\n", backend->frame().count,
                 backend->frame().quads());
  }
};

benchdraw::PairedFrames g_pairs;

// A shop frame (step, draw, present) and one of the raw SDL loop's, alternately.
void BM_ShopFrameVsRawSdl(benchmark::State& state) {
  ShopWorld& w = ShopWorld::get();
  g_pairs.run(
      state, [&] { w.frame(); },
      [&] {
        w.raw->draw();
        benchdraw::finishFrame(w.renderer);
        pump();
      },
      [&] { w.raw->prepare(w.backend->frame(), *w.backend); });
  state.counters["batches"] = static_cast<double>(w.raw->frame().count);
}
BENCHMARK(BM_ShopFrameVsRawSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchdraw::Arguments args(argc, argv);
  benchmark::Initialize(&args.argc(), args.argv());
  if (benchmark::ReportUnrecognizedArguments(args.argc(), args.argv())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_pairs.printRatio("shop frame during a fling");
  game::AppController::reset();
  return 0;
}
