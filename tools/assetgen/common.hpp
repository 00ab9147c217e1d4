#pragma once
// Shared drawing, file and packing helpers of the asset generator.
//
// Drawing: a Canvas is a pixel surface with a drawing scale; pictures are drawn once in content units and
// rendered at scale 1 and 2, so the "@2" file is drawn at vector quality rather than upscaled.
// Everything written here is deterministic: no timestamps, fixed font options, stable ordering.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

class Context;

// ---------------------------------------------------------------------------------------------- colours

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB
Rgba rgb(std::uint32_t hex, double alpha = 1.0);
Rgba mix(Rgba a, Rgba b, double t);  // t = 0 gives a, 1 gives b
Rgba lighter(Rgba c, double t);      // towards white
Rgba darker(Rgba c, double t);       // towards black
Rgba withAlpha(Rgba c, double alpha);

// The one palette all pictures share; themes derive their colours from it.
namespace palette {
inline const Rgba outline = rgb(0x2b1d14);  // warm near-black used for every outline
inline const Rgba white = rgb(0xffffff);
inline const Rgba cream = rgb(0xfff4dc);
inline const Rgba shadow = rgb(0x1a0f08, 0.35);
inline const Rgba starYellow = rgb(0xffd21f);
inline const Rgba starOrange = rgb(0xff9d00);
inline const Rgba buttonGreen = rgb(0x5cc23a);
inline const Rgba buttonBlue = rgb(0x3aa0e0);
inline const Rgba buttonRed = rgb(0xe0503a);
inline const Rgba buttonOrange = rgb(0xf59a23);
inline const Rgba panel = rgb(0xfbe7b5);
inline const Rgba panelEdge = rgb(0xb97a3c);
inline const Rgba textDark = rgb(0x3b2414);
inline const Rgba sky = rgb(0x8fd3ff);
inline const Rgba grass = rgb(0x6cc04a);
}  // namespace palette

// Standard outline width in content units.
inline constexpr double kOutline = 2.0;

// ---------------------------------------------------------------------------------------------- canvas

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

// ---------------------------------------------------------------------------------------------- style

void setColor(cairo_t* cr, Rgba c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with `fill` and strokes it with `outline` at `lineWidth`; clears the path.
void fillOutlined(cairo_t* cr, Rgba fill, Rgba outline = palette::outline, double lineWidth = kOutline);
// Fills the current path with a vertical gradient from `top` at y0 to `bottom` at y1 and strokes it.
void fillGradientOutlined(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom,
                          Rgba outline = palette::outline, double lineWidth = kOutline);
// Fills the current path with the source already set (a gradient, say) and strokes it with `outline` at
// `lineWidth`, or only fills when the width is 0; clears the path.
void fillSourceOutlined(cairo_t* cr, Rgba outline = palette::outline, double lineWidth = kOutline);
// Strokes the current path with `outline` at `width` and keeps the path: the fill drawn next covers the
// stroke's inner half, so the outline shows outside the shape only.
void strokeUnder(cairo_t* cr, double width, Rgba outline = palette::outline);
// Strokes the current path twice, with `outline` at `outlineWidth` and then with `colour` at `width` over it:
// a line with an outline. Clears the path.
void strokeOutlined(cairo_t* cr, Rgba colour, double width, double outlineWidth, Rgba outline = palette::outline);
// Sets a vertical linear gradient as source.
void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
// Sets a radial gradient as source: `inner` at the centre, `outer` at radius r.
void setRadialGradient(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer);
// Draws a soft shadow of the path that `path` builds, offset by (dx, dy) and blurred by `blur` units.
void dropShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur,
                Rgba color = palette::shadow);
// A soft white highlight along the upper part of a rounded rectangle (the glossy look of buttons).
void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha = 0.35);
// A five-pointed star path centred at (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, double rotation = 0);
// Deterministic pseudo-random numbers for scattering details (same seed, same sequence everywhere).
class Rng final {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t next();
  double uniform(double lo = 0.0, double hi = 1.0);
  int range(int lo, int hi);  // inclusive

 private:
  std::uint64_t state_;
};

// ---------------------------------------------------------------------------------------------- text
//
// Text is drawn through cairo-ft from font files found at configure time: `Font::display` is the playful
// face of headlines, buttons and labels (the face installed as the game's "tolvane"), `Font::body` a plain
// sans for longer texts. When a file is missing, cairo's toy "sans-serif" face stands in.

enum class Font { display, body, bodyBold };
enum class Align { left, center, right };

