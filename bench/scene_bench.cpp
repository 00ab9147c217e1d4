// Per-frame cost of the scene graph and the SDL renderer against a raw SDL loop drawing the same texture with
// the same renderer in the same process, and the scene graph's own overhead over a backend that draws nothing.
//
// The reference scene: 960 × 640 pixels, sprites of 64 × 64 pixels from one texture with linear filtering, each
// turned by its own angle and drawn at its own alpha, all of them moved and turned every frame; each frame is
// drawn and presented (vsync off). The window uses SDL's default renderer, as
// the game does; SDL_VIDEODRIVER and SDL_RENDER_DRIVER choose another. Unless told otherwise it runs ten
// repetitions, interleaved at random, and at the end prints the ratio of each scene graph median to its raw
// twin's (target: within 1.1 ×) as a table and the traversal cost (target: under 0.2 ms for 500 objects).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.hpp"
#include "platform/scene_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace {

constexpr double kSpriteSize = 32;  // content units; the texture is 64 px, drawn 1:1 at scale 2
constexpr const char* kTexture = "bench_sprite.png";

struct Position {
  double x, y;
};

// The turn (degrees) and alpha of sprite i in frame f.
double angleOf(int i, std::int64_t f) { return static_cast<double>((i * 37 + f * 3) % 360); }
double alphaOf(int i) { return 0.35 + 0.65 * static_cast<double>((i * 13) % 100) / 100.0; }

std::vector<Position> positions(int count) {
  std::mt19937 rng(7);
  std::vector<Position> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) out.push_back({double(rng() % 440) + 20, double(rng() % 280) + 20});
  return out;
}

// Where sprite i stands in frame f: a small drift, different per sprite, so every frame changes everything.
Position moved(const Position& p, int i, std::int64_t f) {
  const double t = static_cast<double>((f + i) % 120);
  return {p.x + t * 0.25, p.y + ((i & 1) != 0 ? t * 0.1 : -t * 0.1)};
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// The one window and renderer both loops draw with.
struct Video {
  std::filesystem::path res;
  std::unique_ptr<platform::SdlWindow> window;
  std::unique_ptr<platform::RenderBackend> backend;
  SDL_Renderer* raw = nullptr;  // the same renderer, reached through SDL
  std::unique_ptr<SDL_Texture, TextureDeleter> rawTexture;

  static Video& get() {
    static Video video;
    return video;
  }

 private:
  Video() {
    res = std::filesystem::temp_directory_path() / ("dogrun_bench_" + std::to_string(SDL_GetTicks64()));
    std::filesystem::create_directories(res);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> s(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 240, 180, 40, 255));
    SDL_Rect inner{8, 8, 48, 48};
    SDL_FillRect(s.get(), &inner, SDL_MapRGBA(s->format, 40, 120, 240, 200));
    IMG_SavePNG(s.get(), (res / kTexture).string().c_str());

    window = platform::openSdlWindow(platform::WindowOptions{.width = 960, .height = 640, .vsync = false});
    backend = window->createRenderBackend(res, platform::DisplayConfig{});
    raw = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
    rawTexture.reset(SDL_CreateTextureFromSurface(raw, s.get()));
    SDL_SetTextureBlendMode(rawTexture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(rawTexture.get(), SDL_ScaleModeLinear);
  }
  ~Video() {
    rawTexture.reset();
    backend.reset();
    window.reset();
    std::error_code ec;
    std::filesystem::remove_all(res, ec);
  }
};

void pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
  }
}

void BM_SceneGraphSdl(benchmark::State& state) {
  Video& video = Video::get();
  const int count = static_cast<int>(state.range(0));
  const auto base = positions(count);
  auto stage = platform::Stage::create();
  std::vector<std::shared_ptr<platform::Image>> images;
  for (int i = 0; i < count; ++i) {
    images.push_back(platform::Image::create(kTexture, kSpriteSize, kSpriteSize));
    images.back()->setAlpha(alphaOf(i));
    stage->insert(images.back());
  }
  platform::SceneRenderer renderer;
  std::int64_t frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      const Position p = moved(base[i], i, frame);
      images[i]->setX(p.x);
      images[i]->setY(p.y);
      images[i]->setRotation(angleOf(i, frame));
    }
    renderer.render(*stage, *video.backend, platform::Color{0, 0, 0, 1});
    video.window->present();
    pump();
    ++frame;
  }
}

