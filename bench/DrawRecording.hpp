#pragma once
// What the drawn-frame benchmarks share.
//
//  - RecordingBackend passes everything to the window's backend and, while recording, writes down each batch it
//    is given: its texture, its vertices and indices as SDL takes them, the clip in force, the clear colour.
//    One frame is kept; its buffers are reused from frame to frame.
//  - RawFrame (over RawTextures) draws such a frame again with plain SDL calls on the same renderer: the same
//    textures (pictures loaded and texts rendered with plain SDL_image and SDL_ttf, same blend and scale mode),
//    the same clips, one SDL_RenderGeometry per batch. It is the reference the scene graph's frames are
//    measured against: the same draw calls, state and pixels, nothing else.
//  - finishFrame() ends a frame of either side alike: it waits for the renderer to have drawn it (a software
//    GL driver otherwise queues frames without bound, and the time of a frame would be that of queueing its
//    commands), then presents.
//  - PairedFrames times the two sides alternately, frame by frame in the same benchmark, so that other load on
//    the machine reaches both alike, by wall time and by the main thread's CPU time (the wall time of a frame
//    is mostly the software renderer's drawing, the same on both sides; the CPU time shows what our side adds
//    and what waiting on the renderer hides). printRatio() prints every benchmark's comparison in one form:
//      "<what>: median X ms, raw SDL loop Y ms, ratio Z x (budget 1.1 x; R repetitions, A-B x);
//       main-thread CPU X ms, raw SDL loop Y ms, ratio Z x (budget 1.1 x; A-B x)"   (one line)
//    (bench/budgets_table.py reads these lines).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render_backend.hpp"
#include "platform/sdl/sdl_font_cache.hpp"

namespace benchdraw {

namespace fs = std::filesystem;

constexpr double kBudget = 1.1;

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// One backend call of a recorded frame.
struct Batch {
  platform::TextureId texture = 0;  // the backend's id; 0: plain coloured triangles
  std::optional<SDL_Rect> clip;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;  // empty: the vertices three by three
};

// The file or the text behind a texture id of the backend.
struct TextureSource {
  std::string file;  // empty: a text
  int width = 0, height = 0;
  std::string text;   // a text's characters, drawn with
  fs::path fontFile;  // this font file
  int pixelSize = 0;  // at this size
};

struct RecordedFrame {
  SDL_Color clear{0, 0, 0, 255};
  std::vector<Batch> batches;  // the first `count` hold this frame; the rest are kept for their buffers
  std::size_t count = 0;
  [[nodiscard]] std::size_t quads() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) n += batches[i].vertices.size() / 4;
    return n;
  }
};

