// A pet-shop frame during a fling: the themes strip of the shop screen kept gliding by a fling every half
// second, each frame stepped (timers, transitions, the strip's motion and scrollbar) and drawn through the SDL
// backend and presented (vsync off), against a raw SDL loop that draws the same textures at the same places
// on the same renderer. Prints the ratio of the medians (budget: 1.1 ×). SDL_VIDEODRIVER and
// SDL_RENDER_DRIVER choose the renderer, as for the other benchmarks.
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

using benchdraw::DrawRecord;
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
    window->present();
    pump();
  }

  fs::path documents;
  std::unique_ptr<platform::SdlWindow> window;
  RecordingBackend* backend = nullptr;
  platform::VirtualClock* clock = nullptr;
  std::unique_ptr<platform::Platform> p;
  std::int64_t frames = 0;
  SDL_Renderer* raw = nullptr;
  std::vector<DrawRecord> recorded;
  std::unique_ptr<benchdraw::RawFrame> rawFrame;

 private:
  ShopWorld() {
    const fs::path res = DOGRUN_RES_DIR;
    documents = fs::temp_directory_path() / ("dogrun_shop_bench_" + std::to_string(::getpid()));
    fs::remove_all(documents);
    fs::create_directories(documents);
    window = platform::openSdlWindow(platform::WindowOptions{.width = 960, .height = 640, .vsync = false});
    std::fprintf(stderr, "renderer: %s\n", window->rendererName().c_str());
    auto rec =
        std::make_unique<RecordingBackend>(window->createRenderBackend(res, platform::DisplayConfig{}), res, 2.0);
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
    backend->recording = true;
    frame();
    backend->recording = false;
    recorded = backend->draws;
    raw = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
    rawFrame = std::make_unique<benchdraw::RawFrame>(raw, res, recorded);
    std::fprintf(stderr, "a shop frame mid-fling draws %zu textured quads\n", recorded.size());
  }
};

void BM_ShopFrameDuringFling(benchmark::State& state) {
  ShopWorld& w = ShopWorld::get();
  for (auto _ : state) w.frame();
  state.counters["draws"] = static_cast<double>(w.recorded.size());
}
BENCHMARK(BM_ShopFrameDuringFling)->Unit(benchmark::kMillisecond);

void BM_RawSdlSameDraws(benchmark::State& state) {
  ShopWorld& w = ShopWorld::get();
  for (auto _ : state) {
    w.rawFrame->draw();
    pump();
  }
}
BENCHMARK(BM_RawSdlSameDraws)->Unit(benchmark::kMillisecond);

// Keeps each repetition's time per iteration, to print the ratio of the medians at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      const double ms = r.GetAdjustedRealTime();
      if (r.benchmark_name().find("BM_ShopFrameDuringFling") != std::string::npos) shop.push_back(ms);
      if (r.benchmark_name().find("BM_RawSdlSameDraws") != std::string::npos) raw.push_back(ms);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::vector<double> shop, raw;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double shop = median(reporter.shop), raw = median(reporter.raw);
  if (shop > 0 && raw > 0) {
    std::printf("shop frame during a fling: median %.3f ms, raw SDL loop %.3f ms, ratio %.2f x (budget 1.1 x)\n",
                shop, raw, shop / raw);
  }
  game::AppController::reset();
  return 0;
}
