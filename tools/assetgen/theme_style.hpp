#pragma once
// Palettes and drawing helpers shared by the theme pictures (tiles, objects, scenes, signs).
#include <cairo.h>

#include <functional>
#include <string>

#include "colour.hpp"

namespace assetgen {

enum class ThemeKind { shanghai, medieval, mountains, night, space, train };

struct ThemeStyle {
  ThemeKind kind = ThemeKind::medieval;
  Rgba skyTop, skyBottom;           // background sky
  Rgba far, farLight;               // the background's distant silhouettes
  Rgba parallax, parallaxLight;     // the parallax row
  Rgba top, topLight;               // the platforms' top surface
  Rgba body, bodyDark, seam;        // the platforms' body
  Rgba accent;                      // trims and details
  Rgba hazard, hazardLight;         // the low ground between platforms
  Rgba water;                       // puddles
  Rgba wood, woodDark;              // crates, posts
  Rgba signBoard, signBoardActive;  // distance sign faces
  Rgba deco, decoLight;             // the front decoration strip
};

ThemeKind themeKind(const std::string& theme);
const ThemeStyle& themeStyle(const std::string& theme);

// Path shorthands of the theme drawings; each starts a new path.
void rect(cairo_t* cr, double x, double y, double w, double h);
void circle(cairo_t* cr, double x, double y, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A straight line stroked in `c` at width `w`.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c, double w);
// Fills the current path in `c`.
void fill(cairo_t* cr, Rgba c);

// Draws `fn(x)` at x and at its copies one period to each side, for pictures that tile horizontally.
void wrapped(double period, double x, const std::function<void(double)>& fn);

// A ridge line y(x) = base - amplitude * (a periodic sum of sines), closed down to `bottom`, periodic in
// `period` when the frequencies are whole numbers.
void ridgePath(cairo_t* cr, double period, double base, double amplitude, double bottom, unsigned seed,
               int harmonics = 4, double sharpness = 0);

void pineTree(cairo_t* cr, double x, double baseY, double height, Rgba colour, Rgba outline, double lineWidth);
void roundTree(cairo_t* cr, double x, double baseY, double height, Rgba leaves, Rgba trunk, Rgba outline,
               double lineWidth);
void bush(cairo_t* cr, double x, double baseY, double width, double height, Rgba colour, Rgba outline,
          double lineWidth);
void grassTuft(cairo_t* cr, double x, double baseY, double height, Rgba colour, int blades = 5);
// A small bright star with a soft glow (sky decoration).
void twinkle(cairo_t* cr, double x, double y, double r, Rgba colour);

}  // namespace assetgen
