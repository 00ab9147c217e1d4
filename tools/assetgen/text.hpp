#pragma once
// Text in pictures.
#include <cairo.h>

#include <string>
#include <string_view>

#include "colour.hpp"

namespace assetgen {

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

}  // namespace assetgen
