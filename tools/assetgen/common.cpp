/*
 * Holds the shared machinery of picture making: colour arithmetic, Cairo canvases with PNG and
 * JPEG encoding, drawing and text helpers, file output, sprite sheet packing and a worker pool. A
 * picture goes from writePicture through renderAndSave, where the caller's DrawFn paints a new
 * Canvas, to savePng or saveJpeg, which encode in memory and hand the bytes to writeFile. Helpers
 * draw on the caller's cairo_t; the filling and stroking ones use up its path, except strokeUnder.
 * Process-wide state is the set of font faces, loaded on first use, and gPool, which runParallel
 * uses while a WorkerPool lives.
 */
#include "common.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
// clang-format off
#include <cstdio>  // jpeglib.h expects FILE and size_t to be declared before it
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "generators.hpp"

namespace assetgen {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------- colours

Rgba rgb(std::uint32_t hex, double alpha) {
  // 0x2b1d14 splits into 43, 29 and 20, each divided by 255. Bits above the lowest 24 are ignored;
  // alpha comes only from its own parameter.
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

Rgba mix(Rgba a, Rgba b, double t) {
  // Alpha is interpolated like the other channels, and t is not clamped: a t outside 0 to 1
  // extrapolates.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba lighter(Rgba c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgba darker(Rgba c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgba withAlpha(Rgba c, double alpha) { return {c.r, c.g, c.b, alpha}; }

// ---------------------------------------------------------------------------------------------- canvas

Canvas::Canvas(int widthPx, int heightPx, double scale) : width_(widthPx), height_(heightPx), scale_(scale) {
  // Checked up front so that a size computed wrongly is reported with its numbers instead of as a
  // Cairo status.
  if (widthPx <= 0 || heightPx <= 0) {
    throw std::runtime_error("assetgen: canvas size must be positive, got " + std::to_string(widthPx) + " x " +
                             std::to_string(heightPx));
  }
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx));
  // Cairo never returns a null surface; failure shows only in the status of the object it hands
  // back.
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("assetgen: cannot create a " + std::to_string(widthPx) + " x " +
                             std::to_string(heightPx) + " surface");
  }
  cr_.reset(cairo_create(surface_.get()));
  // From here on coordinates are content units: at scale 2 a line to (10, 10) ends at pixel (20,
  // 20), and line widths double as well.
  cairo_scale(cr_.get(), scale, scale);
  cairo_set_line_join(cr_.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_.get(), CAIRO_LINE_CAP_ROUND);
}

Canvas Canvas::forContent(double w, double h, double scale) {
  // The small subtraction absorbs floating-point noise: 100 units at scale 0.07 multiply to
  // slightly more than 7 and would otherwise round up to 8 pixels. A real fraction still rounds
  // up, 10.5 to 11.
  return Canvas(static_cast<int>(std::ceil(w * scale - 1e-9)), static_cast<int>(std::ceil(h * scale - 1e-9)),
                scale);
}

// The stride is in bytes, so it is applied to the byte pointer before the cast. y must lie in 0 to
// height - 1; it is not checked.
const std::uint32_t* Canvas::row(int y) const {
  cairo_surface_flush(surface_.get());
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                                static_cast<std::ptrdiff_t>(y) * stride());
}

// After writing through this pointer call markDirty() before Cairo uses the surface again, or it
// may work from stale contents. One call after many rows is enough, as in packSheet.
std::uint32_t* Canvas::mutableRow(int y) {
  cairo_surface_flush(surface_.get());
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                          static_cast<std::ptrdiff_t>(y) * stride());
}

int Canvas::stride() const { return cairo_image_surface_get_stride(surface_.get()); }
void Canvas::markDirty() { cairo_surface_mark_dirty(surface_.get()); }