struct TextStyle {
  double size = 20;  // content units
  Rgba fill = palette::white;
  Rgba outline = palette::outline;
  double outlineWidth = 0;  // 0: no outline
  Font font = Font::display;
  Align align = Align::center;
  double lineSpacing = 1.15;  // line height as a multiple of size
  bool shadow = false;
};

struct TextExtent {
  double width = 0;   // widest line
  double height = 0;  // number of lines x line height
};

// Path of the font file for `font` ("" when none was found at configure time).
std::string fontFile(Font font);
void selectFont(cairo_t* cr, Font font, double size);
// Measures `text` (lines split at "\n").
TextExtent measureText(cairo_t* cr, std::string_view text, const TextStyle& style);
// Draws `text` with its first baseline at y; x is the left edge, centre or right edge per `style.align`.
void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style);
// Draws `text` centred in the box, shrinking the size (down to 40 %) until it fits, and wrapping at spaces
// when `wrap` is set.
void drawTextInBox(cairo_t* cr, std::string_view text, double x, double y, double w, double h, TextStyle style,
                   bool wrap = true);

// ---------------------------------------------------------------------------------------------- files

// Writes JSON with sorted keys (nlohmann::json orders object keys), two-space indent, trailing newline.
void writeJson(const std::filesystem::path& file, const nlohmann::json& value);
// Writes JSON keeping the given key order.
void writeJson(const std::filesystem::path& file, const nlohmann::ordered_json& value);
// Writes bytes, creating parent folders; throws std::runtime_error on failure.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// "graphics/dogAnimation/", "ss_boxer", "@2" -> "graphics.dogAnimation.ss_boxer@2"
std::string dataModuleName(std::string_view folder, std::string_view base, std::string_view suffix);

// Pixel size of a PNG or JPEG file from its header; throws std::runtime_error when unreadable.
struct PixelSize {
  int width = 0;
  int height = 0;
};
PixelSize imageFileSize(const std::filesystem::path& file);

// ---------------------------------------------------------------------------------------------- sheets

struct SheetFrame {
  std::string name;               // "01_boxer.png"
  std::shared_ptr<Canvas> image;  // the untrimmed frame; its pixel size is the frame's source size
};

struct SheetOptions {
  std::string folder;   // "graphics/dogAnimation/"
  std::string base;     // "ss_boxer"
  std::string suffix;   // "" or "@2"
  bool trimmed = true;  // cut transparent margins (a fully transparent frame becomes 1 x 1 at 0, 0)
  int maxWidth = 1024;  // page limit of this resolution
  int maxHeight = 512;
  int padding = 2;  // transparent pixels around every picture in the sheet
};

// Packs the frames (without rotation), writes <folder><base><suffix>.png and the frame table
// <folder><base><suffix>.json below `outRoot`. Frames are listed sorted byte-wise by name. Throws
// std::runtime_error naming the sheet when the pictures do not fit the page limit.
void packSheet(const std::filesystem::path& outRoot, const SheetOptions& options, std::vector<SheetFrame> frames);

// ---------------------------------------------------------------------------------------------- parallel

// Runs the tasks on the generator's worker pool (serially when there is none) and returns when all have
// finished; the calling thread helps, so tasks may themselves call runParallel. Rethrows the first failure.
void runParallel(std::vector<std::function<void()>> tasks);

// Owns the worker pool for its lifetime; main makes one.
class WorkerPool final {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  struct State;  // shared with runParallel

 private:
  std::unique_ptr<State> state_;
};

// ---------------------------------------------------------------------------------------------- contact

// Adds a written picture (relative to the output root) to a contact-sheet group; main writes one PNG per
// group when asked for contact sheets. Normal-resolution files only, by convention.
void addToContactSheet(const std::string& group, const std::string& file);
// Adds a picture that exists only for review (a sheet's frames in order, say), labelled; it is shown after
// the group's files, in the order of the labels.
void addToContactSheet(const std::string& group, const std::string& label, std::shared_ptr<const Canvas> image);
struct ContactGroup {
  std::string name;
  std::vector<std::string> files;                                             // sorted
  std::vector<std::pair<std::string, std::shared_ptr<const Canvas>>> images;  // sorted by label
};
std::vector<ContactGroup> contactGroups();  // sorted by name
// Lays the files of `group` out on a labelled grid over a checkerboard and writes <dir>/<name>.png.
void writeContactSheet(const std::filesystem::path& outRoot, const ContactGroup& group,
                       const std::filesystem::path& dir);

}  // namespace assetgen
