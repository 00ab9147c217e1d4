// A drawn frame of the dog carousel during a fling, on the SDL renderer, against a raw SDL loop that draws the
// same textures at the same places; and the frame's logic alone (slide, culling, the screen's button swap).
//
// The game starts up as the program does (menu, then the dog selection); a fling from card to card is kept
// going, turning back at either end, so every frame moves the strip. The ratio of the medians is printed at
// the end (the drawn-frame budget of the run, 1.1 ×, is the yardstick).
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

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// One textured quad of a drawn frame: its file (empty for a shape or a text), its texture's corner
// coordinates and its place on screen.
struct DrawRecord {
  std::string file;
  SDL_FRect source{};
  SDL_FRect target{};
};

// Passes everything to the window's backend and writes down the quads of the frames it is asked to record.
class RecordingBackend final : public platform::RenderBackend {
 public:
  RecordingBackend(std::unique_ptr<platform::RenderBackend> inner, fs::path res, double scale)
      : inner_(std::move(inner)), res_(std::move(res)), scale_(scale) {}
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
      const auto s = static_cast<float>(scale_);
      r.target = {x0 * s, y0 * s, (x1 - x0) * s, (y1 - y0) * s};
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
  double scale_;
  std::map<platform::TextureId, File> files_;
};

void pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
  }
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
  RecordingBackend* backend = nullptr;
  platform::VirtualClock* clock = nullptr;
  std::unique_ptr<platform::Platform> p;
  int direction = 1;
  SDL_Renderer* raw = nullptr;
  std::vector<DrawRecord> recorded;
  std::map<std::string, std::unique_ptr<SDL_Texture, TextureDeleter>> textures;
  std::unique_ptr<SDL_Texture, TextureDeleter> plain;

 private:
  FlingWorld() {
    const fs::path res = DOGRUN_RES_DIR;
    window = platform::openSdlWindow(platform::WindowOptions{.width = 960, .height = 640, .vsync = false});
    std::fprintf(stderr, "renderer: %s\n", window->rendererName().c_str());
    auto rec =
        std::make_unique<RecordingBackend>(window->createRenderBackend(res, platform::DisplayConfig{}), res, 2);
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
    for (int i = 0; i < 3; ++i) p->step();
    game::AppController::screenController->selectDogScreen();
    // Into the fling, then record one frame in its middle.
    for (int i = 0; i < 100; ++i) frame();
    while (selector()->slideShow()->getPosition() / selector()->step() - (selector()->getCurrentItemIndex() - 1) ==
           0) {
      frame();
    }
    backend->recording = true;
    p->draw();
    window->present();
    backend->recording = false;
    recorded = backend->draws;
    raw = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
    for (const auto& d : recorded) {
      if (d.file.empty() || textures.count(d.file)) continue;
      SDL_Texture* t = IMG_LoadTexture(raw, (res / d.file).string().c_str());
      if (t != nullptr) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      textures[d.file].reset(t);
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    plain.reset(SDL_CreateTextureFromSurface(raw, s));
    SDL_FreeSurface(s);
    std::fprintf(stderr, "a carousel frame mid-fling draws %zu textured quads\n", recorded.size());
  }
};

std::vector<double> g_logic, g_drawn, g_raw;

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
BENCHMARK(BM_CarouselFrameLogic)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The frame as the game draws it: logic, then the scene graph through the SDL backend, presented.
void BM_CarouselFrameDrawn(benchmark::State& state) {
  FlingWorld& w = FlingWorld::get();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    w.frame();
    w.p->draw();
    w.window->present();
    pump();
    const double ms = millisSince(t0);
    state.SetIterationTime(ms / 1e3);
    g_drawn.push_back(ms);
  }
  state.counters["draws"] = static_cast<double>(w.recorded.size());
}
BENCHMARK(BM_CarouselFrameDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The recorded frame's textures at their places with plain SDL calls.
void BM_RawSdlSameDraws(benchmark::State& state) {
  FlingWorld& w = FlingWorld::get();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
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
    const double ms = millisSince(t0);
    state.SetIterationTime(ms / 1e3);
    g_raw.push_back(ms);
  }
}
BENCHMARK(BM_RawSdlSameDraws)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!g_logic.empty()) std::printf("carousel frame logic: median %.4f ms\n", median(g_logic));
  if (!g_drawn.empty() && !g_raw.empty()) {
    const double drawn = median(g_drawn), raw = median(g_raw);
    std::printf(
        "carousel frame drawn mid-fling: median %.3f ms, raw SDL loop %.3f ms, ratio %.3f x (budget 1.1 x)\n",
        drawn, raw, drawn / raw);
  }
  return 0;
}