// The backend's pixel rectangle of a clip (its edges rounded to the nearest pixel, as the SDL backend does).
inline SDL_Rect toPixels(const platform::Bounds& b) {
  const long x0 = std::lround(b.xMin), y0 = std::lround(b.yMin), x1 = std::lround(b.xMax),
             y1 = std::lround(b.yMax);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

// Passes everything to the window's backend and writes down the frames drawn while `recording` is set.
class RecordingBackend final : public platform::RenderBackend {
 public:
  RecordingBackend(std::unique_ptr<platform::RenderBackend> inner, fs::path res)
      : inner_(std::move(inner)), res_(std::move(res)) {}

  std::optional<platform::TextureInfo> imageTexture(const std::string& path, bool allowDouble) override {
    auto info = inner_->imageTexture(path, allowDouble);
    if (info && sources_.find(info->id) == sources_.end()) {
      // The file the backend loaded: its "@2" twin when the twin has the size the backend reports.
      const fs::path p(path);
      const std::string twin = (p.parent_path() / (p.stem().string() + "@2" + p.extension().string())).string();
      std::string file = path;
      if (allowDouble && fs::exists(res_ / twin)) {
        int w = 0, h = 0;
        if (SDL_Surface* s = IMG_Load((res_ / twin).string().c_str())) {
          w = s->w, h = s->h;
          SDL_FreeSurface(s);
        }
        if (w == info->pixelWidth && h == info->pixelHeight) file = twin;
      }
      TextureSource& source = sources_[info->id];
      source.file = file;
      source.width = info->pixelWidth;
      source.height = info->pixelHeight;
    }
    return info;
  }
  std::optional<platform::TextureInfo> textTexture(const platform::TextStyle& s, const std::string& t) override {
    auto info = inner_->textTexture(s, t);
    if (info && sources_.find(info->id) == sources_.end()) {
      // The size the backend renders at: the style's, in target pixels.
      const platform::Affine m = inner_->contentToTarget();
      sources_[info->id] = {"",
                            info->pixelWidth,
                            info->pixelHeight,
                            t,
                            platform::resolveFontFile(res_, s.font).value_or(fs::path()),
                            platform::fontPixelSize(s.size, std::hypot(m.a, m.b))};
    }
    return info;
  }
  void collectUnusedTextures() override { inner_->collectUnusedTextures(); }
  std::int64_t textureMemoryBytes() const override { return inner_->textureMemoryBytes(); }
  std::uint64_t textureGeneration() const override { return inner_->textureGeneration(); }
  void beginFrame(platform::Color clear) override {
    inner_->beginFrame(clear);
    if (!recording) return;
    const platform::VertexColor c = platform::toVertexColor(clear);
    frame_.clear = {c.r, c.g, c.b, 255};
    frame_.count = 0;
    clip_.reset();
  }
  platform::Affine contentToTarget() const override { return inner_->contentToTarget(); }
  void setClip(const std::optional<platform::Bounds>& r) override {
    inner_->setClip(r);
    if (r) {
      clip_ = toPixels(*r);
    } else {
      clip_.reset();
    }
  }
  void drawTriangles(platform::TextureId texture, const platform::Vertex* v, int n, const int* idx,
                     int ni) override {
    inner_->drawTriangles(texture, v, n, idx, ni);
    if (!recording || n <= 0 || (clip_ && (clip_->w <= 0 || clip_->h <= 0))) return;
    if (frame_.count == frame_.batches.size()) frame_.batches.emplace_back();
    Batch& b = frame_.batches[frame_.count++];
    b.texture = texture;
    b.clip = clip_;
    const auto* sdl = reinterpret_cast<const SDL_Vertex*>(v);  // the same layout (checked by the backend)
    b.vertices.assign(sdl, sdl + n);
    if (idx != nullptr) {
      b.indices.assign(idx, idx + ni);
    } else {
      b.indices.clear();
    }
  }
  void endFrame() override { inner_->endFrame(); }
  [[nodiscard]] platform::RenderBackend& inner() { return *inner_; }

  bool recording = false;
  [[nodiscard]] const RecordedFrame& frame() const { return frame_; }
  [[nodiscard]] const TextureSource* source(platform::TextureId id) const {
    const auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
  }

 private:
  std::unique_ptr<platform::RenderBackend> inner_;
  fs::path res_;
  std::unordered_map<platform::TextureId, TextureSource> sources_;
  RecordedFrame frame_;
  std::optional<SDL_Rect> clip_;
};

// The raw loop's own textures for the backend's texture ids, loaded with plain SDL (same blend and scale mode).
class RawTextures {
 public:
  RawTextures(SDL_Renderer* renderer, fs::path res) : raw_(renderer), res_(std::move(res)) {}

  // Makes the textures `frame` draws with that are not there yet, and marks them used in `generation`.
  void require(const RecordedFrame& frame, const RecordingBackend& backend, std::uint64_t generation) {
    for (std::size_t i = 0; i < frame.count; ++i) {
      const platform::TextureId id = frame.batches[i].texture;
      if (id == 0) continue;
      auto& t = textures_[id];
      t.lastUsed = generation;
      if (t.texture) continue;
      const TextureSource* src = backend.source(id);
      if (src == nullptr) continue;  // not drawn by the backend either
      t.texture = makeTexture(*src);
    }
  }
  // Drops the textures last used more than `age` generations before `generation`.
  void dropOlder(std::uint64_t generation, std::uint64_t age) {
    for (auto it = textures_.begin(); it != textures_.end();) {
      it = generation - it->second.lastUsed > age ? textures_.erase(it) : std::next(it);
    }
  }
  [[nodiscard]] SDL_Texture* find(platform::TextureId id) const {
    const auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.texture.get();
  }

  // Clears and draws every batch of `frame` (not presented: see finishFrame()).
  void draw(const RecordedFrame& frame) const {
    SDL_RenderSetClipRect(raw_, nullptr);
    SDL_SetRenderDrawColor(raw_, frame.clear.r, frame.clear.g, frame.clear.b, 255);
    SDL_RenderClear(raw_);
    const SDL_Rect* clip = nullptr;
    for (std::size_t i = 0; i < frame.count; ++i) {
      const Batch& b = frame.batches[i];
      const SDL_Rect* want = b.clip ? &*b.clip : nullptr;
      if (want != clip && (want == nullptr || clip == nullptr || !SDL_RectEquals(want, clip))) {
        SDL_RenderSetClipRect(raw_, want);
        clip = want;
      }
      SDL_Texture* t = nullptr;
      if (b.texture != 0) {
        t = find(b.texture);
        if (t == nullptr) continue;
      }
      SDL_RenderGeometry(raw_, t, b.vertices.data(), static_cast<int>(b.vertices.size()),
                         b.indices.empty() ? nullptr : b.indices.data(), static_cast<int>(b.indices.size()));
    }
    if (clip != nullptr) SDL_RenderSetClipRect(raw_, nullptr);
  }

 private:
  struct Texture {
    TexturePtr texture;
    std::uint64_t lastUsed = 0;
  };
  TexturePtr makeTexture(const TextureSource& src) {
    SDL_Texture* t = nullptr;
    if (!src.file.empty()) {
      t = IMG_LoadTexture(raw_, (res_ / src.file).string().c_str());
    } else if (TTF_Font* font = TTF_OpenFont(src.fontFile.string().c_str(), src.pixelSize)) {
      // The text as the backend draws it: white, blended, at the same pixel size.
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, src.text.c_str(), SDL_Color{255, 255, 255, 255})) {
        if (s->w != src.width || s->h != src.height) {
          std::fprintf(stderr, "raw loop: text \"%s\" renders %dx%d, the backend's %dx%d\n", src.text.c_str(),
                       s->w, s->h, src.width, src.height);
        }
        t = SDL_CreateTextureFromSurface(raw_, s);
        SDL_FreeSurface(s);
      }
      TTF_CloseFont(font);
    }
    if (t != nullptr) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return TexturePtr(t);
  }

  SDL_Renderer* raw_;
  fs::path res_;
  std::unordered_map<platform::TextureId, Texture> textures_;
};

