// Per-frame cost of the scene graph and the SDL renderer against a raw SDL loop drawing the same sprites with
// the same renderer in the same process, and the scene graph's own overhead over a backend that draws nothing.
//
// The reference scene: 960 × 640 pixels, sprites of 64 × 64 pixels from one texture with linear filtering, each
// turned by its own angle and drawn at its own alpha, all of them moved and turned every frame. The raw loop
// computes the same corners itself and draws them as the scene graph's batch is drawn, in one
// SDL_RenderGeometry call; both sides end their frames alike (benchdraw::finishFrame: drawn to the end, then
// presented, vsync off) and alternate frame by frame. The window uses SDL's default renderer, as the game does;
// SDL_VIDEODRIVER and SDL_RENDER_DRIVER choose another. Five repetitions unless told otherwise; at the end it
// prints each count's ratio of the medians (budget: 1.1 ×) and the traversal cost (target: under 0.2 ms for
// 500 objects).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "DrawRecording.hpp"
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

using benchdraw::pump;

// The stage of `count` images of the sprite texture, and each frame's moves.
struct SpriteScene {
  explicit SpriteScene(int count) : base(positions(count)), stage(platform::Stage::create()) {
    for (int i = 0; i < count; ++i) {
      images.push_back(platform::Image::create(kTexture, kSpriteSize, kSpriteSize));
      images.back()->setAlpha(alphaOf(i));
      stage->insert(images.back());
    }
  }
  void move(std::int64_t frame) {
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
      const Position p = moved(base[i], i, frame);
      images[i]->setX(p.x);
      images[i]->setY(p.y);
      images[i]->setRotation(angleOf(i, frame));
    }
  }
  std::vector<Position> base;
  std::shared_ptr<platform::Stage> stage;
  std::vector<std::shared_ptr<platform::Image>> images;
};

// What a hand-written SDL loop does for the same sprites: each sprite's corners turned and placed, its alpha in
// the vertex colour, and all of them drawn in one SDL_RenderGeometry call, as the scene graph's batch is.
struct RawSprites {
  explicit RawSprites(int count) : base(positions(count)), vertices(static_cast<std::size_t>(count) * 4) {
    for (int i = 0; i < count; ++i) {
      for (const int k : {0, 1, 2, 0, 2, 3}) indices.push_back(i * 4 + k);
    }
  }
  void draw(SDL_Renderer* raw, SDL_Texture* texture, std::int64_t frame) {
    const float half = static_cast<float>(kSpriteSize);  // pixels: content units at scale 2, halved
    const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < static_cast<int>(base.size()); ++i) {
      const Position p = moved(base[i], i, frame);
      const double turn = angleOf(i, frame) * M_PI / 180;
      const auto c = static_cast<float>(std::cos(turn)), s = static_cast<float>(std::sin(turn));
      const auto x = static_cast<float>(p.x * 2), y = static_cast<float>(p.y * 2);
      const SDL_Color color{255, 255, 255, static_cast<Uint8>(alphaOf(i) * 255 + 0.5)};
      for (int k = 0; k < 4; ++k) {
        SDL_Vertex& v = vertices[static_cast<std::size_t>(i) * 4 + k];
        v.position = {x + c * corners[k][0] - s * corners[k][1], y + s * corners[k][0] + c * corners[k][1]};
        v.color = color;
        v.tex_coord = {uv[k][0], uv[k][1]};
      }
    }
    SDL_SetRenderDrawColor(raw, 0, 0, 0, 255);
    SDL_RenderClear(raw);
    SDL_RenderGeometry(raw, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
  std::vector<Position> base;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

std::map<int, benchdraw::PairedFrames> g_pairs;

// A frame of the scene graph through the SDL backend and a frame of the raw loop, alternately; both presented
// alike (vsync off), each sprite moved and turned every frame.
void BM_SceneGraphVsRawSdl(benchmark::State& state) {
  Video& video = Video::get();
  const int count = static_cast<int>(state.range(0));
  SpriteScene scene(count);
  RawSprites sprites(count);
  platform::SceneRenderer renderer;
  std::int64_t ourFrame = 0, rawFrame = 0;
  g_pairs[count].run(
      state,
      [&] {
        scene.move(ourFrame++);
        renderer.render(*scene.stage, *video.backend, platform::Color{0, 0, 0, 1});
        benchdraw::finishFrame(video.raw);
        pump();
      },
      [&] {
        sprites.draw(video.raw, video.rawTexture.get(), rawFrame++);
        benchdraw::finishFrame(video.raw);
        pump();
      },
      [] {});
}

// Draws nothing: what is left is the traversal, the transforms and the vertex work of the scene graph.
std::vector<double> g_nullFrames;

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
  NullBackend backend;
  SpriteScene scene(static_cast<int>(state.range(0)));
  platform::SceneRenderer renderer;
  std::int64_t frame = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    scene.move(frame++);
    renderer.render(*scene.stage, backend, platform::Color{0, 0, 0, 1});
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
  if (frame > 0) g_nullFrames.push_back(took.count() / static_cast<double>(frame));  // a repetition's mean
}

BENCHMARK(BM_SceneGraphVsRawSdl)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneGraphNullBackend)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchdraw::Arguments args(argc, argv);
  benchmark::Initialize(&args.argc(), args.argv());
  if (benchmark::ReportUnrecognizedArguments(args.argc(), args.argv())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\nrenderer: %s\n", Video::get().window->rendererName().c_str());
  for (const auto& [count, pairs] : g_pairs) {
    pairs.printRatio("scene graph, " + std::to_string(count) + " sprites");
  }
  if (!g_nullFrames.empty()) {
    std::printf("scene graph overhead, 500 objects: %.4f ms (target < 0.2 ms)\n", benchdraw::median(g_nullFrames));
  }
  benchmark::Shutdown();
  return 0;
}
