#pragma once
// What the drawn-frame benchmarks share: a render backend that passes everything to the window's backend and
// writes down the textured quads of the frames it is asked to record, and a raw SDL loop drawing those quads
// with plain SDL calls on the same renderer, the reference the scene graph's frames are measured against.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render_backend.hpp"

namespace benchdraw {

namespace fs = std::filesystem;

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// What one drawn frame asked for: each textured draw's file (or text), its texture's corner coordinates
// and its place on screen; the raw loop draws the same with plain SDL calls.
struct DrawRecord {
  std::string file;  // empty: a coloured shape or a text
  SDL_FRect source{};
  SDL_FRect target{};
};

// Passes everything to the window's backend and writes down the draws of the frames it is asked to record.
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
    // The scene graph batches the quads of one texture into one list: one record per quad of four vertices.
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

// The recorded quads' textures loaded with plain SDL, and a white texture for shapes and texts.
struct RawFrame {
  RawFrame(SDL_Renderer* renderer, const fs::path& res, std::vector<DrawRecord> recorded)
      : raw(renderer), frame(std::move(recorded)) {
    for (const auto& d : frame) {
      if (d.file.empty() || textures.count(d.file)) continue;
      SDL_Texture* t = IMG_LoadTexture(raw, (res / d.file).string().c_str());
      if (t != nullptr) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      textures[d.file].reset(t);
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    plain.reset(SDL_CreateTextureFromSurface(raw, s));
    SDL_FreeSurface(s);
  }
  // Clears, draws every quad and presents.
  void draw() {
    SDL_SetRenderDrawColor(raw, 0, 0, 0, 255);
    SDL_RenderClear(raw);
    for (const auto& r : frame) {
      SDL_Texture* t = r.file.empty() ? plain.get() : textures[r.file].get();
      if (t == nullptr) t = plain.get();
      const SDL_Rect src{static_cast<int>(r.source.x), static_cast<int>(r.source.y), static_cast<int>(r.source.w),
                         static_cast<int>(r.source.h)};
      SDL_RenderCopyF(raw, t, r.file.empty() ? nullptr : &src, &r.target);
    }
    SDL_RenderPresent(raw);
  }

  SDL_Renderer* raw;
  std::vector<DrawRecord> frame;
  std::map<std::string, std::unique_ptr<SDL_Texture, TextureDeleter>> textures;
  std::unique_ptr<SDL_Texture, TextureDeleter> plain;
};

inline void pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
  }
}

}  // namespace benchdraw