void BM_RawSdl(benchmark::State& state) {
  Video& video = Video::get();
  const int count = static_cast<int>(state.range(0));
  const auto base = positions(count);
  const float size = static_cast<float>(kSpriteSize * 2);
  std::int64_t frame = 0;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(video.raw, 0, 0, 0, 255);
    SDL_RenderClear(video.raw);
    for (int i = 0; i < count; ++i) {
      const Position p = moved(base[i], i, frame);
      const SDL_FRect dst{static_cast<float>(p.x * 2) - size / 2, static_cast<float>(p.y * 2) - size / 2, size,
                          size};
      SDL_SetTextureAlphaMod(video.rawTexture.get(), static_cast<Uint8>(alphaOf(i) * 255 + 0.5));
      SDL_RenderCopyExF(video.raw, video.rawTexture.get(), nullptr, &dst, angleOf(i, frame), nullptr,
                        SDL_FLIP_NONE);
    }
    SDL_RenderPresent(video.raw);
    pump();
    ++frame;
  }
}

// Draws nothing: what is left is the traversal, the transforms and the vertex work of the scene graph.
class NullBackend final : public platform::RenderBackend {
 public:
  std::optional<platform::TextureInfo> imageTexture(const std::string&, bool) override {
    return platform::TextureInfo{1, 64, 64};
  }
  std::optional<platform::TextureInfo> textTexture(const platform::TextStyle&, const std::string&) override {
    return std::nullopt;
  }
  void collectUnusedTextures() override {}
  std::int64_t textureMemoryBytes() const override { return 0; }
  void beginFrame(platform::Color) override {}
  void setClip(const std::optional<platform::Bounds>&) override {}
  void drawTriangles(platform::TextureId, const platform::Vertex* v, int n, const int*, int) override {
    if (n > 0) benchmark::DoNotOptimize(v[n - 1].x);
  }
  void endFrame() override {}
};

void BM_SceneGraphNullBackend(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto base = positions(count);
  NullBackend backend;
  auto stage = platform::Stage::create();
  std::vector<std::shared_ptr<platform::Image>> images;
  for (int i = 0; i < count; ++i) {
    images.push_back(platform::Image::create(kTexture, kSpriteSize, kSpriteSize));
    images.back()->setAlpha(alphaOf(i));
    stage->insert(images.back());
  }
  platform::SceneRenderer renderer;
  std::int64_t frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      const Position p = moved(base[i], i, frame);
      images[i]->setX(p.x);
      images[i]->setY(p.y);
      images[i]->setRotation(angleOf(i, frame));
    }
    renderer.render(*stage, backend, platform::Color{0, 0, 0, 1});
    ++frame;
  }
}

BENCHMARK(BM_SceneGraphSdl)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdl)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneGraphNullBackend)->Arg(500)->Unit(benchmark::kMillisecond);

// The console report, then the ratios of the pairs it saw.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter(OutputOptions options, std::string rendererName)
      : ConsoleReporter(options), rendererName_(std::move(rendererName)) {}

  // The median of the repetitions (a single run counts as its own median).
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const std::string name = r.run_name.str();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        medians_[name] = r.GetAdjustedRealTime();
      } else if (r.run_type == Run::RT_Iteration) {
        samples_[name].push_back(r.GetAdjustedRealTime());
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (auto& [name, values] : samples_) {
      if (medians_.count(name) == 0 && values.size() == 1) medians_[name] = values.front();
    }
    auto& times_ = medians_;
    std::printf("\nrenderer: %s; medians, ms per frame\n", rendererName_.c_str());
    std::printf("%8s  %12s  %12s  %8s\n", "sprites", "scene graph", "raw SDL", "ratio");
    for (const char* n : {"100", "500", "2000"}) {
      const auto scene = times_.find(std::string("BM_SceneGraphSdl/") + n);
      const auto raw = times_.find(std::string("BM_RawSdl/") + n);
      if (scene == times_.end() || raw == times_.end() || raw->second <= 0) continue;
      std::printf("%8s  %12.3f  %12.3f  %7.3fx%s\n", n, scene->second, raw->second, scene->second / raw->second,
                  scene->second / raw->second <= 1.1 ? "" : "  (over the 1.1x budget)");
    }
    if (auto it = times_.find("BM_SceneGraphNullBackend/500"); it != times_.end()) {
      std::printf("scene graph overhead, 500 objects: %.4f ms (target < 0.2 ms)\n", it->second);
    }
  }

 private:
  std::string rendererName_;
  std::map<std::string, std::vector<double>> samples_;
  std::map<std::string, double> medians_;  // in each run's time unit (ms here)
};

}  // namespace

int main(int argc, char** argv) {
  // Repetitions interleaved at random by default: other load on the machine then hits both loops alike, and
  // the ratios compare medians.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=10",
              interleave = "--benchmark_enable_random_interleaving=true",
              aggregates = "--benchmark_report_aggregates_only=true";
  bool chosen = false;
  for (int i = 1; i < argc; ++i) chosen = chosen || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
  if (!chosen) {
    args.push_back(repetitions.data());
    args.push_back(interleave.data());
    args.push_back(aggregates.data());
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter(isatty(fileno(stdout)) != 0 ? benchmark::ConsoleReporter::OO_Defaults
                                                     : benchmark::ConsoleReporter::OO_Tabular,
                         Video::get().window->rendererName());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