// A copy of a recorded frame (its first `count` batches only).
inline void copyFrame(const RecordedFrame& from, RecordedFrame& to) {
  to.clear = from.clear;
  to.count = from.count;
  if (to.batches.size() < from.count) to.batches.resize(from.count);
  for (std::size_t i = 0; i < from.count; ++i) {
    const Batch& a = from.batches[i];
    Batch& b = to.batches[i];
    b.texture = a.texture;
    b.clip = a.clip;
    b.vertices.assign(a.vertices.begin(), a.vertices.end());
    b.indices.assign(a.indices.begin(), a.indices.end());
  }
}

// Draws a recorded frame with plain SDL calls on `renderer`; its textures are its own, loaded with plain SDL.
class RawFrame {
 public:
  RawFrame(SDL_Renderer* renderer, fs::path res) : textures_(renderer, std::move(res)) {}

  // Takes a copy of `recorded` and makes the textures it draws with that are not there yet (not timed: the
  // scene graph's side made its textures before too). Textures unused for a while are dropped.
  void prepare(const RecordedFrame& recorded, const RecordingBackend& backend) {
    copyFrame(recorded, frame_);
    ++generation_;
    textures_.require(frame_, backend, generation_);
    textures_.dropOlder(generation_, 180);
  }

  // Clears and draws every batch (not presented: see finishFrame()).
  void draw() { textures_.draw(frame_); }