namespace {

void makeParent(const fs::path& file) {
  // A bare file name has no parent, and create_directories would be handed an empty path. Folders
  // that already exist are no error.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

// Cairo calls this repeatedly with pieces of the PNG; closure is the string that savePng passes.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void Canvas::savePng(const fs::path& file) const {
  cairo_surface_flush(surface_.get());
  std::string bytes;
  // Encoding goes to memory first, so a failed encode leaves an existing file on disk untouched.
  if (cairo_surface_write_to_png_stream(surface_.get(), appendToString, &bytes) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("assetgen: cannot encode " + file.string());
  }
  writeFile(file, bytes);
}

namespace {

// mgr must stay the first member: libjpeg hands back only a pointer to the jpeg_error_mgr, and
// jpegErrorExit casts it to the whole struct to reach the jump buffer.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process. Jumping
// back into saveJpeg turns the error into an exception there.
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
      const double a = ((p >> 24) & 0xff) / 255.0;
      const double comp[3] = {((p >> 16) & 0xff) / 255.0, ((p >> 8) & 0xff) / 255.0, (p & 0xff) / 255.0};
      const double bg[3] = {background.r, background.g, background.b};
      for (int c = 0; c < 3; ++c) {
        // The component already contains its alpha, so only the background is weighted. A
        // half-transparent red pixel (alpha 128, red 128) over white gives red 128 + 127 = 255 and
        // green 0 + 127 = 127.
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
  err.mgr.error_exit = jpegErrorExit;
  // Returns 0 when first passed and 1 when jpegErrorExit jumps back. It has to be set before
  // jpeg_create_compress, because any libjpeg call from there on may report an error.
  if (setjmp(err.jump) != 0) {
    jpeg_destroy_compress(&info);
    std::free(out);
    throw std::runtime_error("assetgen: cannot encode " + file.string());
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &out, &outSize);
  // Order matters: jpeg_set_defaults reads the input colour space, so that comes first, and it
  // resets quality and Huffman settings, so those follow it.
  info.image_width = static_cast<JDIMENSION>(width_);
  info.image_height = static_cast<JDIMENSION>(height_);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // TRUE limits the quantisation tables to 8-bit values, which keeps the file baseline.
  jpeg_set_quality(&info, 90, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline itself, so the loop needs no counter of its own.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rowPtr = &rgbRows[static_cast<std::size_t>(info.next_scanline) * width_ * 3];
    jpeg_write_scanlines(&info, &rowPtr, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // out and outSize are final only after jpeg_finish_compress. jpeg_mem_dest allocated the buffer
  // with malloc and leaves freeing it to the caller, hence the copy and the free.
  std::string bytes(reinterpret_cast<const char*>(out), outSize);
  std::free(out);
  writeFile(file, bytes);
}

std::string withScaleSuffix(std::string_view path, std::string_view suffix) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder name: "a.b/name" has no extension and becomes
  // "a.b/name@2".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::string(path) + std::string(suffix);
  }
  return std::string(path.substr(0, dot)) + std::string(suffix) + std::string(path.substr(dot));
}

namespace {

// w and h are pixels, not content units; scale affects only the drawing.
void renderAndSave(const fs::path& file, int w, int h, double scale, const DrawFn& draw) {
  Canvas canvas(w, h, scale);
  draw(canvas.cr());
  // A Cairo context keeps its first error and ignores later drawing, so one check after draw
  // covers every call made inside it.
  if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("assetgen: drawing failed for ") + file.string() + ": " +
                             cairo_status_to_string(cairo_status(canvas.cr())));
  }
  if (file.extension() == ".jpg" || file.extension() == ".jpeg") {
    canvas.saveJpeg(file);
  } else {
    canvas.savePng(file);
  }
}

}  // namespace

// draw runs twice, so it must produce the same picture each time; a random generator carried over
// between the calls would make the twin differ. An explicit width2 changes only the canvas: with
// width 101 and width2 201 the scale stays 2 and the last half unit is cut off.
void writePicture(Context& ctx, const std::string& file, PictureSize size, const DrawFn& draw) {
  renderAndSave(ctx.out() / file, size.width, size.height, 1.0, draw);
  renderAndSave(ctx.out() / withScaleSuffix(file), size.w2(), size.h2(), 2.0, draw);
}

void writeLocalizedPicture(Context& ctx, const std::string& lang, const std::string& path, PictureSize size,
                           const DrawFn& draw) {
  writePicture(ctx, "graphics_localized/" + lang + "/" + path, size, draw);
  ctx.addLocalizedImage({lang, path, size.width, size.height});
  // A twin of exactly double size left to the defaults gets no row; one is recorded as soon as
  // either pixel size is given explicitly, the other then being filled in by doubling.
  if (size.width2 > 0 || size.height2 > 0) {
    ctx.addLocalizedImage({lang, withScaleSuffix(path), size.w2(), size.h2()});
  }
}

// ---------------------------------------------------------------------------------------------- style

void setColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: a 100 x 20 box asked for radius 30 gets 10, and
  // its ends become half circles. A negative radius gives square corners.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  // Starts a separate sub-path so that the first arc is not joined by a line to the current point.
  // The rectangle is added to whatever path already exists.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Fills with the source already set, be it a colour or a gradient. The outline is centred on the
// edge, so half of lineWidth covers the fill and half lies outside; zero or less means no outline.
void fillSourceOutlined(cairo_t* cr, Rgba outline, double lineWidth) {
  if (lineWidth > 0) {
    cairo_fill_preserve(cr);
    setColor(cr, outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void fillOutlined(cairo_t* cr, Rgba fill, Rgba outline, double lineWidth) {
  setColor(cr, fill);
  fillSourceOutlined(cr, outline, lineWidth);
}

// Keeps the path for the stroke or fill that goes on top. The source is left at the outline
// colour, so the caller has to set its own next.
void strokeUnder(cairo_t* cr, double width, Rgba outline) {
  setColor(cr, outline);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
}

// The visible rim is half the difference of the widths: 10 under 6 leaves 2 on each side.
// outlineWidth is the full width of the lower stroke, not the rim.
void strokeOutlined(cairo_t* cr, Rgba colour, double width, double outlineWidth, Rgba outline) {
  strokeUnder(cr, outlineWidth, outline);
  setColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so dropping ours here does not end the
  // gradient.
  cairo_pattern_destroy(p);
}

// Both circles share one centre and the inner has radius 0, so colour runs from the centre to r;
// beyond r the outer colour continues.
void setRadialGradient(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void fillGradientOutlined(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, Rgba outline,
                          double lineWidth) {
  setVerticalGradient(cr, y0, y1, top, bottom);
  fillSourceOutlined(cr, outline, lineWidth);
}

// path must only build the shape on this same cr, at its normal position; it is called six times.
// Any path pending on cr is discarded.
void dropShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur, Rgba color) {
  // A blur stand-in: the shape stroked with shrinking widths at low alpha, then filled.
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  const int steps = 5;
  for (int i = steps; i >= 1; --i) {
    cairo_new_path(cr);
    path();
    // With blur 10 the widths are 20, 16, 12, 8 and 4, reaching 10 to 2 units past the edge. The
    // strokes overlap most near the edge, so the shadow fades outwards.
    cairo_set_line_width(cr, blur * 2.0 * i / steps);
    setColor(cr, withAlpha(color, color.a / (steps + 1)));
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  path();
  setColor(cr, withAlpha(color, color.a * 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  cairo_save(cr);
  // At h = 50 the inset is 4 and the highlight is 22.5 high; small shapes keep at least 2. A path
  // still pending on cr would be filled along with it.
  const double inset = std::max(2.0, h * 0.08);
  roundedRect(cr, x + inset, y + inset, w - 2 * inset, h * 0.45, std::max(0.0, r - inset));
  setVerticalGradient(cr, y + inset, y + inset + h * 0.45, {1, 1, 1, alpha}, {1, 1, 1, 0.02});
  cairo_fill(cr);
  cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, alternating outer and inner radius. Subtracting a quarter turn
    // puts the first tip straight up when rotation is 0, since y points down.
    const double a = rotation - M_PI / 2 + i * M_PI / 5;
    const double r = (i % 2 == 0) ? outerR : innerR;
    const double px = cx + r * std::cos(a);
    const double py = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_close_path(cr);
}

std::uint64_t Rng::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
  // The shift keeps the upper 53 bits, as many as a double holds exactly, so the fraction is at
  // least 0 and below 1.
  return lo + (hi - lo) * (static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53));
}

// Both ends are included: range(1, 6) takes next() modulo 6 and adds 1. hi must not be below lo;
// hi = lo - 1 would divide by zero.
int Rng::range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }

// ---------------------------------------------------------------------------------------------- text

namespace {

#ifndef ASSETGEN_FONT_DISPLAY
#define ASSETGEN_FONT_DISPLAY ""
#endif
#ifndef ASSETGEN_FONT_BODY
#define ASSETGEN_FONT_BODY ""
#endif
#ifndef ASSETGEN_FONT_BODY_BOLD
#define ASSETGEN_FONT_BODY_BOLD ""
#endif

// Font faces live for the whole run: cairo keeps scaled fonts cached beyond any one drawing.
struct Fonts {
  FT_Library library = nullptr;
  std::array<cairo_font_face_t*, 3> faces{};
};

// Cairo identifies user data by the address of the key; its contents are never looked at.
const cairo_user_data_key_t kFtFaceKey{};

void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// The static is initialised once even when several drawing tasks ask at the same time.
Fonts& fonts() {
  static Fonts* instance = [] {
    auto* f = new Fonts();  // reachable for the whole run; cairo may hold the faces until exit
    if (FT_Init_FreeType(&f->library) != 0) f->library = nullptr;
    // i is the Font value, and selectFont indexes the array by it. Adding a font means extending
    // the array, this loop and fontFile together.
    for (int i = 0; i < 3; ++i) {
      const std::string file = fontFile(static_cast<Font>(i));
      FT_Face face = nullptr;
      if (f->library != nullptr && !file.empty() && FT_New_Face(f->library, file.c_str(), 0, &face) == 0) {
        cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
        // Ties the FreeType face to the Cairo face: it is released through doneFace when Cairo
        // drops the font face, not earlier, as Cairo draws from it until then.
        cairo_font_face_set_user_data(cf, &kFtFaceKey, face, doneFace);
        f->faces[static_cast<std::size_t>(i)] = cf;
      } else {
        // Any font that cannot be loaded falls back to the system sans-serif, bold for all but the
        // body font, so drawing still works but looks different.
        f->faces[static_cast<std::size_t>(i)] = cairo_toy_font_face_create(
            "sans-serif", CAIRO_FONT_SLANT_NORMAL,
            static_cast<Font>(i) == Font::body ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
      }
    }
    return f;
  }();
  return *instance;
}

// Keeps empty lines: "a\n\nb" gives three entries, and an empty text gives one empty line. The
// views point into text, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const auto nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

double lineWidth(cairo_t* cr, std::string_view line) {
  const std::string s(line);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Uses the advance, not the inked width, so trailing spaces count. The copy above supplies the
  // terminating zero Cairo needs.
  return e.x_advance;
}

}  // namespace

std::string fontFile(Font font) {
  switch (font) {
    case Font::display:
      return ASSETGEN_FONT_DISPLAY;
    case Font::body:
      return ASSETGEN_FONT_BODY;
    case Font::bodyBold:
      return ASSETGEN_FONT_BODY_BOLD;
  }
  return "";
}

void selectFont(cairo_t* cr, Font font, double size) {
  cairo_set_font_face(cr, fonts().faces[static_cast<std::size_t>(font)]);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // With hinting off, glyph shapes and advances scale evenly, so text measured at scale 1 lays out
  // the same at scale 2.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

TextExtent measureText(cairo_t* cr, std::string_view text, const TextStyle& style) {
  cairo_save(cr);
  selectFont(cr, style.font, style.size);
  TextExtent extent;
  const auto lines = splitLines(text);
  for (const auto line : lines) extent.width = std::max(extent.width, lineWidth(cr, line));
  // Room for the outline on both sides. Height ignores the outline and counts full line steps: two
  // lines of size 20 at spacing 1.2 measure 48.
  extent.width += style.outlineWidth * 2;
  extent.height = static_cast<double>(lines.size()) * style.size * style.lineSpacing;
  cairo_restore(cr);
  return extent;
}

// y is the baseline of the first line, not its top. x is the left end, centre or right end of
// every line, depending on align.
void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style) {
  cairo_save(cr);
  selectFont(cr, style.font, style.size);
  const auto lines = splitLines(text);
  double baseline = y;
  for (const auto line : lines) {
    const double w = lineWidth(cr, line);
    double left = x;
    if (style.align == Align::center) left = x - w / 2;
    if (style.align == Align::right) left = x - w;
    const std::string s(line);
    if (style.shadow) {
      cairo_new_path(cr);
      cairo_move_to(cr, left + style.size * 0.06, baseline + style.size * 0.08);
      cairo_text_path(cr, s.c_str());
      setColor(cr, palette::shadow);
      // The shadow is widened by the outline as well, so that it still shows beyond outlined
      // letters.
      if (style.outlineWidth > 0) {
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
      }
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, s.c_str());
    // Half of the stroke is hidden under the fill drawn next, so doubling the width leaves
    // outlineWidth visible around the letters.
    if (style.outlineWidth > 0) strokeUnder(cr, style.outlineWidth * 2, style.outline);
    setColor(cr, style.fill);
    cairo_fill(cr);
    baseline += style.size * style.lineSpacing;
  }
  cairo_restore(cr);
}

namespace {

// Breaks greedily at spaces and keeps the line breaks in text. A word wider than maxWidth is not
// split but gets a line to itself, so the result can still be too wide.
std::string wrapText(cairo_t* cr, std::string_view text, const TextStyle& style, double maxWidth) {
  std::string out;
  for (const auto para : splitLines(text)) {
    if (!out.empty()) out += '\n';
    std::string line;
    std::size_t pos = 0;
    while (pos <= para.size()) {
      auto sp = para.find(' ', pos);
      if (sp == std::string_view::npos) sp = para.size();
      const std::string word(para.substr(pos, sp - pos));
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && measureText(cr, candidate, style).width > maxWidth) {
        out += line + '\n';
        line = word;
      } else {
        line = candidate;
      }
      // At the last word sp is para.size(), so pos moves past it and ends the loop; an empty
      // paragraph passes through once.
      pos = sp + 1;
    }
    out += line;
  }
  return out;
}

}  // namespace

void drawTextInBox(cairo_t* cr, std::string_view text, double x, double y, double w, double h, TextStyle style,
                   bool wrap) {
  const double start = style.size;
  std::string laid(text);
  TextExtent extent;
  // Tries sizes 5 percent apart down to 40 percent of the wanted one: from 40 it goes 40, 38, 36.1
  // and stops above 16. Text is wrapped again at each size. If nothing fits, the last size tried
  // is drawn and overflows the box.
  for (double size = start; size >= start * 0.4; size *= 0.95) {
    style.size = size;
    laid = wrap ? wrapText(cr, text, style, w) : std::string(text);
    extent = measureText(cr, laid, style);
    if (extent.width <= w && extent.height <= h) break;
  }
  // Centre the block vertically: the first baseline sits about 0.8 size below the block's top.
  const double lineH = style.size * style.lineSpacing;
  const double top = y + (h - extent.height) / 2;
  // A single line of size 20 at spacing 1.2 in a box 100 high: the block is 24 high, top is 38,
  // and the baseline lands at 38 + 2 + 16 = 56.
  const double firstBaseline = top + (lineH - style.size) / 2 + style.size * 0.8;
  double ax = x + w / 2;
  if (style.align == Align::left) ax = x;
  if (style.align == Align::right) ax = x + w;
  drawText(cr, laid, ax, firstBaseline, style);
}

// ---------------------------------------------------------------------------------------------- files

void writeFile(const fs::path& file, std::string_view bytes) {
  makeParent(file);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the single check below also catches a failed open and a write
  // that fails only at the end, such as on a full disk.
  out.close();
  if (!out) throw std::runtime_error("assetgen: cannot write " + file.string());
}

// The plain json type writes its keys sorted, while the ordered_json overload keeps insertion
// order; both are stable between runs.
void writeJson(const fs::path& file, const nlohmann::json& value) { writeFile(file, value.dump(2) + "\n"); }

void writeJson(const fs::path& file, const nlohmann::ordered_json& value) {
  writeFile(file, value.dump(2) + "\n");
}

// Only the folder's slashes become dots: "graphics/dogAnimation/" with "ss_jack_russell" and "@2"
// gives "graphics.dogAnimation.ss_jack_russell@2". An empty folder adds no leading dot.
std::string dataModuleName(std::string_view folder, std::string_view base, std::string_view suffix) {
  std::string name(folder);
  while (!name.empty() && name.back() == '/') name.pop_back();
  std::replace(name.begin(), name.end(), '/', '.');
  if (!name.empty()) name += '.';
  name += base;
  name += suffix;
  return name;
}

// Reads the size from the header by content, not by extension, and decodes no pixels. A missing
// file yields no bytes and ends in the exception at the bottom.
PixelSize imageFileSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u8 = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
  auto be16 = [&](std::size_t i) { return static_cast<int>((u8(i) << 8) | u8(i + 1)); };
  auto be32 = [&](std::size_t i) {
    return static_cast<int>((u8(i) << 24) | (u8(i + 1) << 16) | (u8(i + 2) << 8) | u8(i + 3));
  };
  // After the 8-byte signature come the length and type of the IHDR chunk, 4 bytes each, then
  // width at 16 and height at 20.
  if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return {be32(16), be32(20)};
  if (bytes.size() >= 4 && u8(0) == 0xff && u8(1) == 0xd8) {
    std::size_t i = 2;
    // Walks the JPEG segments from just after the start marker until a frame header turns up. Each
    // segment is 0xff, a marker and a length.
    while (i + 9 < bytes.size()) {
      if (u8(i) != 0xff) break;
      const unsigned marker = u8(i + 1);
      const int length = be16(i + 2);
      // These are the start-of-frame markers. 0xc4, 0xc8 and 0xcc lie in the same range but are no
      // frame headers, so they are skipped like other segments.
      if ((marker >= 0xc0 && marker <= 0xc3) || (marker >= 0xc5 && marker <= 0xc7) ||
          (marker >= 0xc9 && marker <= 0xcb) || (marker >= 0xcd && marker <= 0xcf)) {
        // Precision takes one byte after the length; then comes height before width, hence the
        // swapped offsets.
        return {be16(i + 7), be16(i + 5)};
      }
      // The length counts its own two bytes but not the marker: a 16-byte segment at 2 puts the
      // next marker at 20.
      i += 2 + static_cast<std::size_t>(length);
    }
  }
  throw std::runtime_error("assetgen: cannot read the image size of " + file.string());
}

// ---------------------------------------------------------------------------------------------- sheets

namespace {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// The smallest box holding every pixel that is not fully transparent; none for an empty frame.
std::optional<Box> visibleBox(const Canvas& c) {
  // Starts with an inverted box, so the first visible pixel sets all four sides and maxX stays -1
  // if there is none.
  int minX = c.width(), minY = c.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < c.height(); ++y) {
    const std::uint32_t* r = c.row(y);
    for (int x = 0; x < c.width(); ++x) {
      if ((r[x] >> 24) != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  if (maxX < 0) return std::nullopt;
  return Box{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// MaxRects bin packing, bottom-left rule, no rotation.
class MaxRects final {
 public:
  // free_ holds the largest free rectangles, which may overlap each other; at first the whole page
  // is one.
  MaxRects(int w, int h) { free_.push_back({0, 0, w, h}); }

  // Chooses the spot whose lower edge would be highest on the page, then the leftmost. Returns
  // false and leaves placed and the free list alone when no rectangle is large enough.
  bool insert(int w, int h, Box& placed) {
    const Box* best = nullptr;
    long bestTop = 0, bestLeft = 0;
    for (const auto& f : free_) {
      if (w <= f.w && h <= f.h) {
        const long top = f.y + h;
        if (best == nullptr || top < bestTop || (top == bestTop && f.x < bestLeft)) {
          best = &f;
          bestTop = top;
          bestLeft = f.x;
        }
      }
    }
    if (best == nullptr) return false;
    placed = {best->x, best->y, w, h};
    // best points into free_, which split rebuilds, so the position had to be copied out first.
    split(placed);
    return true;
  }

 private:
  void split(const Box& used) {
    std::vector<Box> next;
    for (const auto& f : free_) {
      if (used.x >= f.x + f.w || used.x + used.w <= f.x || used.y >= f.y + f.h || used.y + used.h <= f.y) {
        next.push_back(f);
        continue;
      }
      // Cuts each overlapped rectangle into up to four full-length strips. Placing 40 x 30 in the
      // corner of a free 100 x 100 leaves 60 x 100 on the right and 100 x 70 below, sharing a
      // corner.
      if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
      if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
      if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
      if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    // Drop rectangles contained in others (keep the first of equal ones).
    free_.clear();
    for (std::size_t i = 0; i < next.size(); ++i) {
      bool contained = false;
      for (std::size_t j = 0; j < next.size() && !contained; ++j) {
        if (i == j) continue;
        const Box& a = next[i];
        const Box& b = next[j];
        const bool inside = a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
        const bool equal = a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        // Without the index test two equal rectangles would each count as inside the other and
        // both vanish, losing free space.
        if (inside && (!equal || j < i)) contained = true;
      }
      if (!contained) free_.push_back(next[i]);
    }
  }

  std::vector<Box> free_;
};

nlohmann::ordered_json rectJson(int x, int y, int w, int h) {
  nlohmann::ordered_json j;
  j["x"] = x;
  j["y"] = y;
  j["width"] = w;
  j["height"] = h;
  return j;
}

}  // namespace

void packSheet(const fs::path& outRoot, const SheetOptions& options, std::vector<SheetFrame> frames) {
  const std::string sheetName = options.folder + options.base + options.suffix;
  // Frames are sorted by name, which fixes their order in the JSON and puts duplicates side by
  // side for the check below.
  std::sort(frames.begin(), frames.end(),
            [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < frames.size(); ++i) {
    if (frames[i].name == frames[i - 1].name) {
      throw std::runtime_error("assetgen: sheet " + sheetName + " has the frame \"" + frames[i].name + "\" twice");
    }
  }
  // A trimmed frame with nothing visible keeps one transparent pixel: the sheet's corner pixel at 0, 0,
  // which the padding keeps free.
  std::vector<Box> trim(frames.size());
  std::vector<bool> empty(frames.size(), false);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Canvas& c = *frames[i].image;
    if (!options.trimmed) {
      trim[i] = {0, 0, c.width(), c.height()};
      continue;
    }
    const auto box = visibleBox(c);
    // Without padding there is no reserved corner pixel, so an invisible frame is packed as an
    // ordinary 1 x 1 box instead.
    empty[i] = !box.has_value() && options.padding > 0;
    trim[i] = box.value_or(Box{0, 0, 1, 1});
  }

  // Tallest first, then widest, then by name: a stable order independent of how the frames were made.
  std::vector<std::size_t> order(frames.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (trim[a].h != trim[b].h) return trim[a].h > trim[b].h;
    if (trim[a].w != trim[b].w) return trim[a].w > trim[b].w;
    return frames[a].name < frames[b].name;
  });

  const int pad = options.padding;
  // Each frame is packed with its padding on the left and top, and the page is shortened by one
  // padding for the right and bottom. With padding 2 on a 1024 page the bin is 1022 wide; a 20 x
  // 10 frame takes 22 x 12 and lands at 2, 2.
  MaxRects bin(options.maxWidth - pad, options.maxHeight - pad);
  std::vector<Box> placed(frames.size());
  // Starting at 1 keeps the sheet a valid canvas even when no frame takes up space. Otherwise it
  // shrinks to what was used: that 20 x 10 frame alone makes a 24 x 14 sheet.
  int usedW = 1, usedH = 1;
  for (const std::size_t i : order) {
    if (empty[i]) {
      placed[i] = {0, 0, 1, 1};
      continue;
    }
    Box at;
    if (!bin.insert(trim[i].w + pad, trim[i].h + pad, at)) {
      throw std::runtime_error("assetgen: sheet " + sheetName + " does not fit its page of " +
                               std::to_string(options.maxWidth) + " x " + std::to_string(options.maxHeight) +
                               " pixels (no room for \"" + frames[i].name + "\", " + std::to_string(trim[i].w) +
                               " x " + std::to_string(trim[i].h) + ")");
    }
    placed[i] = {at.x + pad, at.y + pad, trim[i].w, trim[i].h};
    usedW = std::max(usedW, placed[i].x + placed[i].w + pad);
    usedH = std::max(usedH, placed[i].y + placed[i].h + pad);
  }

  Canvas sheet(usedW, usedH, 1.0);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (empty[i]) continue;
    const Canvas& src = *frames[i].image;
    for (int y = 0; y < trim[i].h; ++y) {
      const std::uint32_t* from = src.row(trim[i].y + y) + trim[i].x;
      std::uint32_t* to = sheet.mutableRow(placed[i].y + y) + placed[i].x;
      // Copies the premultiplied pixels unchanged, with no blending or rounding. It goes row by
      // row because the two surfaces have different strides.
      std::memcpy(to, from, static_cast<std::size_t>(trim[i].w) * sizeof(std::uint32_t));
    }
  }
  sheet.markDirty();
  sheet.savePng(outRoot / (sheetName + ".png"));

  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    nlohmann::ordered_json f;
    f["name"] = frames[i].name;
    // spriteColorRect is in the frame's own pixels and textureRect in the sheet's; with
    // spriteSourceSize they tell a reader where the trimmed part sat in the full frame.
    f["spriteColorRect"] = rectJson(trim[i].x, trim[i].y, trim[i].w, trim[i].h);
    f["textureRect"] = rectJson(placed[i].x, placed[i].y, placed[i].w, placed[i].h);
    nlohmann::ordered_json source;
    source["width"] = frames[i].image->width();
    source["height"] = frames[i].image->height();
    f["spriteSourceSize"] = source;
    f["spriteTrimmed"] = options.trimmed;
    f["textureRotated"] = false;
    list.push_back(std::move(f));
  }
  nlohmann::ordered_json table;
  table["frames"] = std::move(list);
  writeJson(outRoot / (sheetName + ".json"), table);
}

// ---------------------------------------------------------------------------------------------- parallel

struct WorkerPool::State {
  // Guards queue and stop. Idle workers and callers waiting in runParallel share the one condition
  // variable, which is why wake-ups go to all.
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<std::function<void()>> queue;
  bool stop = false;
  std::vector<std::thread> threads;
};

namespace {

// Set by the WorkerPool constructor and cleared by its destructor, without a lock. The pool must
// therefore exist before runParallel is called from other threads and outlive those calls, and
// only one may live at a time.
WorkerPool::State* gPool = nullptr;

// One runParallel call: remaining counts its unfinished tasks, and error keeps the first
// exception.
struct Batch {
  std::mutex mutex;
  std::size_t remaining = 0;
  std::exception_ptr error;
};

}  // namespace

WorkerPool::WorkerPool(int threads) : state_(std::make_unique<State>()) {
  State* s = state_.get();
  // The thread calling runParallel works too, so 4 threads means 3 workers. With 1 or less none
  // are started, and the caller runs the whole queue.
  for (int i = 0; i < std::max(0, threads - 1); ++i) {
    s->threads.emplace_back([s] {
      while (true) {
        std::function<void()> task;
        {
          std::unique_lock lock(s->mutex);
          s->cv.wait(lock, [s] { return s->stop || !s->queue.empty(); });
          // The wait ends with an empty queue only once stop is set, so tasks still queued at
          // shutdown are finished first.
          if (s->queue.empty()) return;
          task = std::move(s->queue.front());
          s->queue.pop_front();
        }
        // Runs without the lock, so other threads can take tasks and this one may itself call
        // runParallel.
        task();
      }
    });
  }
  gPool = s;
}

WorkerPool::~WorkerPool() {
  {
    // Setting stop under the lock prevents a worker from checking it, missing the notification and
    // then sleeping for good. The joins must finish before state_ is freed.
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->cv.notify_all();
  for (auto& t : state_->threads) t.join();
  gPool = nullptr;
}

// Runs the tasks and returns when all are done. Without a pool they run in order and the first
// exception skips the rest; with a pool every task runs and the first recorded exception is
// rethrown at the end.
void runParallel(std::vector<std::function<void()>> tasks) {
  if (gPool == nullptr) {
    for (auto& t : tasks) t();
    return;
  }
  WorkerPool::State* s = gPool;
  auto batch = std::make_shared<Batch>();
  batch->remaining = tasks.size();
  {
    std::lock_guard lock(s->mutex);
    for (auto& t : tasks) {
      // The shared batch stays alive until the last task object is gone, which may be after the
      // caller has returned.
      s->queue.push_back([batch, s, task = std::move(t)] {
        std::exception_ptr error;
        try {
          // An exception must not leave a worker thread, as that would end the process; it is kept
          // for the caller instead.
          task();
        } catch (...) {
          error = std::current_exception();
        }
        {
          std::lock_guard batchLock(batch->mutex);
          if (error && !batch->error) batch->error = error;
        }
        {
          // Decrement under the pool lock so that waiters never miss the wake-up.
          std::lock_guard poolLock(s->mutex);
          // Where both locks are held the pool's is taken first, here and in the wait below; the
          // opposite order could deadlock.
          std::lock_guard batchLock(batch->mutex);
          --batch->remaining;
        }
        s->cv.notify_all();
      });
    }
  }
  s->cv.notify_all();
  while (true) {
    std::function<void()> task;
    {
      std::unique_lock lock(s->mutex);
      // While its batch is unfinished the caller runs whatever is queued, even tasks of other
      // batches. That lets a task call runParallel itself: a thread sleeps only when the queue is
      // empty and its remaining tasks are running elsewhere.
      s->cv.wait(lock, [&] {
        std::lock_guard batchLock(batch->mutex);
        return batch->remaining == 0 || !s->queue.empty();
      });
      {
        std::lock_guard batchLock(batch->mutex);
        // Leaves the outer loop, not only the block. An empty task list ends here at once.
        if (batch->remaining == 0) break;
      }
      task = std::move(s->queue.front());
      s->queue.pop_front();
    }
    task();
  }
  // No task of this batch is still running, so error can be read without its lock.
  if (batch->error) std::rethrow_exception(batch->error);
}

}  // namespace assetgen
