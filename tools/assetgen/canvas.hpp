#pragma once
// Pixel surfaces and the pictures written from them. A Canvas is a pixel surface with a drawing scale;
// pictures are drawn once in content units and rendered at scale 1 and 2, so the "@2" file is drawn at
// vector quality rather than upscaled. Everything written is deterministic: no timestamps, fixed encoder
// settings.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "colour.hpp"

namespace assetgen {

class Context;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;

// An ARGB32 (premultiplied) surface of widthPx x heightPx pixels, transparent at start, whose drawing
// context is scaled by `scale` so drawing code works in content units.
class Canvas final {
 public:
  Canvas(int widthPx, int heightPx, double scale = 1.0);
  // A canvas for a picture of w x h content units at `scale` (pixel size rounded up).
  static Canvas forContent(double w, double h, double scale);

  cairo_t* cr() const { return cr_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  int width() const { return width_; }    // pixels
  int height() const { return height_; }  // pixels
  double scale() const { return scale_; }

  // Raw pixel access (premultiplied ARGB32, native endian); flushes pending drawing first.
  const std::uint32_t* row(int y) const;
  std::uint32_t* mutableRow(int y);
  int stride() const;
  void markDirty();

  // Writes a PNG, creating parent folders; throws std::runtime_error on failure.
  void savePng(const std::filesystem::path& file) const;
  // Writes a baseline JPEG (quality 90) over an opaque white-free background: transparent pixels become
  // `background`. Creates parent folders; throws on failure.
  void saveJpeg(const std::filesystem::path& file, Rgba background = palette::white) const;

 private:
  SurfacePtr surface_;
  CairoPtr cr_;
  int width_;
  int height_;
  double scale_;
};

using DrawFn = std::function<void(cairo_t* cr)>;

// A picture's size in content units and, for its "@2" file, in pixels (0 = twice the content size).
struct PictureSize {
  int width = 0;
  int height = 0;
  int width2 = 0;
  int height2 = 0;
  int w2() const { return width2 > 0 ? width2 : width * 2; }
  int h2() const { return height2 > 0 ? height2 : height * 2; }
};

// "a/b/name.png" -> "a/b/name@2.png"
std::string withScaleSuffix(std::string_view path, std::string_view suffix = "@2");

// Renders `draw` at scale 1 into `file` and at scale 2 into its "@2" twin (PNG, or JPEG when the
// extension is ".jpg"). `file` is relative to the output root of `ctx`.
void writePicture(Context& ctx, const std::string& file, PictureSize size, const DrawFn& draw);
// The same under graphics_localized/<lang>/, recording the size row for the language's image-size table.
// `path` begins "graphics/" as the game asks for it.
void writeLocalizedPicture(Context& ctx, const std::string& lang, const std::string& path, PictureSize size,
                           const DrawFn& draw);

}  // namespace assetgen