  [[nodiscard]] const RecordedFrame& frame() const { return frame_; }

 private:
  RawTextures textures_;
  RecordedFrame frame_;
  std::uint64_t generation_ = 0;
};

// Waits until `renderer` has drawn everything asked of it (reading back a pixel cannot be answered before),
// then presents.
inline void finishFrame(SDL_Renderer* renderer) {
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  SDL_RenderPresent(renderer);
}

// How many pixels of the renderer's output differ (by more than 2 in a channel) between what `drawOurs` and
// `drawRaw` leave on it: the floor must draw the very picture it is the floor of.
template <class DrawOurs, class DrawRaw>
long differingPixels(SDL_Renderer* renderer, DrawOurs&& drawOurs, DrawRaw&& drawRaw) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  std::vector<Uint32> ours(static_cast<std::size_t>(w) * h), raw(ours.size());
  drawOurs();
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, ours.data(), w * 4);
  drawRaw();
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, raw.data(), w * 4);
  long n = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>((ours[i] >> shift) & 255), b = static_cast<int>((raw[i] >> shift) & 255);
      if (std::abs(a - b) > 2) {
        ++n;
        break;
      }
    }
  }
  return n;
}

// Says on stderr whether the raw loop draws the picture `drawOurs` draws (after RawFrame::prepare).
template <class DrawOurs>
void reportSamePicture(SDL_Renderer* renderer, DrawOurs&& drawOurs, RawFrame& raw) {
  const long n = differingPixels(renderer, drawOurs, [&] { raw.draw(); });
  std::fprintf(stderr, "the raw SDL loop draws the same picture: %ld pixels differ\n", n);
}

inline void pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
  }
}

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t h = v.size() / 2;
  return v.size() % 2 == 1 ? v[h] : (v[h - 1] + v[h]) / 2;
}

// Frame times of the scene graph's side and the raw loop's, per repetition, in milliseconds.
class PairedFrames {
 public:
  // Runs the benchmark's loop (manual time): each iteration times one frame of each side, in turns first, so
  // that neither always follows the other. `afterOurs` runs untimed after each frame of ours (taking its
  // recorded frame for the raw loop's next, planning the next input).
  template <class Ours, class Raw, class AfterOurs>
  void run(benchmark::State& state, Ours&& ours, Raw&& raw, AfterOurs&& afterOurs) {
    ours_.emplace_back();
    raw_.emplace_back();
    oursCpu_.emplace_back();
    rawCpu_.emplace_back();
    bool oursFirst = true;
    for (auto _ : state) {
      Times o, r;
      if (oursFirst) {
        o = timed(ours);
        afterOurs();
        r = timed(raw);
      } else {
        r = timed(raw);
        o = timed(ours);
        afterOurs();
      }
      oursFirst = !oursFirst;
      ours_.back().push_back(o.wall);
      raw_.back().push_back(r.wall);
      oursCpu_.back().push_back(o.cpu);
      rawCpu_.back().push_back(r.cpu);
      state.SetIterationTime((o.wall + r.wall) / 1e3);
    }
    state.counters["oursMs"] = median(ours_.back());
    state.counters["rawMs"] = median(raw_.back());
    state.counters["oursCpuMs"] = median(oursCpu_.back());
    state.counters["rawCpuMs"] = median(rawCpu_.back());
    // Google Benchmark first runs the loop with fewer iterations to find how many it needs; the repetitions
    // proper all have the count found, the last one's.
    const std::size_t n = ours_.back().size();
    for (std::size_t i = ours_.size() - 1; i-- > 0;) {
      if (ours_[i].size() != n) {
        const auto drop = static_cast<std::ptrdiff_t>(i) + 1;
        for (auto* v : {&ours_, &raw_, &oursCpu_, &rawCpu_}) v->erase(v->begin(), v->begin() + drop);
        break;
      }
    }
  }

