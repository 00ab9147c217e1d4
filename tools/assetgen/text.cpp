/*
 * Lays out, measures and draws multi-line text with cairo, and shrinks or wraps it to fill a box.
 * The three font faces are built once, on first use, and shared by every later call; selectFont
 * puts one of them into the cairo context. Measuring and drawing both go through selectFont and
 * the same line splitter, so a width measured for a style matches what is drawn. drawTextInBox
 * tries smaller and smaller sizes against those measurements, then hands the final layout to
 * drawText.
 */
#include "text.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "colour.hpp"
#include "drawing.hpp"

namespace assetgen {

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

// Cairo tells user data apart by the address of the key, so the content does not matter but the
// object must be a single static one.
const cairo_user_data_key_t kFtFaceKey{};

void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

Fonts& fonts() {
  static Fonts* instance = [] {
    auto* f = new Fonts();  // reachable for the whole run; cairo may hold the faces until exit
    if (FT_Init_FreeType(&f->library) != 0) f->library = nullptr;
    for (int i = 0; i < 3; ++i) {
      const std::string file = fontFile(static_cast<Font>(i));
      FT_Face face = nullptr;
      // An empty path, a failed library start or an unreadable file all lead to the toy face, so
      // each slot of the array ends up with a face.
      if (f->library != nullptr && !file.empty() && FT_New_Face(f->library, file.c_str(), 0, &face) == 0) {
        cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
        cairo_font_face_set_user_data(cf, &kFtFaceKey, face, doneFace);
        f->faces[static_cast<std::size_t>(i)] = cf;
      } else {
        f->faces[static_cast<std::size_t>(i)] = cairo_toy_font_face_create(
            "sans-serif", CAIRO_FONT_SLANT_NORMAL,
            static_cast<Font>(i) == Font::body ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
      }
    }
    return f;
  }();
  return *instance;
}

// The pieces are views into `text`, which must outlive them. There is one more line than there are
// newlines: "" gives one empty line and "a\n" gives "a" and "".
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
  // The advance, unlike the ink width, counts leading and trailing spaces.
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
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // With metric hinting off, advances are not rounded to whole pixels, so widths shrink smoothly
  // with the size.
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
  extent.width += style.outlineWidth * 2;
  // Two lines at size 20 and spacing 1.15 give 46.
  extent.height = static_cast<double>(lines.size()) * style.size * style.lineSpacing;
  cairo_restore(cr);
  return extent;
}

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
      if (style.outlineWidth > 0) {
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
      }
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, s.c_str());
    // The stroke is centred on the glyph edge and the fill then hides its inner half, hence twice
    // the visible width.
    if (style.outlineWidth > 0) strokeUnder(cr, style.outlineWidth * 2, style.outline);
    setColor(cr, style.fill);
    cairo_fill(cr);
    baseline += style.size * style.lineSpacing;
  }
  cairo_restore(cr);
}

namespace {

// Fills lines greedily, word by word, and keeps the line breaks already in `text`.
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
      // A word wider than `maxWidth` is accepted on an empty line, so it stands alone and uncut.
      if (!line.empty() && measureText(cr, candidate, style).width > maxWidth) {
        out += line + '\n';
        line = word;
      } else {
        line = candidate;
      }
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
  // Tries at most 18 sizes, the last about 0.42 of the start. If none fits, that last layout is
  // still drawn and runs over the box.
  for (double size = start; size >= start * 0.4; size *= 0.95) {
    style.size = size;
    // Wrapped afresh for each size, since smaller type gets more words on a line.
    laid = wrap ? wrapText(cr, text, style, w) : std::string(text);
    extent = measureText(cr, laid, style);
    if (extent.width <= w && extent.height <= h) break;
  }
  // Centre the block vertically: the first baseline sits about 0.8 size below the block's top.
  const double lineH = style.size * style.lineSpacing;
  const double top = y + (h - extent.height) / 2;
  // With y 0, h 100, size 20 and one line of height 23, the top is 38.5 and the baseline 38.5 +
  // 1.5 + 16 = 56.
  const double firstBaseline = top + (lineH - style.size) / 2 + style.size * 0.8;
  double ax = x + w / 2;
  if (style.align == Align::left) ax = x;
  if (style.align == Align::right) ax = x + w;
  drawText(cr, laid, ax, firstBaseline, style);
}

}  // namespace assetgen
