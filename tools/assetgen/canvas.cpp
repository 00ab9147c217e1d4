/*
 * Holds a cairo image with its drawing context and encodes it as PNG or JPEG. The functions at the
 * end run a drawing callback twice, at scale 1 and at scale 2, and save each result under the
 * output folder; the localized variant also registers the pictures with the context. Failures end
 * in a std::runtime_error, and an image is encoded in memory before anything is written.
 */
#include "canvas.hpp"

// clang-format off
#include <cstdio>  // jpeglib.h expects FILE and size_t to be declared before it
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour.hpp"
#include "files.hpp"
#include "generators.hpp"

namespace assetgen {

namespace fs = std::filesystem;

Canvas::Canvas(int widthPx, int heightPx, double scale) : width_(widthPx), height_(heightPx), scale_(scale) {
  if (widthPx <= 0 || heightPx <= 0) {
    throw std::runtime_error("assetgen: canvas size must be positive, got " + std::to_string(widthPx) + " x " +
                             std::to_string(heightPx));
  }
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx));
  // Cairo reports a failed creation through the status of the surface it returns, not through a
  // null pointer.
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("assetgen: cannot create a " + std::to_string(widthPx) + " x " +
                             std::to_string(heightPx) + " surface");
  }
  cr_.reset(cairo_create(surface_.get()));
  // Callbacks draw in unscaled units: at scale 2 a point at (25, 25) lands on pixel position (50,
  // 50).
  cairo_scale(cr_.get(), scale, scale);
  cairo_set_line_join(cr_.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_.get(), CAIRO_LINE_CAP_ROUND);
}

Canvas Canvas::forContent(double w, double h, double scale) {
  // Rounds up so that no content is cut off. The small deduction absorbs floating-point noise: 100
  // * 1.1 is slightly above 110 and would otherwise give 111 pixels.
  return Canvas(static_cast<int>(std::ceil(w * scale - 1e-9)), static_cast<int>(std::ceil(h * scale - 1e-9)),
                scale);
}

const std::uint32_t* Canvas::row(int y) const {
  // The flush completes pending drawing before the pixels are read directly. The stride counts
  // bytes, so it is added to the byte pointer before the cast; y must lie within the height.
  cairo_surface_flush(surface_.get());
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                                static_cast<std::ptrdiff_t>(y) * stride());
}

// After writing through this pointer, call markDirty before cairo draws on the surface again, so
// that it takes notice of the changed pixels.
std::uint32_t* Canvas::mutableRow(int y) {
  cairo_surface_flush(surface_.get());
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                          static_cast<std::ptrdiff_t>(y) * stride());
}

int Canvas::stride() const { return cairo_image_surface_get_stride(surface_.get()); }
void Canvas::markDirty() { cairo_surface_mark_dirty(surface_.get()); }

namespace {

// Cairo delivers the PNG in pieces, and each one is appended to the string passed as the closure.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void Canvas::savePng(const fs::path& file) const {
  cairo_surface_flush(surface_.get());
  std::string bytes;
  if (cairo_surface_write_to_png_stream(surface_.get(), appendToString, &bytes) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("assetgen: cannot encode " + file.string());
  }
  writeFile(file, bytes);
}