  // The usual pairing: `drawOurs` steps and draws the game's frame, the raw loop redraws the frame the game
  // drew last; both sides' frames are finished and presented alike. After each frame of ours the raw loop takes
  // it, then `next` runs (both untimed).
  template <class DrawOurs, class Next>
  void runAgainstRecorded(benchmark::State& state, SDL_Renderer* renderer, RawFrame& raw,
                          RecordingBackend& backend, DrawOurs&& drawOurs, Next&& next) {
    run(
        state,
        [&] {
          drawOurs();
          finishFrame(renderer);
          pump();
        },
        [&] {
          raw.draw();
          finishFrame(renderer);
          pump();
        },
        [&] {
          raw.prepare(backend.frame(), backend);
          next();
        });
  }

  [[nodiscard]] bool empty() const { return ours_.empty() || ours_.front().empty(); }

  // The line every drawn-frame benchmark ends with: for wall time and for the main thread's CPU time, the
  // medians of the repetitions' median frame times, and the median of the repetitions' ratios with their range.
  void printRatio(const std::string& what) const {
    if (empty()) return;
    const Summary wall = summary(ours_, raw_), cpu = summary(oursCpu_, rawCpu_);
    std::printf(
        "%s: median %.3f ms, raw SDL loop %.3f ms, ratio %.3f x (budget %.1f x; %zu repetitions, %.3f-%.3f x); "
        "main-thread CPU %.3f ms, raw SDL loop %.3f ms, ratio %.3f x (budget %.1f x; %.3f-%.3f x)\n",
        what.c_str(), wall.ours, wall.raw, wall.ratio, kBudget, ours_.size(), wall.low, wall.high, cpu.ours,
        cpu.raw, cpu.ratio, kBudget, cpu.low, cpu.high);
  }

 private:
  struct Times {
    double wall = 0, cpu = 0;  // milliseconds
  };
  struct Summary {
    double ours, raw, ratio, low, high;
  };
  using Series = std::vector<std::vector<double>>;

  static Summary summary(const Series& ours, const Series& raw) {
    std::vector<double> o, r, q;
    for (std::size_t i = 0; i < ours.size(); ++i) {
      o.push_back(median(ours[i]));
      r.push_back(median(raw[i]));
      q.push_back(r.back() > 0 ? o.back() / r.back() : 0);
    }
    return {median(o), median(r), median(q), *std::min_element(q.begin(), q.end()),
            *std::max_element(q.begin(), q.end())};
  }
  static double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }
  template <class F>
  static Times timed(F& f) {
    const double c0 = threadCpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(), threadCpuMs() - c0};
  }
  Series ours_, raw_, oursCpu_, rawCpu_;
};

// Google Benchmark's arguments with five repetitions unless the caller chose their number.
class Arguments {
 public:
  Arguments(int argc, char** argv, const char* defaultRepetitions = "--benchmark_repetitions=5")
      : args_(argv, argv + argc), repetitions_(defaultRepetitions) {
    bool chosen = false;
    for (int i = 1; i < argc; ++i)
      chosen = chosen || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!chosen) args_.push_back(repetitions_.data());
    count_ = static_cast<int>(args_.size());
  }
  int& argc() { return count_; }
  char** argv() { return args_.data(); }

 private:
  std::vector<char*> args_;
  std::string repetitions_;
  int count_ = 0;
};

}  // namespace benchdraw
