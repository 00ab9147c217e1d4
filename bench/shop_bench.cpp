// A pet-shop frame during a fling: the themes strip of the shop screen kept gliding by a fling every half
// second, each frame stepped (timers, transitions, the strip's motion and scrollbar) and drawn through the SDL
// backend and presented (vsync off), against a raw SDL loop that draws the same textures at the same places
// on the same renderer. Prints the ratio of the medians (budget: 1.1 ×). SDL_VIDEODRIVER and
// SDL_RENDER_DRIVER choose the renderer, as for the other benchmarks.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

struct DrawRecord {
  std::string file;  // empty: a shape or a text
  SDL_FRect source{};
  SDL_FRect target{};
};

// Passes everything to the window's backend and writes down the quads of the frame it is asked to record.
class RecordingBackend final : public platform::RenderBackend {
 public:
  RecordingBackend(std::unique_ptr<platform::RenderBackend> inner, fs::path res)
      : inner_(std::move(inner)), res_(std::move(res)) {}
  std::optional<platform::TextureInfo> imageTexture(const std::string& path, bool allowDouble) override {
    auto info = inner_->imageTexture(path, allowDouble);
    if (info) {
      const fs::path p(path);
      const std::string twin = (p.parent_path() / (p.stem().string() + "@2" + p.extension().string())).string();
      files_[info->id] = {allowDouble && fs::exists(res_ / twin) ? twin : path, info->pixelWidth,
                          info->pixelHeight};
    }
    return info;
  }
  std::optional<platform::TextureInfo> textTexture(const platform::TextStyle& s, const std::string& t) override {
    return inner_->textTexture(s, t);
  }
  void collectUnusedTextures() override { inner_->collectUnusedTextures(); }
  std::int64_t textureMemoryBytes() const override { return inner_->textureMemoryBytes(); }
  void beginFrame(platform::Color clear) override {
    if (recording) draws.clear();
    inner_->beginFrame(clear);
  }
  void setClip(const std::optional<platform::Bounds>& r) override { inner_->setClip(r); }
  void drawTriangles(platform::TextureId texture, const platform::Vertex* v, int n, const int* idx,
                     int ni) override {
    inner_->drawTriangles(texture, v, n, idx, ni);
    if (!recording || n == 0) return;
    const auto it = files_.find(texture);
    const int per = n % 4 == 0 ? 4 : n;
    for (int q = 0; q + per <= n; q += per) {
      const platform::Vertex* v0 = v + q;
      float x0 = v0[0].x, x1 = v0[0].x, y0 = v0[0].y, y1 = v0[0].y;
      float u0 = v0[0].u, u1 = v0[0].u, w0 = v0[0].v, w1 = v0[0].v;
      for (int i = 1; i < per; ++i) {
        x0 = std::min(x0, v0[i].x), x1 = std::max(x1, v0[i].x), y0 = std::min(y0, v0[i].y);
        y1 = std::max(y1, v0[i].y), u0 = std::min(u0, v0[i].u), u1 = std::max(u1, v0[i].u);
        w0 = std::min(w0, v0[i].v), w1 = std::max(w1, v0[i].v);
      }
      DrawRecord r;
      if (it != files_.end()) {
        r.file = it->second.file;
        r.source = {u0 * it->second.w, w0 * it->second.h, (u1 - u0) * it->second.w, (w1 - w0) * it->second.h};
      }
      r.target = {x0 * 2, y0 * 2, (x1 - x0) * 2, (y1 - y0) * 2};
      draws.push_back(r);
    }
  }
  void endFrame() override { inner_->endFrame(); }

  bool recording = false;
  std::vector<DrawRecord> draws;

 private:
  struct File {
    std::string file;
    int w = 0, h = 0;
  };
  std::unique_ptr<platform::RenderBackend> inner_;
  fs::path res_;
  std::map<platform::TextureId, File> files_;
};

void pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
  }
}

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
  std::map<std::string, std::unique_ptr<SDL_Texture, TextureDeleter>> textures;
  std::unique_ptr<SDL_Texture, TextureDeleter> plain;

 private:
  ShopWorld() {
    const fs::path res = DOGRUN_RES_DIR;
    documents = fs::temp_directory_path() / ("dogrun_shop_bench_" + std::to_string(::getpid()));
    fs::remove_all(documents);
    fs::create_directories(documents);
    window = platform::openSdlWindow(platform::WindowOptions{.width = 960, .height = 640, .vsync = false});
    std::fprintf(stderr, "renderer: %s\n", window->rendererName().c_str());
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
    backend->recording = true;
    frame();
    backend->recording = false;
    recorded = backend->draws;
    raw = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
    for (const auto& d : recorded) {
      if (d.file.empty() || textures.count(d.file) != 0) continue;
      SDL_Texture* t = IMG_LoadTexture(raw, (res / d.file).string().c_str());
      if (t != nullptr) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      textures[d.file].reset(t);
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    plain.reset(SDL_CreateTextureFromSurface(raw, s));
    SDL_FreeSurface(s);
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
    SDL_SetRenderDrawColor(w.raw, 0, 0, 0, 255);
    SDL_RenderClear(w.raw);
    for (const auto& r : w.recorded) {
      SDL_Texture* t = r.file.empty() ? w.plain.get() : w.textures[r.file].get();
      if (t == nullptr) t = w.plain.get();
      const SDL_Rect src{static_cast<int>(r.source.x), static_cast<int>(r.source.y), static_cast<int>(r.source.w),
                         static_cast<int>(r.source.h)};
      SDL_RenderCopyF(w.raw, t, r.file.empty() ? nullptr : &src, &r.target);
    }
    SDL_RenderPresent(w.raw);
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