namespace {

struct JpegError {
  // Has to stay the first member: libjpeg only knows the address of mgr, and the error handler
  // casts it back to the whole struct.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg requires that this handler does not return, so it jumps back to the setjmp in saveJpeg.
[[noreturn]] void jpegErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

}  // namespace

void Canvas::saveJpeg(const fs::path& file, Rgba background) const {
  // Flatten over the background first so that no C++ object lives across the setjmp below.
  std::vector<unsigned char> rgbRows(static_cast<std::size_t>(width_) * height_ * 3);
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* src = row(y);
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t p = src[x];
      // A pixel is a 32-bit number with alpha in the top byte, and its colours are already
      // multiplied by alpha.
      const double a = ((p >> 24) & 0xff) / 255.0;
      const double comp[3] = {((p >> 16) & 0xff) / 255.0, ((p >> 8) & 0xff) / 255.0, (p & 0xff) / 255.0};
      const double bg[3] = {background.r, background.g, background.b};
      for (int c = 0; c < 3; ++c) {
        // Half-transparent red over white has alpha and red at 128: red gives 0.502 + 0.498 = 1,
        // so 255, and green gives 0.498, so 127.
        const double v = comp[c] + bg[c] * (1.0 - a);  // premultiplied over
        rgbRows[(static_cast<std::size_t>(y) * width_ + x) * 3 + c] =
            static_cast<unsigned char>(std::clamp(std::lround(v * 255.0), 0L, 255L));
      }
    }
  }
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_compress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.mgr);
  // Set after jpeg_std_error, which fills in all handlers and would overwrite it.
  err.mgr.error_exit = jpegErrorExit;
  if (setjmp(err.jump) != 0) {
    jpeg_destroy_compress(&info);
    std::free(out);  // NOLINT(cppcoreguidelines-no-malloc): libjpeg allocates the buffer with malloc
    throw std::runtime_error("assetgen: cannot encode " + file.string());
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &out, &outSize);
  info.image_width = static_cast<JDIMENSION>(width_);
  info.image_height = static_cast<JDIMENSION>(height_);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space and reset the quality, so this call belongs
  // between the two.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, which ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rowPtr = &rgbRows[static_cast<std::size_t>(info.next_scanline) * width_ * 3];
    jpeg_write_scanlines(&info, &rowPtr, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The buffer and its size are final only after jpeg_finish_compress.
  std::string bytes(reinterpret_cast<const char*>(out), outSize);
  std::free(out);  // NOLINT(cppcoreguidelines-no-malloc): as above
  writeFile(file, bytes);
}

std::string withScaleSuffix(std::string_view path, std::string_view suffix) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder. With the suffix "-x", "a/b.png" becomes
  // "a/b-x.png", but "a.b/c" becomes "a.b/c-x".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::string(path) + std::string(suffix);
  }
  return std::string(path.substr(0, dot)) + std::string(suffix) + std::string(path.substr(dot));
}

namespace {

void renderAndSave(const fs::path& file, int w, int h, double scale, const DrawFn& draw) {
  Canvas canvas(w, h, scale);
  draw(canvas.cr());
  // A cairo context keeps its first error and ignores later drawing, so one check after the
  // callback covers all of its calls.
  if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("assetgen: drawing failed for ") + file.string() + ": " +
                             cairo_status_to_string(cairo_status(canvas.cr())));
  }
  // The comparison is case-sensitive, and any other extension is saved as PNG.
  if (file.extension() == ".jpg" || file.extension() == ".jpeg") {
    canvas.saveJpeg(file);
  } else {
    canvas.savePng(file);
  }
}

}  // namespace

void writePicture(Context& ctx, const std::string& file, PictureSize size, const DrawFn& draw) {
  renderAndSave(ctx.out() / file, size.width, size.height, 1.0, draw);
  // The larger picture has a pixel size of its own, while the scale stays at 2.0; the callback is
  // run again rather than the first image being enlarged.
  renderAndSave(ctx.out() / withScaleSuffix(file), size.w2(), size.h2(), 2.0, draw);
}

void writeLocalizedPicture(Context& ctx, const std::string& lang, const std::string& path, PictureSize size,
                           const DrawFn& draw) {
  writePicture(ctx, "graphics_localized/" + lang + "/" + path, size, draw);
  // The registered path is relative to the language folder, unlike the one passed to writePicture.
  ctx.addLocalizedImage({lang, path, size.width, size.height});
  // The larger file is written in any case, but it is registered only if the size names a second
  // width or height.
  if (size.width2 > 0 || size.height2 > 0) {
    ctx.addLocalizedImage({lang, withScaleSuffix(path), size.w2(), size.h2()});
  }
}

}  // namespace assetgen
