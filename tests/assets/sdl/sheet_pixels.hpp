#pragma once
// The frames of a generated sprite sheet as pictures of their untrimmed source size: read from the sheet's
// image and frame table, so tests can look at what the game draws.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace assettest {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;  // 0..1, not premultiplied
  bool operator==(const Rgba&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// One frame at its source size; pixels outside the trimmed rectangle are transparent.
class FramePicture {
 public:
  FramePicture(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] Rgba at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[std::size_t(y) * width_ + x];
  }
  Rgba& ref(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

class SheetPixels {
 public:
  // `base` below the resource root without extension: "graphics/trackThemes/shanghai/ss_tiles@2".
  SheetPixels(const std::filesystem::path& root, const std::string& base) {
    std::ifstream table(root / (base + ".json"));
    if (!table) throw std::runtime_error("no frame table " + base);
    const auto json = nlohmann::json::parse(table);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(
        IMG_Load((root / (base + ".png")).string().c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error("no sheet image " + base);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    width_ = image->w;
    height_ = image->h;
    sheet_.resize(std::size_t(width_) * height_);
    const auto* bytes = static_cast<const std::uint8_t*>(image->pixels);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::uint8_t* p = bytes + std::size_t(y) * image->pitch + std::size_t(x) * 4;
        sheet_[std::size_t(y) * width_ + x] = {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
      }
    }
    for (const auto& f : json.at("frames")) {
      const auto& color = f.at("spriteColorRect");
      const auto& tex = f.at("textureRect");
      FramePicture picture(f.at("spriteSourceSize").at("width").get<int>(),
                           f.at("spriteSourceSize").at("height").get<int>());
      const int cx = color.at("x").get<int>(), cy = color.at("y").get<int>();
      const int tx = tex.at("x").get<int>(), ty = tex.at("y").get<int>();
      const PixelRect rect{tx, ty, tex.at("width").get<int>(), tex.at("height").get<int>()};
      for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) picture.ref(cx + x, cy + y) = sheetAt(tx + x, ty + y);
      }
      const std::string name = f.at("name").get<std::string>();
      frames_.emplace(name, std::move(picture));
      places_.emplace(name, rect);
    }
  }

  [[nodiscard]] const FramePicture& frame(const std::string& name) const { return frames_.at(name); }
  // Where the frame's trimmed picture lies in the sheet.
  [[nodiscard]] const PixelRect& place(const std::string& name) const { return places_.at(name); }
  // A pixel of the sheet itself, transparent outside it.
  [[nodiscard]] Rgba sheetAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return sheet_[std::size_t(y) * width_ + x];
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> sheet_;
  std::map<std::string, FramePicture> frames_;
  std::map<std::string, PixelRect> places_;
};

// `top` drawn over `bottom` at (dx, dy) of it (the source-over rule).
inline void drawOver(FramePicture& bottom, const FramePicture& top, int dx, int dy) {
  for (int y = 0; y < top.height(); ++y) {
    for (int x = 0; x < top.width(); ++x) {
      const int bx = dx + x, by = dy + y;
      if (bx < 0 || by < 0 || bx >= bottom.width() || by >= bottom.height()) continue;
      const Rgba s = top.at(x, y);
      Rgba& d = bottom.ref(bx, by);
      const double a = s.a + d.a * (1 - s.a);
      if (a <= 0) continue;
      d = {(s.r * s.a + d.r * d.a * (1 - s.a)) / a, (s.g * s.a + d.g * d.a * (1 - s.a)) / a,
           (s.b * s.a + d.b * d.a * (1 - s.a)) / a, a};
    }
  }
}

}  // namespace assettest
