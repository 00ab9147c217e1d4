// Platform tiles and track objects of the six themes.
//
// Frame geometry the track configurations rely on (content units of the normal frame, y down):
// - tiles: the collision box's top surface lies `surfaceY` below the frame's top and its left edge `left`
//   right of the frame's left edge (the negated picture offsets of the platform definitions, less the
//   platform's 300-unit depth); a tile's back picture covers exactly the box's width, its pattern repeating
//   every platform unit, so that pieces laid side by side join without a seam; its end piece closes the
//   right edge outside the box, where the next piece, drawn later, covers it at a join;
// - grass ("tile_trava1/2"): the hazard's top at y 40, across the whole frame width; "tile_trava1" closes
//   its left edge (the start of a patch), "tile_trava2" tiles seamlessly;
// - obstacles ("prekazka1" to "3"): centred at x 75 with the foot at y 200;
// - puddle: centred, its surface at y 44 (y 60 in the 80-unit frames);
// - ring: the foot at y 332, the hoop's opening from y 178 to 266 (54 to 154 above the foot), the stand
//   below it 12 units wide at the frame's centre;
// - net: hanging, its lower edge at y 272, 54 units wide at the frame's centre;
// - tunnel: the ground at y 146, the roof's underside at y 78 (68 above the ground), 190 wide from x 6;
// - star: centred in its frame.
#include "theme_art.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "colour.hpp"
#include "drawing.hpp"
#include "theme_style.hpp"

namespace assetgen {

namespace {

constexpr double kUnit = 55;  // the platform unit: every tile's collision width is a multiple of it
constexpr double kLine = kOutline;

// Selects the taller frame and the wider picture widths in tileGeometry. A name that is not listed
// counts as short.
bool isTall(const std::string& theme) {
  return theme == "medieval" || theme == "mountains" || theme == "space" || theme == "train";
}

// FNV-1a over the bytes of the name, with the salt mixed in at the end; salt 0 leaves the hash as
// it is. The same name gives the same seed on each run, so the random details of a picture stay
// put. The cast to unsigned char keeps the result the same whether plain char is signed or not,
// and unsigned overflow wraps by definition.
unsigned seedOf(const std::string& s, int salt = 0) {
  unsigned h = 2166136261u;
  for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h ^ static_cast<unsigned>(salt * 7919);
}

// Darkens the lower part of a tile's body so that deep columns recede.
void depthShade(cairo_t* cr, double x0, double x1, double y0, double y1) {
  rect(cr, x0, y0, x1 - x0, y1 - y0);
  // The shade starts fully transparent at y0, so it has no visible upper edge, and reaches 55 % at
  // y1. Callers paint it after the body and before the surface, which keeps the turf or deck at
  // full brightness.
  setVerticalGradient(cr, y0, y1, {0, 0, 0, 0}, {0.05, 0.02, 0.1, 0.55});
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------------- tiles

struct Tile {
  // A reference: the style has to outlive the tile.
  const ThemeStyle& s;
  // For the end piece and the front picture x0 and x1 are the true box. A back picture gets them
  // one unit further out on both sides, so its code must not take x0 for the visible edge.
  double x0, x1, top, bottom;  // collision box's left and right, surface y, frame bottom
  unsigned seed;
};

// Bricks of 27.5 x `rowH`, aligned to the platform unit so that copies join seamlessly.
void bricks(cairo_t* cr, const Tile& t, double y0, double rowH, Rgba base, Rgba mortar, double vary) {
  // A generator local to the call, seeded from the tile, so that other drawings cannot shift the
  // colours of the bricks.
  Rng rng(t.seed);
  int row = 0;
  for (double y = y0; y < t.bottom; y += rowH, ++row) {
    // Odd rows move by half a brick, 13.75 units, for a running bond. Two bricks make a unit, so
    // the bond repeats after each one.
    const double shift = (row % 2) * kUnit / 4;
    for (double x = t.x0 - kUnit / 2 + shift; x < t.x1; x += kUnit / 2) {
      // Bricks are cut to the range of the tile. With x0 at 0, an even row starts at -27.5 and its
      // first brick has no width left, so it is skipped; an odd row starts at -13.75 and shows the
      // remaining 13.75 units of its first brick.
      const double bx = std::max(x, t.x0), bw = std::min(x + kUnit / 2, t.x1) - bx;
      if (bw <= 0) continue;
      rect(cr, bx, y, bw, rowH);
      setColor(cr, mix(base, rng.uniform() < 0.5 ? lighter(base, vary) : darker(base, vary), rng.uniform()));
      cairo_fill(cr);
      line(cr, bx, y, bx + bw, y, mortar, 1.4);
      // A brick cut by the left edge gets no upright joint there, because its real edge lies
      // further left.
      if (x >= t.x0) line(cr, x, y, x, y + rowH, mortar, 1.4);
    }
  }
}

// The phase of a wave with `cycles` periods a platform unit at x, so that copies of a tile continue it.
double unitPhase(const Tile& t, double x, int cycles) { return 2 * M_PI * cycles * (x - t.x0) / kUnit; }

// The end piece: the outline closing a tile's right end below its surface, just outside the body. It is all
// the end piece draws, so that the next piece, opaque there, hides it whole at a join.
void endOutline(cairo_t* cr, const Tile& t, double to) {
  // The line's centre is half its width to the right of x1, so its inner side touches the box and
  // none of it lies on the body.
  line(cr, t.x1 + kLine / 2, t.top, t.x1 + kLine / 2, to, palette::outline, kLine);
}

// Runs the outline down to the bottom of the frame. This overload has the signature of
// TileArt::Draw, so tileArt can name it directly as an end piece.
void endOutline(cairo_t* cr, const Tile& t) { endOutline(cr, t, t.bottom); }

// Paints from the back forwards: bricks, shade, then turf. The bricks begin 8 units below the
// surface, where the turf band hides their upper edge.
void medievalBack(cairo_t* cr, const Tile& t) {
  bricks(cr, t, t.top + 8, 16, t.s.body, t.s.seam, 0.08);
  depthShade(cr, t.x0, t.x1, t.top + 40, t.bottom);
  // Turf: a green band with a wavy lower edge and blades above the surface behind the dog.
  cairo_new_path(cr);
  cairo_move_to(cr, t.x0, t.top - 2);
  // Ten steps to a unit. The wave lifts the edge by 0 to 3 units above top - 2, so its highest
  // possible point is top - 5, which is where the gradient of the band starts.
  for (double x = t.x0; x <= t.x1; x += kUnit / 10)
    cairo_line_to(cr, x, t.top - 2 - 3 * (0.5 + 0.5 * std::sin(unitPhase(t, x, 8))));
  cairo_line_to(cr, t.x1, t.top + 9);
  // Runs back from right to left to close the band. Both sines make whole numbers of cycles in a
  // unit, so their product repeats from one unit to the next. The edge stays between top + 4.5 and
  // top + 11.5, inside the gradient's range.
  for (double x = t.x1; x >= t.x0; x -= kUnit / 10) {
    cairo_line_to(cr, x, t.top + 8 + 3.5 * std::sin(unitPhase(t, x, 4) + 1.0) * std::sin(unitPhase(t, x, 1)));
  }
  cairo_close_path(cr);
  // The stroke is centred on the path and the fill covers its inner half, so an outline kLine wide
  // remains outside. The same pairing of a doubled stroke and a fill is used for the other surface
  // pieces.
  strokeUnder(cr, kLine * 2);
  setVerticalGradient(cr, t.top - 5, t.top + 12, t.s.topLight, t.s.top);
  cairo_fill(cr);
}

// The strip in front of the dog. Front pictures are drawn with the true box and without a clip, so
// the loop bounds themselves keep the roots inside: the first tuft stands at x0 + 3, give or take
// 2, and the last before x1 - 2 can move right by at most 2.
void turfFront(cairo_t* cr, const Tile& t, Rgba colour, Rgba tip) {
  // The offset gives a sequence different from the one the back picture draws with the same tile
  // seed.
  Rng rng(t.seed + 7);
  for (double x = t.x0 + 3; x < t.x1 - 2; x += kUnit / 6) {
    const double h = rng.uniform(5, 8);
    grassTuft(cr, x + rng.uniform(-2, 2), t.top + 4, h, colour, 3);
  }
  // A solid band over the roots, which start at top + 4, so the tufts grow out of one continuous
  // strip.
  rect(cr, t.x0, t.top + 3, t.x1 - t.x0, 4);
  setColor(cr, colour);
  cairo_fill(cr);
  // A tile one unit wide gets three dots, at 8, 26.3 and 44.7 from its left edge before the random
  // shift.
  for (double x = t.x0 + 8; x < t.x1 - 4; x += kUnit / 3) {
    circle(cr, x + rng.uniform(-3, 3), t.top + 4 + rng.uniform(-1, 1), 1.2);
    setColor(cr, tip);
    cairo_fill(cr);
  }
}

// Works in layers: plain rock, wavy strata, boulders, shade, then turf and snow. Strata and
// boulders share one generator, so changing the number of strata also changes where the boulders
// lie.
void mountainsBack(cairo_t* cr, const Tile& t) {
  // Rock in strata with a few boulders.
  rect(cr, t.x0, t.top + 6, t.x1 - t.x0, t.bottom - t.top - 6);
  setColor(cr, t.s.body);
  cairo_fill(cr);
  Rng rng(t.seed);
  // The gaps between strata vary from 16 to 26 units. Each wave makes one cycle to a unit, and
  // adding y to its phase keeps neighbouring strata from running parallel.
  for (double y = t.top + 20; y < t.bottom; y += rng.uniform(16, 26)) {
    cairo_new_path(cr);
    cairo_move_to(cr, t.x0, y);
    for (double x = t.x0; x <= t.x1; x += 5) cairo_line_to(cr, x, y + 2.5 * std::sin(unitPhase(t, x, 1) + y));
    setColor(cr, t.s.seam);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  for (double x = t.x0 + 10; x < t.x1 - 6; x += kUnit / 2) {
    const double y = t.top + rng.uniform(30, 150);
    ellipsePath(cr, x + rng.uniform(-3, 3), y, rng.uniform(6, 10), rng.uniform(4, 7));
    setColor(cr, rng.uniform() < 0.5 ? lighter(t.s.body, 0.15) : darker(t.s.body, 0.12));
    // The path is kept for the thin outline that follows; a plain fill would clear it.
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(t.s.bodyDark, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  depthShade(cr, t.x0, t.x1, t.top + 30, t.bottom);
  // Grass with snow caps.
  cairo_new_path(cr);
  cairo_move_to(cr, t.x0, t.top - 2);
  cairo_line_to(cr, t.x1, t.top - 2);
  cairo_line_to(cr, t.x1, t.top + 8);
  for (double x = t.x1; x >= t.x0; x -= kUnit / 10)
    cairo_line_to(cr, x, t.top + 8 + 2.5 * std::sin(unitPhase(t, x, 5)));
  cairo_close_path(cr);
  strokeUnder(cr, kLine * 2);
  setVerticalGradient(cr, t.top - 2, t.top + 10, lighter(t.s.top, 0.2), t.s.top);
  cairo_fill(cr);
  // Two caps to a unit, each 18 wide with gaps of 9.5 between them.
  for (double x = t.x0 + 6; x < t.x1 - 6; x += kUnit / 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 9, t.top);
    // A cubic curve whose two control points lie 6 above its ends rises three quarters of that, so
    // the crest is at top - 4.5, above the turf's edge at top - 2.
    cairo_curve_to(cr, x - 7, t.top - 6, x + 7, t.top - 6, x + 9, t.top);
    cairo_curve_to(cr, x + 5, t.top + 4, x - 5, t.top + 4, x - 9, t.top);
    cairo_close_path(cr);
    // Painted after the turf with no outline, so a cap reads as snow lying on the grass and not as
    // a separate object.
    setColor(cr, t.s.topLight);
    cairo_fill(cr);
  }
}

// Layers from the back: stone, lattice panel, shade, balustrade, beam. The beam comes last because
// it covers the feet of the balustrade posts and the upper edge of the panel.
void shanghaiBack(cairo_t* cr, const Tile& t) {
  // Stone blocks below a lattice panel and a red lacquered beam; a golden balustrade behind the dog.
  bricks(cr, t, t.top + 40, 20, t.s.body, t.s.seam, 0.06);
  // The panel fills the 28 units between the beam, which ends at top + 12, and the stone, which
  // starts at top + 40.
  rect(cr, t.x0, t.top + 12, t.x1 - t.x0, 28);
  setColor(cr, rgb(0x5b2330));
  cairo_fill(cr);
  // Starting an eighth of a unit in and stepping by a quarter puts the last diamond 6.875 before
  // the unit's end and the next unit's first one 6.875 after it. The spacing of 13.75 therefore
  // carries on across a join.
  for (double x = t.x0 + kUnit / 8; x < t.x1; x += kUnit / 4) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5, t.top + 26);
    cairo_line_to(cr, x, t.top + 16);
    cairo_line_to(cr, x + 5, t.top + 26);
    cairo_line_to(cr, x, t.top + 36);
    cairo_close_path(cr);
    setColor(cr, t.s.accent);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  line(cr, t.x0, t.top + 40, t.x1, t.top + 40, palette::outline, 1.5);
  depthShade(cr, t.x0, t.x1, t.top + 45, t.bottom);
  // Balustrade
  for (double x = t.x0 + kUnit / 4; x < t.x1; x += kUnit / 2) {
    // Posts stand 15 units above the surface, and the rail drawn next covers their upper ends from
    // top - 16 to top - 12.5.
    rect(cr, x - 2, t.top - 15, 4, 15);
    fillOutlined(cr, t.s.accent, palette::outline, 1.3);
  }
  rect(cr, t.x0, t.top - 16, t.x1 - t.x0, 3.5);
  fillOutlined(cr, t.s.top, palette::outline, 1.3);
  // Beam
  rect(cr, t.x0, t.top, t.x1 - t.x0, 12);
  strokeUnder(cr, kLine * 2);
  setVerticalGradient(cr, t.top, t.top + 12, lighter(t.s.top, 0.15), darker(t.s.top, 0.15));
  cairo_fill(cr);
  line(cr, t.x0, t.top + 2.5, t.x1, t.top + 2.5, t.s.accent, 1.5);
  line(cr, t.x0, t.top + 9.5, t.x1, t.top + 9.5, t.s.accent, 1.5);
  for (double x = t.x0 + kUnit / 4; x < t.x1; x += kUnit / 2) {
    circle(cr, x, t.top + 6, 1.8);
    setColor(cr, t.s.accent);
    cairo_fill(cr);
  }
}

// A strip from one unit above the surface to two below it. Being in the front picture it passes
// over the dog's feet, which makes them look set on the beam.
void shanghaiFront(cairo_t* cr, const Tile& t) {
  rect(cr, t.x0, t.top - 1, t.x1 - t.x0, 3);
  setColor(cr, lighter(t.s.accent, 0.3));
  cairo_fill(cr);
}

// Layers from the back: braces, pilings, deck. The pilings hide the ends of the braces and the
// deck hides the heads of the pilings. No depthShade is used here, because its rectangle would
// also darken the open gaps between the pilings.
void nightBack(cairo_t* cr, const Tile& t) {
  // A pier: pilings with cross braces under a plank deck; the water shows between the pilings.
  const double deck = t.top + 10;
  // Pilings stand on every half unit from the edge: a join falls on one, which hides the end piece's outline.
  for (double x = t.x0; x < t.x1; x += kUnit / 2) {
    const double nx = std::min(x + kUnit / 2, t.x1);
    if (nx > x) {
      // Each brace is a wide dark line with a narrower coloured one on top, which leaves 1.25
      // units of outline on either side.
      line(cr, x, deck + 6, nx, deck + 48, palette::outline, 6);
      line(cr, x, deck + 6, nx, deck + 48, t.s.bodyDark, 3.5);
      line(cr, nx, deck + 6, x, deck + 48, palette::outline, 6);
      line(cr, nx, deck + 6, x, deck + 48, t.s.bodyDark, 3.5);
    }
  }
  // The bound includes x1, so there is a piling on the right edge as well. The step of 27.5 is
  // exact in binary and the edges are whole numbers, so the loop lands on x1 without rounding
  // error.
  for (double x = t.x0; x <= t.x1; x += kUnit / 2) {
    rect(cr, x - 4.5, deck, 9, t.bottom - deck);
    strokeUnder(cr, kLine * 2);
    // Each piling darkens towards the bottom by its own gradient, in place of a shade across the
    // whole tile.
    setVerticalGradient(cr, deck, t.bottom, t.s.body, darker(t.s.body, 0.6));
    cairo_fill(cr);
    line(cr, x - 1.5, deck + 4, x - 1.5, t.bottom, withAlpha(t.s.topLight, 0.35), 1.5);
    // The rings start 60 below the deck. With the surface at 37 and a frame 230 high they fall at
    // 107, 147, 187 and 227.
    for (double y = deck + 60; y < t.bottom; y += 40) {
      line(cr, x - 4.5, y, x + 4.5, y + 3, withAlpha(rgb(0x9fd3c7), 0.5), 1.2);  // weed rings
    }
  }
  // Deck planks, seen edge on.
  rect(cr, t.x0, t.top, t.x1 - t.x0, 10);
  strokeUnder(cr, kLine * 2);
  setVerticalGradient(cr, t.top, t.top + 10, t.s.topLight, t.s.top);
  cairo_fill(cr);
  // Starts at 7.75 so that no gap between planks falls on a unit's edge; the quarter-unit step
  // repeats four times in a unit.
  for (double x = t.x0 + kUnit / 4 - 6; x < t.x1; x += kUnit / 4) {
    line(cr, x, t.top + 1, x, t.top + 9, withAlpha(t.s.seam, 0.8), 1.2);
    circle(cr, x + 3, t.top + 5, 0.9);
    setColor(cr, withAlpha(rgb(0x202020), 0.7));
    cairo_fill(cr);
  }
}

void nightFront(cairo_t* cr, const Tile& t) {
  rect(cr, t.x0, t.top, t.x1 - t.x0, 2.5);
  setColor(cr, lighter(t.s.topLight, 0.25));
  cairo_fill(cr);
}

// Fills the hull, lays panels over it in columns half a unit wide, shades the lower part and sets
// the deck plate on top. The hull starts at the plate's lower edge, 8 below the surface.
void spaceBack(cairo_t* cr, const Tile& t) {
  rect(cr, t.x0, t.top + 8, t.x1 - t.x0, t.bottom - t.top - 8);
  setVerticalGradient(cr, t.top + 8, t.bottom, t.s.body, t.s.bodyDark);
  cairo_fill(cr);
  for (double x = t.x0; x < t.x1; x += kUnit / 2) {
    for (double y = t.top + 8; y < t.bottom; y += 36) {
      // The panel is inset by 2 on each side: 23.5 by 32 in a cell of 27.5 by 36, which leaves
      // seams 4 wide.
      roundedRect(cr, x + 2, y + 2, kUnit / 2 - 4, 32, 3);
      setColor(cr, withAlpha(t.s.seam, 0.9));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      // One rivet in each corner of the panel, 3 units in from its lines: 5 and 22.5 across, 5 and
      // 29 down.
      for (const double dx : {5.0, kUnit / 2 - 5}) {
        for (const double dy : {5.0, 29.0}) {
          circle(cr, x + dx, y + dy, 1.2);
          setColor(cr, lighter(t.s.body, 0.3));
          cairo_fill(cr);
        }
      }
    }
    // A glowing light in each panel column.
    roundedRect(cr, x + kUnit / 4 - 5, t.top + 22, 10, 4, 2);
    setColor(cr, t.s.accent);
    cairo_fill(cr);
    // The glow is painted without a path, over the whole clip. It stays a small disc because the
    // gradient ends at alpha 0 at radius 12 and holds that value further out; an outer stop with
    // some alpha would tint the whole tile.
    setRadialGradient(cr, x + kUnit / 4, t.top + 24, 12, withAlpha(t.s.accent, 0.45), withAlpha(t.s.accent, 0));
    cairo_paint_with_alpha(cr, 1);
  }
  // Starts at 50, well below the lights and the reach of their glow, which ends at top + 36.
  depthShade(cr, t.x0, t.x1, t.top + 50, t.bottom);
  // Deck plate with a neon edge.
  rect(cr, t.x0, t.top, t.x1 - t.x0, 8);
  strokeUnder(cr, kLine * 2);
  setVerticalGradient(cr, t.top, t.top + 8, lighter(t.s.top, 0.35), t.s.top);
  cairo_fill(cr);
  // Centred on the plate's lower edge, so half of the neon line lies over the plate and half over
  // the hull.
  line(cr, t.x0, t.top + 8, t.x1, t.top + 8, t.s.accent, 2);
  for (double x = t.x0 + kUnit / 8; x < t.x1; x += kUnit / 4) {
    line(cr, x, t.top + 1.5, x + 5, t.top + 6.5, withAlpha(t.s.bodyDark, 0.45), 1.5);
  }
}

void spaceFront(cairo_t* cr, const Tile& t) {
  rect(cr, t.x0, t.top - 0.5, t.x1 - t.x0, 2);
  setColor(cr, withAlpha(t.s.accent, 0.9));
  cairo_fill(cr);
}

// Painted from the ground up: trestle, rails, wheels, underframe, side, roof, catwalk. Each later
// piece overlaps the one before it, so the order hides the joints.
void trainBack(cairo_t* cr, const Tile& t) {
  // A freight car on a steel trestle: roof with a catwalk, ribbed side, wheels, girders below.
  const double side0 = t.top + 12, side1 = t.top + 96, deck = t.top + 122;
  // Trestle
  for (double x = t.x0 + kUnit / 4; x < t.x1; x += kUnit / 2) {
    const double nx = x + kUnit / 2;
    // Braces are 36 high and the last row may run past the frame's bottom, where the clip set by
    // drawTile cuts it.
    for (double y = deck; y < t.bottom; y += 36) {
      line(cr, x, y, std::min(nx, t.x1), y + 36, rgb(0x3b2f2f), 3);
      line(cr, std::min(nx, t.x1), y, x, y + 36, rgb(0x3b2f2f), 3);
    }
    rect(cr, x - 3, deck, 6, t.bottom - deck);
    fillOutlined(cr, rgb(0x4a3b3b), palette::outline, 1.4);
  }
  rect(cr, t.x0, deck, t.x1 - t.x0, 6);
  fillOutlined(cr, rgb(0x4a3b3b), palette::outline, 1.4);
  // The shade begins under the deck beam, so the car, the wheels and the rails keep their full
  // colour.
  depthShade(cr, t.x0, t.x1, deck + 6, t.bottom);
  // Rails and wheels
  rect(cr, t.x0, deck - 4, t.x1 - t.x0, 4);
  fillOutlined(cr, rgb(0x8d8d8d), palette::outline, 1.2);
  for (double x = t.x0 + kUnit / 4; x < t.x1; x += kUnit / 2) {
    // The wheel's lowest point is deck - 3.5, just inside the rail whose upper edge is deck - 4,
    // so the wheel seems to rest on it.
    circle(cr, x, deck - 12, 8.5);
    fillOutlined(cr, rgb(0x2e2a2a));
    circle(cr, x, deck - 12, 3);
    setColor(cr, rgb(0x9a9a9a));
    cairo_fill(cr);
  }
  // The underframe ends at top + 106 and the wheels reach up to top + 101.5; painted after them,
  // it covers their upper parts.
  rect(cr, t.x0, side1, t.x1 - t.x0, 10);
  fillOutlined(cr, rgb(0x3a2a26));
  // Car side
  rect(cr, t.x0, side0, t.x1 - t.x0, side1 - side0);
  setVerticalGradient(cr, side0, side1, lighter(t.s.body, 0.08), darker(t.s.body, 0.12));
  cairo_fill(cr);
  for (double x = t.x0 + kUnit / 8; x < t.x1; x += kUnit / 4) {
    line(cr, x, side0 + 3, x, side1 - 3, t.s.seam, 2.2);
    line(cr, x + 1.2, side0 + 3, x + 1.2, side1 - 3, withAlpha(lighter(t.s.body, 0.3), 0.6), 0.8);
  }
  line(cr, t.x0, side0 + 4, t.x1, side0 + 4, t.s.bodyDark, 2);
  line(cr, t.x0, side1 - 4, t.x1, side1 - 4, t.s.bodyDark, 2);
  line(cr, t.x0, side1, t.x1, side1, palette::outline, 1.5);
  // Roof and catwalk
  rect(cr, t.x0, t.top + 4, t.x1 - t.x0, 8);
  strokeUnder(cr, kLine * 2);
  setColor(cr, t.s.top);
  cairo_fill(cr);
  // The catwalk reaches 4.5 below the surface and the roof starts at 4, so they overlap by half a
  // unit and no gap can show between them.
  rect(cr, t.x0, t.top, t.x1 - t.x0, 4.5);
  strokeUnder(cr, kLine * 2);
  setVerticalGradient(cr, t.top, t.top + 4.5, lighter(t.s.topLight, 0.2), t.s.topLight);
  cairo_fill(cr);
  for (double x = t.x0 + kUnit / 8; x < t.x1; x += kUnit / 4)
    line(cr, x, t.top + 0.5, x, t.top + 4, t.s.woodDark, 1);
}

void trainFront(cairo_t* cr, const Tile& t) {
  rect(cr, t.x0, t.top - 0.5, t.x1 - t.x0, 2);
  setColor(cr, lighter(t.s.topLight, 0.35));
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------------- objects

struct Obj {
  const ThemeStyle& s;
  // The size of the frame, taken from the table in objectArtOf. Drawings that come in several
  // sizes place themselves by it: the puddle by the height, the ring by the width.
  double w, h;
  // Derived from the theme and the frame name together, so the back and front frames of one object
  // do not share a random sequence.
  unsigned seed;
};

// A small contact shadow under an object standing at `foot`.
void contactShadow(cairo_t* cr, double cx, double foot, double halfWidth) {
  // The ellipse is centred one unit below the foot and painted first, so the object covers most of
  // its upper half.
  ellipsePath(cr, cx, foot + 1, halfWidth, 3.5);
  setColor(cr, withAlpha(palette::shadow, 0.3));
  cairo_fill(cr);
}

// x and y give the upper left corner here, unlike barrel and rock, which are placed by their
// centre and foot.
void crate(cairo_t* cr, double x, double y, double w, double h, Rgba wood, Rgba dark) {
  rect(cr, x, y, w, h);
  fillGradientOutlined(cr, y, y + h, lighter(wood, 0.1), wood);
  rect(cr, x + 3, y + 3, w - 6, h - 6);
  setColor(cr, dark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  line(cr, x + 4, y + h - 4, x + w - 4, y + 4, dark, 3);
  // Short ticks on the left frame board at a third and two thirds of the height. The margin of 2
  // in the bound keeps a third tick from landing on the bottom edge.
  for (double yy = y + h / 3; yy < y + h - 2; yy += h / 3) line(cr, x + 1, yy, x + 3, yy, dark, 1);
}

void barrel(cairo_t* cr, double cx, double foot, double w, double h, Rgba wood, Rgba hoop) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.42, foot);
  cairo_curve_to(cr, cx - w * 0.55, foot - h * 0.35, cx - w * 0.55, foot - h * 0.65, cx - w * 0.42, foot - h);
  cairo_line_to(cr, cx + w * 0.42, foot - h);
  cairo_curve_to(cr, cx + w * 0.55, foot - h * 0.65, cx + w * 0.55, foot - h * 0.35, cx + w * 0.42, foot);
  cairo_close_path(cr);
  fillGradientOutlined(cr, foot - h, foot, lighter(wood, 0.12), darker(wood, 0.1));
  for (const double f : {0.18, 0.82}) {
    // Hoops 18 % in from each end. The dark line goes first and the narrower coloured one over it,
    // which leaves an outline along both sides.
    line(cr, cx - w * 0.5, foot - h * f, cx + w * 0.5, foot - h * f, palette::outline, 4.5);
    line(cr, cx - w * 0.5, foot - h * f, cx + w * 0.5, foot - h * f, hoop, 2.5);
  }
  for (const double f : {-0.2, 0.12})
    line(cr, cx + w * f, foot - h + 3, cx + w * f * 1.2, foot - 3, darker(wood, 0.25), 1.2);
}

// The outline is lopsided on purpose of shape: placeholder
void rock(cairo_t* cr, double cx, double foot, double w, double h, Rgba c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, foot);
  cairo_curve_to(cr, cx - w / 2 - 2, foot - h * 0.6, cx - w * 0.2, foot - h, cx + w * 0.05, foot - h);
  cairo_curve_to(cr, cx + w * 0.4, foot - h * 1.02, cx + w / 2 + 2, foot - h * 0.5, cx + w / 2, foot);
  cairo_close_path(cr);
  fillGradientOutlined(cr, foot - h, foot, lighter(c, 0.2), darker(c, 0.15));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.1, foot - h * 0.85);
  cairo_curve_to(cr, cx + w * 0.05, foot - h * 0.6, cx - w * 0.15, foot - h * 0.4, cx, foot - h * 0.2);
  setColor(cr, darker(c, 0.3));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// `y` is the level of the surface under the snow. The crest rises to y - 2.5 and the lower edge
// sags in two uneven lobes, so the cap overlaps whatever it lies on and should be drawn after it.
void snowCap(cairo_t* cr, double cx, double y, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, y + 2);
  cairo_curve_to(cr, cx - w / 2, y - 4, cx + w / 2, y - 4, cx + w / 2, y + 2);
  cairo_curve_to(cr, cx + w * 0.3, y + 5, cx + w * 0.1, y + 2, cx, y + 5);
  cairo_curve_to(cr, cx - w * 0.15, y + 2, cx - w * 0.35, y + 6, cx - w / 2, y + 2);
  cairo_close_path(cr);
  fillOutlined(cr, rgb(0xf7fbff), palette::outline, 1.4);
}

// All obstacles stand at the same point of a frame 150 by 208. `which` selects one of the theme's
// three objects, 1 to 3; any other value leaves just the contact shadow. The front frame ignores
// `which`, so the three obstacles of a theme have the same details at the foot.
void obstacle(cairo_t* cr, const Obj& o, int which, bool front) {
  const double cx = 75, foot = 200;
  const ThemeStyle& s = o.s;
  if (front) {
    // Small things at the foot, in front of the dog.
    switch (s.kind) {
      case ThemeKind::medieval:
      case ThemeKind::shanghai:
        grassTuft(cr, cx - 20, foot + 2, 7, s.kind == ThemeKind::medieval ? s.top : s.hazardLight, 4);
        grassTuft(cr, cx + 22, foot + 2, 6, s.kind == ThemeKind::medieval ? s.top : s.hazardLight, 3);
        break;
      case ThemeKind::mountains:
        snowCap(cr, cx - 18, foot - 1, 14);
        break;
      case ThemeKind::night:
        // Three sparks 18 units apart; the remainder of i by 2 lifts the middle one by 14.
        for (int i = 0; i < 3; ++i) twinkle(cr, cx - 20 + i * 18, foot - 30 - (i % 2) * 14, 1.1, s.decoLight);
        break;
      case ThemeKind::space:
        circle(cr, cx + 22, foot - 2, 3);
        fillOutlined(cr, s.decoLight, palette::outline, 1.0);
        break;
      case ThemeKind::train:
        ellipsePath(cr, cx - 18, foot, 5, 2);
        setColor(cr, rgb(0x8d7b6a));
        cairo_fill(cr);
        break;
    }
    // The back and front are separate frames, so the front must stop here or it would paint the
    // object over the dog.
    return;
  }
  contactShadow(cr, cx, foot, 30);
  switch (s.kind) {
    case ThemeKind::medieval:
      if (which == 1) crate(cr, cx - 22, foot - 40, 44, 40, s.wood, s.woodDark);
      if (which == 2) barrel(cr, cx, foot, 48, 62, s.wood, rgb(0x6f6f78));
      if (which == 3) {
        rect(cr, cx - 20, foot - 86, 40, 86);
        fillGradientOutlined(cr, foot - 86, foot, lighter(s.body, 0.15), s.body);
        // Courses every 14 units from 72 above the foot down to 2 above it.
        for (double y = foot - 86 + 14; y < foot; y += 14) line(cr, cx - 20, y, cx + 20, y, s.seam, 1.3);
        // The coping overlaps the wall by two units and juts out by four on each side, so it hides
        // the wall's upper outline.
        rect(cr, cx - 24, foot - 92, 48, 8);
        fillOutlined(cr, lighter(s.body, 0.1));
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 12, foot - 80);
        cairo_line_to(cr, cx + 12, foot - 80);
        cairo_line_to(cr, cx + 12, foot - 34);
        // The middle of the lower edge is 8 units higher than the corners, which gives the banner
        // its swallowtail.
        cairo_line_to(cr, cx, foot - 42);
        cairo_line_to(cr, cx - 12, foot - 34);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0xc83a3a));
        starPath(cr, cx, foot - 62, 6, 2.5);
        setColor(cr, rgb(0xf6d743));
        cairo_fill(cr);
      }
      break;
    case ThemeKind::mountains:
      if (which == 1) {
        rock(cr, cx, foot, 46, 40, rgb(0x8e8a86));
        snowCap(cr, cx - 2, foot - 39, 26);
      }
      if (which == 2) {
        // A pile of logs, seen end on.
        const double r = 11;
        // Offsets of the log centres from the middle of the foot line, in rows of three, two and
        // one. With r at 11 the rows lie 11, 31 and 51 above the foot, so the pile is 62 high.
        const double pos[6][2] = {{-22, -r},         {0, -r},          {22, -r},
                                  {-11, -3 * r + 2}, {11, -3 * r + 2}, {0, -5 * r + 4}};
        for (const auto& p : pos) {
          circle(cr, cx + p[0], foot + p[1], r);
          fillOutlined(cr, rgb(0xd8a868));
          circle(cr, cx + p[0], foot + p[1], r * 0.55);
          setColor(cr, rgb(0xb07a45));
          cairo_set_line_width(cr, 1.2);
          cairo_stroke(cr);
        }
        snowCap(cr, cx, foot - 5 * r - 2, 18);
      }
      if (which == 3) {
        // A snowman.
        for (const auto& [y, r] :
             {std::pair{foot - 18.0, 20.0}, std::pair{foot - 50.0, 15.0}, std::pair{foot - 74.0, 11.0}}) {
          // The balls go from the lowest to the head, and each overlaps the one below by 3 or 2
          // units, so its outline closes the joint.
          circle(cr, cx, y, r);
          // The highlight sits 0.4 r left of and above the centre. The farthest point of the ball
          // is then about 1.57 r away, which the gradient's radius of 1.6 r still covers.
          setRadialGradient(cr, cx - r * 0.4, y - r * 0.4, r * 1.6, palette::white, rgb(0xcfe3f3));
          cairo_fill_preserve(cr);
          setColor(cr, palette::outline);
          cairo_set_line_width(cr, kLine);
          cairo_stroke(cr);
        }
        rect(cr, cx - 9, foot - 95, 18, 12);
        fillOutlined(cr, rgb(0x2e2a2a));
        rect(cr, cx - 13, foot - 84, 26, 3);
        fillOutlined(cr, rgb(0x2e2a2a), palette::outline, 1.2);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 4, foot - 74);
        cairo_line_to(cr, cx + 17, foot - 72);
        cairo_line_to(cr, cx + 4, foot - 70);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0xf08a24), palette::outline, 1.0);
        for (const double ex : {-4.0, 3.0}) {
          circle(cr, cx + ex, foot - 78, 1.5);
          setColor(cr, palette::outline);
          cairo_fill(cr);
        }
        rect(cr, cx - 14, foot - 64, 28, 5);
        fillOutlined(cr, rgb(0xd23a3a), palette::outline, 1.2);
        for (const double by : {-52.0, -42.0}) {
          circle(cr, cx, foot + by, 1.8);
          setColor(cr, palette::outline);
          cairo_fill(cr);
        }
      }
      break;
    case ThemeKind::shanghai:
      if (which == 1) {
        // Bamboo steamer baskets.
        for (int i = 0; i < 3; ++i) {
          // Baskets are stacked upwards with their tops 13, 26 and 39 above the foot; the lid
          // drawn afterwards rests on the 39.
          const double y = foot - 13 * (i + 1);
          roundedRect(cr, cx - 22, y, 44, 13, 3);
          fillGradientOutlined(cr, y, y + 13, rgb(0xf0cf8a), rgb(0xc99a50));
          line(cr, cx - 20, y + 6.5, cx + 20, y + 6.5, rgb(0xa0733a), 1);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 20, foot - 39);
        cairo_curve_to(cr, cx - 14, foot - 48, cx + 14, foot - 48, cx + 20, foot - 39);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0xe6bf75));
      }
      if (which == 2) {
        // A blue and white vase.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 10, foot);
        cairo_curve_to(cr, cx - 30, foot - 20, cx - 26, foot - 44, cx - 8, foot - 52);
        cairo_line_to(cr, cx - 7, foot - 60);
        cairo_line_to(cr, cx + 7, foot - 60);
        cairo_line_to(cr, cx + 8, foot - 52);
        cairo_curve_to(cr, cx + 26, foot - 44, cx + 30, foot - 20, cx + 10, foot);
        cairo_close_path(cr);
        fillGradientOutlined(cr, foot - 60, foot, palette::white, rgb(0xdfe8f5));
        // The clip is limited to this save and restore pair. Without it the theme's later drawing
        // on this frame would be cut to the vase as well.
        cairo_save(cr);
        cairo_new_path(cr);
        // The body is traced again without the neck, as the outlined fill above has already used
        // its path. Clipping to it keeps the blue pattern off the neck and inside the curved
        // sides.
        cairo_move_to(cr, cx - 10, foot);
        cairo_curve_to(cr, cx - 30, foot - 20, cx - 26, foot - 44, cx - 8, foot - 52);
        cairo_line_to(cr, cx + 8, foot - 52);
        cairo_curve_to(cr, cx + 26, foot - 44, cx + 30, foot - 20, cx + 10, foot);
        cairo_close_path(cr);
        cairo_clip(cr);
        // Five rings of radius 5 at a spacing of 10, so that neighbours touch. The outer ones are
        // cut by the clip where the body narrows.
        for (int i = -2; i <= 2; ++i) {
          circle(cr, cx + i * 10, foot - 28, 5);
          setColor(cr, rgb(0x2a5db0));
          cairo_set_line_width(cr, 2);
          cairo_stroke(cr);
        }
        line(cr, cx - 30, foot - 42, cx + 30, foot - 42, rgb(0x2a5db0), 2.5);
        line(cr, cx - 30, foot - 12, cx + 30, foot - 12, rgb(0x2a5db0), 2.5);
        cairo_restore(cr);
      }
      if (which == 3) {
        // A stone lantern.
        rect(cr, cx - 16, foot - 8, 32, 8);
        fillOutlined(cr, rgb(0x9a9aa8));
        rect(cr, cx - 6, foot - 44, 12, 36);
        fillOutlined(cr, rgb(0xa8a8b6));
        rect(cr, cx - 14, foot - 66, 28, 22);
        fillOutlined(cr, rgb(0xa8a8b6));
        rect(cr, cx - 8, foot - 62, 16, 14);
        setColor(cr, rgb(0xffd36b));
        cairo_fill(cr);
        // The gradient fades to alpha 0 at the radius of the circle filled with it, so the glow
        // has no visible rim.
        setRadialGradient(cr, cx, foot - 55, 20, rgb(0xffd36b, 0.6), rgb(0xffd36b, 0));
        circle(cr, cx, foot - 55, 20);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 24, foot - 66);
        cairo_curve_to(cr, cx - 12, foot - 70, cx - 6, foot - 78, cx, foot - 86);
        cairo_curve_to(cr, cx + 6, foot - 78, cx + 12, foot - 70, cx + 24, foot - 66);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0x8a8a98));
      }
      break;
    case ThemeKind::night:
      if (which == 1) {
        // A tackle box.
        roundedRect(cr, cx - 22, foot - 30, 44, 30, 3);
        fillGradientOutlined(cr, foot - 30, foot, rgb(0x4fae6a), rgb(0x2f7a48));
        rect(cr, cx - 24, foot - 34, 48, 7);
        fillOutlined(cr, rgb(0x3f9a5a));
        roundedRect(cr, cx - 8, foot - 42, 16, 8, 3);
        setColor(cr, palette::outline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        rect(cr, cx - 3, foot - 29, 6, 5);
        fillOutlined(cr, rgb(0xf2c14e), palette::outline, 1.0);
      }
      if (which == 2) barrel(cr, cx, foot, 46, 60, s.wood, rgb(0x5a6a7a));
      if (which == 3) {
        crate(cr, cx - 20, foot - 40, 40, 40, s.wood, s.woodDark);
        // The second crate is 34 high and starts 74 above the foot, which puts its base exactly on
        // top of the first one at 40.
        crate(cr, cx - 17, foot - 74, 34, 34, lighter(s.wood, 0.1), s.woodDark);
        // A lantern on top.
        rect(cr, cx - 6, foot - 90, 12, 14);
        fillOutlined(cr, rgb(0xffd36b), palette::outline, 1.4);
        setRadialGradient(cr, cx, foot - 83, 22, rgb(0xffd36b, 0.55), rgb(0xffd36b, 0));
        circle(cr, cx, foot - 83, 22);
        cairo_fill(cr);
        cairo_new_path(cr);
        // With y pointing down, the angles from pi to 2 pi pass over the top, so this is the upper
        // half circle of the handle.
        cairo_arc(cr, cx, foot - 90, 5, M_PI, 2 * M_PI);
        setColor(cr, palette::outline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
      break;
    case ThemeKind::space:
      if (which == 1) {
        roundedRect(cr, cx - 22, foot - 38, 44, 38, 4);
        fillGradientOutlined(cr, foot - 38, foot, rgb(0xc2cad8), rgb(0x7d879c));
        cairo_save(cr);
        // The striped band is 40 by 10. The stripes start left of it and end right of it, and the
        // clip trims them to a straight edge.
        rect(cr, cx - 20, foot - 14, 40, 10);
        cairo_clip(cr);
        // Each stripe is 5 wide in a step of 10 and leans 10 to the right over the band's height,
        // so yellow and hull alternate evenly.
        for (double x = cx - 30; x < cx + 30; x += 10) {
          cairo_new_path(cr);
          cairo_move_to(cr, x, foot - 4);
          cairo_line_to(cr, x + 5, foot - 4);
          cairo_line_to(cr, x + 15, foot - 14);
          cairo_line_to(cr, x + 10, foot - 14);
          cairo_close_path(cr);
          setColor(cr, rgb(0xffd23f));
          cairo_fill(cr);
        }
        cairo_restore(cr);
        roundedRect(cr, cx - 8, foot - 32, 16, 10, 2);
        setColor(cr, s.accent);
        cairo_fill(cr);
      }
      if (which == 2) {
        roundedRect(cr, cx - 20, foot - 62, 40, 62, 12);
        fillGradientOutlined(cr, foot - 62, foot, rgb(0xe05a6a), rgb(0x9a2a3a));
        roundedRect(cr, cx - 6, foot - 50, 12, 36, 5);
        setColor(cr, s.water);
        cairo_fill(cr);
        setRadialGradient(cr, cx, foot - 32, 18, withAlpha(s.water, 0.5), withAlpha(s.water, 0));
        circle(cr, cx, foot - 32, 18);
        cairo_fill(cr);
        rect(cr, cx - 8, foot - 68, 16, 7);
        fillOutlined(cr, rgb(0x8e9bb3));
      }
      if (which == 3) {
        // An antenna mast with a blinking light.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 18, foot);
        cairo_line_to(cr, cx - 3, foot - 80);
        cairo_line_to(cr, cx + 3, foot - 80);
        cairo_line_to(cr, cx + 18, foot);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0x8e9bb3));
        // Five braces, starting 10, 24, 38, 52 and 66 above the foot, each climbing 12.
        for (double y = foot - 10; y > foot - 78; y -= 14) {
          // How far the mast has narrowed at this height. At 10 above the foot it is 18 x 10 / 80
          // = 2.25, so the brace runs from cx - 15.75 to cx + 13.75.
          const double half = 18 * (foot - y) / 80.0;
          line(cr, cx - 18 + half, y, cx + 18 - half - 2, y - 12, rgb(0x4b5575), 1.5);
        }
        circle(cr, cx, foot - 84, 5);
        fillOutlined(cr, rgb(0xff4d6d), palette::outline, 1.3);
        setRadialGradient(cr, cx, foot - 84, 16, rgb(0xff4d6d, 0.6), rgb(0xff4d6d, 0));
        circle(cr, cx, foot - 84, 16);
        cairo_fill(cr);
      }
      break;
    case ThemeKind::train:
      if (which == 1) {
        // Suitcases.
        roundedRect(cr, cx - 24, foot - 22, 48, 22, 4);
        fillGradientOutlined(cr, foot - 22, foot, rgb(0x8a5a3a), rgb(0x6a3f24));
        roundedRect(cr, cx - 16, foot - 40, 32, 18, 4);
        fillGradientOutlined(cr, foot - 40, foot - 22, rgb(0x3f7fb0), rgb(0x2a5a82));
        roundedRect(cr, cx - 6, foot - 45, 12, 6, 2);
        setColor(cr, palette::outline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        line(cr, cx - 10, foot - 22, cx - 10, foot, rgb(0xe0c080), 2.5);
        line(cr, cx + 10, foot - 22, cx + 10, foot, rgb(0xe0c080), 2.5);
      }
      if (which == 2) {
        // A milk can.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 18, foot);
        cairo_line_to(cr, cx - 18, foot - 38);
        cairo_curve_to(cr, cx - 18, foot - 46, cx - 8, foot - 48, cx - 8, foot - 54);
        cairo_line_to(cr, cx + 8, foot - 54);
        cairo_curve_to(cr, cx + 8, foot - 48, cx + 18, foot - 46, cx + 18, foot - 38);
        cairo_line_to(cr, cx + 18, foot);
        cairo_close_path(cr);
        fillGradientOutlined(cr, foot - 54, foot, rgb(0xe6e8ea), rgb(0xa8acb0));
        rect(cr, cx - 10, foot - 62, 20, 8);
        fillOutlined(cr, rgb(0xc8ccd0));
        line(cr, cx - 18, foot - 10, cx + 18, foot - 10, rgb(0x8a8e92), 2);
        line(cr, cx - 18, foot - 30, cx + 18, foot - 30, rgb(0x8a8e92), 2);
      }
      if (which == 3) {
        // Stacked trunks.
        for (int i = 0; i < 3; ++i) {
          // The trunks are 28 high and rest on one another, with widths of 40, 36 and 32, so the
          // stack tapers upwards.
          const double y = foot - 28 * (i + 1);
          const double w = 40 - i * 4;
          roundedRect(cr, cx - w / 2, y, w, 28, 3);
          fillGradientOutlined(cr, y, y + 28, i == 1 ? rgb(0x6a8a4a) : rgb(0x9a5a3a),
                               i == 1 ? rgb(0x4a6a32) : rgb(0x6e3f24));
          line(cr, cx - w / 2, y + 14, cx + w / 2, y + 14, rgb(0xe0c080), 2);
          rect(cr, cx - 3, y + 11, 6, 6);
          fillOutlined(cr, rgb(0xe0c080), palette::outline, 1.0);
        }
      }
      break;
  }
}

// The back frame holds the water and what floats over it, the front frame just the rim on the near
// side, so the dog's feet appear between the two.
void puddle(cairo_t* cr, const Obj& o, bool front) {
  const ThemeStyle& s = o.s;
  // The surface keeps 20 units from the frame's bottom. The frames of 80 units thus have 16 more
  // above the water, used for the fish, the bubbles and the can.
  const double cx = 41, surface = o.h - 20;  // 44 or 60
  if (!front) {
    ellipsePath(cr, cx, surface, 35, 7.5);
    Rgba top = lighter(s.water, 0.25), bottom = darker(s.water, 0.15);
    setVerticalGradient(cr, surface - 7, surface + 7, top, bottom);
    cairo_fill_preserve(cr);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    ellipsePath(cr, cx - 10, surface - 2, 9, 1.8);
    setColor(cr, withAlpha(palette::white, 0.6));
    cairo_fill(cr);
    switch (s.kind) {
      case ThemeKind::night: {
        // The moon's reflection and a leaping fish.
        ellipsePath(cr, cx + 8, surface, 6, 1.8);
        setColor(cr, rgb(0xfff3b0));
        cairo_fill(cr);
        cairo_save(cr);
        // Moving the origin to the fish lets its shape be written around its own middle, and the
        // turn pivots there. With y down, a negative angle lifts the right end, where the eye is.
        cairo_translate(cr, cx - 2, surface - 30);
        cairo_rotate(cr, -0.5);
        cairo_new_path(cr);
        cairo_move_to(cr, -11, 0);
        cairo_curve_to(cr, -5, -7, 7, -7, 11, 0);
        cairo_curve_to(cr, 7, 6, -5, 6, -11, 0);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0x9fd3ff), palette::outline, 1.4);
        cairo_new_path(cr);
        cairo_move_to(cr, -10, 0);
        cairo_line_to(cr, -17, -5);
        cairo_line_to(cr, -17, 5);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0x7fb8ec), palette::outline, 1.2);
        circle(cr, 6, -1.5, 1.2);
        setColor(cr, palette::outline);
        cairo_fill(cr);
        cairo_restore(cr);
        for (const double dx : {-12.0, 10.0}) {
          circle(cr, cx + dx, surface - 10 - std::fabs(dx) * 0.5, 1.6);
          setColor(cr, withAlpha(s.water, 0.9));
          cairo_fill(cr);
        }
        break;
      }
      case ThemeKind::space:
        for (int i = 0; i < 5; ++i) {
          // The remainder scatters the heights without a generator: the bubbles lie 8, 15, 22, 29
          // and 12 above the surface.
          const double bx = cx - 16 + i * 8, by = surface - 8 - (i * 7) % 24;
          circle(cr, bx, by, 2 + (i % 3));
          fillOutlined(cr, withAlpha(s.water, 0.55), palette::outline, 1);
        }
        break;
      case ThemeKind::train:
        ellipsePath(cr, cx + 6, surface + 1, 16, 3);
        setColor(cr, withAlpha(rgb(0x9a6ad8), 0.45));
        cairo_fill(cr);
        ellipsePath(cr, cx + 2, surface, 10, 2);
        setColor(cr, withAlpha(rgb(0x5ad8c8), 0.45));
        cairo_fill(cr);
        // A dripping can above the slick.
        roundedRect(cr, cx + 16, surface - 24, 12, 14, 2);
        fillOutlined(cr, rgb(0xd23a3a), palette::outline, 1.4);
        break;
      // Medieval, mountains and Shanghai have nothing added to the plain water, matching their
      // lower frames.
      default:
        break;
    }
    return;
  }
  // Front rim: pebbles or mud along the near edge.
  Rng rng(o.seed);
  for (int i = 0; i < 6; ++i) {
    // Angles from 0.15 pi to 0.85 pi have a positive sine, which with y down is the near edge. The
    // first stone of a 64-unit frame lies at about x 72, y 48.
    const double a = M_PI * (0.15 + 0.7 * i / 5.0);
    const double px = cx + 35 * std::cos(a), py = surface + 7.5 * std::sin(a) + 1;
    ellipsePath(cr, px, py, rng.uniform(3, 4.5), rng.uniform(2, 3));
    const Rgba c = s.kind == ThemeKind::space   ? rgb(0x6a5aa0)
                   : s.kind == ThemeKind::train ? rgb(0x5a4a3a)
                                                : rgb(0x9a8f84);
    fillOutlined(cr, c, palette::outline, 1.2);
  }
}

// The ring's hoop colour and the colour of its stripes.
std::pair<Rgba, Rgba> hoopColours(ThemeKind kind) {
  switch (kind) {
    case ThemeKind::shanghai:
      return {rgb(0xd23a3a), rgb(0xf2c14e)};
    case ThemeKind::medieval:
      return {rgb(0xb07a45), rgb(0xf6d743)};
    case ThemeKind::mountains:
      return {rgb(0x9b6a3e), rgb(0xf4fbff)};
    case ThemeKind::night:
      return {rgb(0xf24a3a), rgb(0xffffff)};
    case ThemeKind::space:
      return {rgb(0x3ff2ff), rgb(0xb06cff)};
    case ThemeKind::train:
      return {rgb(0x3a3a3a), rgb(0xf2c14e)};
  }
  // The six kinds above have returned by now; this covers a value outside them.
  return {};
}

// The hoop is split into two halves on two frames so that the dog can pass through it: the back
// frame has the stand, the post and the left half, the front frame the right half. Both use the
// same centre and radii, so the halves meet at the top and bottom.
void ring(cairo_t* cr, const Obj& o, bool front) {
  const ThemeStyle& s = o.s;
  const double cx = o.w / 2, foot = 332, centreY = 222, ry = 50;
  // The train's hoop is wider, and its frame is 120 units wide instead of 78 to hold it.
  const double rx = s.kind == ThemeKind::train ? 26 : 15;
  const std::pair<Rgba, Rgba> hoop = hoopColours(s.kind);
  const Rgba c1 = hoop.first, c2 = hoop.second;
  const double thick = s.kind == ThemeKind::night ? 9 : 7;
  auto arc = [&](double from, double to) {
    // Striped hoop: the outline, then the colour, then stripes of the second colour.
    cairo_save(cr);
    cairo_translate(cr, cx, centreY);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, from, to);
    // Cairo keeps the path when the state is restored. Undoing the scale before any stroke
    // matters: with it still in force the pen would be stretched too, and the hoop would be far
    // thicker at the top and bottom than at the sides.
    cairo_restore(cr);
    strokeUnder(cr, thick + 2 * kLine);
    setColor(cr, c1);
    cairo_set_line_width(cr, thick);
    cairo_stroke_preserve(cr);
    // Dashes of 9 with gaps of 9 in the second colour, over the solid first colour that shows
    // through the gaps.
    const double dashes[2] = {9, 9};
    cairo_set_dash(cr, dashes, 2, 0);
    setColor(cr, c2);
    cairo_set_line_width(cr, thick);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and not to the path, so it must be cleared or the
    // glow below would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (s.kind == ThemeKind::space) {
      // The stroke above used up the path, so the arc is built again for the glow, a wide
      // translucent line over the hoop.
      cairo_save(cr);
      cairo_translate(cr, cx, centreY);
      cairo_scale(cr, rx, ry);
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 1, from, to);
      cairo_restore(cr);
      setColor(cr, withAlpha(c1, 0.3));
      cairo_set_line_width(cr, thick * 2.6);
      cairo_stroke(cr);
    }
  };
  if (front) {
    // Angle 0 points right and pi / 2 points down, so this is the right half.
    arc(-M_PI / 2, M_PI / 2);  // the near half
    return;
  }
  const Rgba pole = s.kind == ThemeKind::space   ? rgb(0x8e9bb3)
                    : s.kind == ThemeKind::train ? rgb(0x4a4a4a)
                                                 : s.woodDark;
  contactShadow(cr, cx, foot, 18);
  // Stand below the hoop, with a foot.
  rect(cr, cx - 6, centreY + ry, 12, foot - centreY - ry);
  fillGradientOutlined(cr, centreY + ry, foot, lighter(pole, 0.2), pole);
  rect(cr, cx - 16, foot - 7, 32, 7);
  fillOutlined(cr, darker(pole, 0.1));
  // Post above the hoop with a pennant or a lamp.
  rect(cr, cx - 3, 40, 6, centreY - ry - 40);
  fillOutlined(cr, lighter(pole, 0.1));
  if (s.kind == ThemeKind::space || s.kind == ThemeKind::train) {
    circle(cr, cx, 36, 7);
    fillOutlined(cr, s.kind == ThemeKind::space ? s.accent : rgb(0x5ad85a));
    // Same colour as the lamp at half strength, fading out at the radius of the circle it fills.
    setRadialGradient(cr, cx, 36, 20, withAlpha(s.kind == ThemeKind::space ? s.accent : rgb(0x5ad85a), 0.5),
                      {1, 1, 1, 0});
    circle(cr, cx, 36, 20);
    cairo_fill(cr);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 3, 40);
    cairo_line_to(cr, cx + 30, 48);
    cairo_line_to(cr, cx + 3, 58);
    cairo_close_path(cr);
    fillOutlined(cr, s.kind == ThemeKind::medieval ? rgb(0xd23a3a) : c1);
  }
  arc(M_PI / 2, 3 * M_PI / 2);  // the far half
}

// The net's rope colour and the colour of its floats.
std::pair<Rgba, Rgba> netColours(const ThemeStyle& s) {
  switch (s.kind) {
    case ThemeKind::shanghai:
      return {rgb(0xd23a3a), rgb(0xf2c14e)};
    case ThemeKind::night:
      return {rgb(0x7fa88a), rgb(0xf24a3a)};
    case ThemeKind::space:
      return {rgb(0xff4d6d), rgb(0x8e9bb3)};
    case ThemeKind::train:
      return {rgb(0x8a7a5a), rgb(0x5a4a3a)};
    // Medieval and mountains take the rope from the theme's own dark wood.
    default:
      return {s.woodDark, rgb(0xf08a24)};
  }
}

// The back part draws mesh, ropes and beam, the front part the floats or tassels along the lower
// edge. The table calls both for one frame, back first.
void net(cairo_t* cr, const Obj& o, bool front) {
  const ThemeStyle& s = o.s;
  const double x0 = 12, x1 = 66, bottom = 272;
  const std::pair<Rgba, Rgba> colours = netColours(s);
  const Rgba rope = colours.first, floatColour = colours.second;
  if (front) {
    // Four pieces, at x 16, 28.5, 41 and 53.5; the next would be at 66, beyond the limit of 62.
    for (double x = x0 + 4; x <= x1 - 4; x += 12.5) {
      if (s.kind == ThemeKind::space) {
        roundedRect(cr, x - 4, bottom - 4, 8, 8, 2);
        fillOutlined(cr, floatColour, palette::outline, 1.2);
      } else if (s.kind == ThemeKind::shanghai) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, bottom - 2);
        cairo_line_to(cr, x - 3, bottom + 7);
        cairo_line_to(cr, x + 3, bottom + 7);
        cairo_close_path(cr);
        fillOutlined(cr, floatColour, palette::outline, 1.0);
      } else {
        ellipsePath(cr, x, bottom, 4.5, 3.2);
        fillOutlined(cr, floatColour, palette::outline, 1.2);
      }
    }
    return;
  }
  // Mesh
  cairo_save(cr);
  // The strands are drawn much longer than the net is wide and cut to its rectangle here.
  rect(cr, x0, 6, x1 - x0, bottom - 6);
  cairo_clip(cr);
  const double step = 12;
  // Strands run at 45 degrees: 266 down and 266 across. One that reaches the lower left corner
  // therefore has to start 266 left of the net, so the range goes well below zero; the strands
  // outside the net fall away in the clip.
  for (double d = -300; d < 300; d += step) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + d, 6);
    cairo_line_to(cr, x0 + d + (bottom - 6), bottom);
    // The mirror image of the strand above, which makes the crossing.
    cairo_move_to(cr, x1 - d, 6);
    cairo_line_to(cr, x1 - d - (bottom - 6), bottom);
    if (s.kind == ThemeKind::space) {
      strokeOutlined(cr, lighter(rope, 0.4), 1.2, 4, withAlpha(rope, 0.35));  // glowing strands
    } else {
      strokeOutlined(cr, rope, 1.6, 3);
    }
  }
  cairo_restore(cr);
  // Side ropes, a top beam and the bottom rope.
  for (const double x : {x0, x1}) {
    line(cr, x, 0, x, bottom, palette::outline, 5);
    line(cr, x, 0, x, bottom, lighter(rope, 0.1), 3);
  }
  line(cr, x0, bottom, x1, bottom, palette::outline, 5);
  line(cr, x0, bottom, x1, bottom, lighter(rope, 0.1), 3);
  // Painted last so that it covers the upper ends of the side ropes, which start at y 0.
  rect(cr, 2, 0, o.w - 4, 7);
  fillOutlined(cr, s.kind == ThemeKind::space ? rgb(0x8e9bb3) : s.wood);
}

// `wall` is for the mass of the roof, `rim` for the portal frames and the front edge, `inside` for
// the darkness behind the dog.
struct TunnelColours {
  Rgba wall, rim, inside;
};

TunnelColours tunnelColours(const ThemeStyle& s) {
  switch (s.kind) {
    case ThemeKind::shanghai:
      return {rgb(0xd23a3a), rgb(0xf2c14e), rgb(0x1a1420)};
    case ThemeKind::night:
      return {rgb(0x3f7fb0), rgb(0xf4f4f4), rgb(0x0a0f20)};
    case ThemeKind::space:
      return {rgb(0x8e9bb3), s.accent, rgb(0x0b0a1a)};
    case ThemeKind::train:
      return {rgb(0x9a4a32), rgb(0xb3aa9c), rgb(0x1a1420)};
    // Medieval and mountains are built of the theme's own body colour, so the tunnel matches the
    // tiles there.
    default:
      return {s.body, lighter(s.body, 0.15), rgb(0x1a1420)};
  }
}

// The back frame has the roof and the dark interior, the front frame the portals and a lintel. The
// dog is thus seen against the dark and passes behind the portals.
void tunnel(cairo_t* cr, const Obj& o, bool front) {
  const ThemeStyle& s = o.s;
  const double x0 = 6, x1 = 196, ground = 146, roof = 78, top = 18;
  const auto [wall, rim, inside] = tunnelColours(s);
  if (!front) {
    // Roof mass above the opening and the dark inside behind the dog.
    rect(cr, x0 + 8, roof, x1 - x0 - 16, ground - roof);
    setVerticalGradient(cr, roof, ground, inside, lighter(inside, 0.15));
    cairo_fill(cr);
    cairo_new_path(cr);
    if (s.kind == ThemeKind::night) {
      // An upturned boat.
      cairo_move_to(cr, x0, roof + 4);
      cairo_curve_to(cr, x0 + 10, top - 6, x1 - 10, top - 6, x1, roof + 4);
      cairo_close_path(cr);
    } else {
      // The roof reaches 2 units below the top of the interior, so the two overlap and no gap
      // shows between them.
      cairo_move_to(cr, x0, roof + 2);
      cairo_curve_to(cr, x0, top + 10, x0 + 20, top, x0 + 40, top);
      cairo_line_to(cr, x1 - 40, top);
      cairo_curve_to(cr, x1 - 20, top, x1, top + 10, x1, roof + 2);
      cairo_close_path(cr);
    }
    fillGradientOutlined(cr, top, roof, lighter(wall, 0.15), darker(wall, 0.1));
    if (s.kind == ThemeKind::medieval || s.kind == ThemeKind::train || s.kind == ThemeKind::mountains) {
      // Courses at y 30, 44, 58 and 72; the next would be below the roof's underside.
      for (double y = top + 12; y < roof; y += 14) {
        for (double x = x0 + 14 + (static_cast<int>(y) % 28 == 0 ? 0 : 12); x < x1 - 14; x += 24) {
          line(cr, x, y, x, y + 10, darker(wall, 0.3), 1.2);
        }
        line(cr, x0 + 6, y, x1 - 6, y, darker(wall, 0.3), 1.2);
      }
    }
    if (s.kind == ThemeKind::mountains) snowCap(cr, (x0 + x1) / 2, top, 120);
    if (s.kind == ThemeKind::shanghai) {
      // A tiled roof on the gallery.
      cairo_new_path(cr);
      // The eaves stick out by 4 on each side, to x 2 and 200, which still fits the frame of 202.
      cairo_move_to(cr, x0 - 4, top + 14);
      cairo_curve_to(cr, x0 + 30, top + 4, x1 - 30, top + 4, x1 + 4, top + 14);
      cairo_line_to(cr, x1 - 10, top - 6);
      cairo_line_to(cr, x0 + 10, top - 6);
      cairo_close_path(cr);
      fillOutlined(cr, rgb(0x3f8f5a));
    }
    if (s.kind == ThemeKind::space) {
      // Five lamps, at x 30 to 150 in steps of 30, halfway up the roof at y 48.
      for (double x = x0 + 24; x < x1 - 20; x += 30) {
        circle(cr, x, (top + roof) / 2, 4);
        fillOutlined(cr, s.accent, palette::outline, 1.0);
      }
    }
    if (s.kind == ThemeKind::night) {
      line(cr, x0 + 10, roof - 14, x1 - 10, roof - 14, rim, 3);
    }
    return;
  }
  // Front: the portal rims at the entrance and the exit.
  for (const double x : {x0, x1 - 16}) {
    roundedRect(cr, x, roof - 6, 16, ground - roof + 6, 3);
    fillGradientOutlined(cr, roof, ground, lighter(rim, 0.1), darker(rim, 0.12));
  }
  // The lintel ends exactly at `roof`, so it leaves the whole opening free. It comes after the
  // portals and covers their heads.
  rect(cr, x0, roof - 8, x1 - x0, 8);
  fillOutlined(cr, rim);
}

// The star's body, outline included, fills its 30-unit hit box at the frame's centre; only the faint glow
// reaches beyond it.
void star(cairo_t* cr) {
  // The glow fades to nothing at radius 25, the edge of the 50-unit frame, so it is not cut off at
  // the sides.
  setRadialGradient(cr, 25, 25, 25, rgb(0xfff7b0, 0.75), rgb(0xffd21f, 0));
  circle(cr, 25, 25, 25);
  cairo_fill(cr);
  starPath(cr, 25, 26.5, 14.8, 6.6);
  // A narrower outline than on the tiles: 0.8 of kLine shows outside the fill.
  strokeUnder(cr, kLine * 1.6);
  setRadialGradient(cr, 21.9, 21.4, 15.6, rgb(0xfffbd0), palette::starYellow);
  cairo_fill(cr);
  starPath(cr, 25, 26.5, 9.3, 4.3);
  setColor(cr, withAlpha(palette::starOrange, 0.55));
  cairo_fill(cr);
  ellipsePath(cr, 21.1, 20.7, 2.7, 1.6);
  setColor(cr, withAlpha(palette::white, 0.85));
  cairo_fill(cr);
}

// Draws the pit, then the plants of the theme, then a band along the hazard's top. With `begin`
// set, the pit and band start at x 4, an outline closes them on the left, and the plants start
// further in.
void grass(cairo_t* cr, const Obj& o, bool begin) {
  const ThemeStyle& s = o.s;
  const double top = 40;
  const double w = o.w;
  // The pit below the hazard.
  rect(cr, begin ? 4 : 0, top + 4, begin ? w - 4 : w, o.h - top - 4);
  setVerticalGradient(cr, top, o.h, darker(s.hazard, 0.35), rgb(0x0e0a12, 0.95));
  cairo_fill(cr);
  if (begin) line(cr, 4, top + 4, 4, o.h, palette::outline, kLine);
  Rng rng(o.seed);
  const double from = begin ? 8 : 0;
  switch (s.kind) {
    case ThemeKind::medieval: {
      // Brambles: thorny loops with berries.
      for (double x = from; x < w + 10; x += 18) {
        const double bx = x + rng.uniform(-3, 3);
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 10, top + 10);
        cairo_curve_to(cr, bx - 12, top - 22, bx + 14, top - 22, bx + 10, top + 10);
        strokeOutlined(cr, s.hazard, 3, 5);
        for (int k = 0; k < 4; ++k) {
          // The angles 1.1, 1.35, 1.6 and 1.85 pi have a negative sine, which is upwards here, so
          // the thorns sit along the top of the loop.
          const double a = M_PI * (1.1 + 0.25 * k);
          const double tx = bx + 12 * std::cos(a) * 0.9, ty = top - 5 + 14 * std::sin(a);
          cairo_new_path(cr);
          cairo_move_to(cr, tx - 2, ty);
          cairo_line_to(cr, tx, ty - 5);
          cairo_line_to(cr, tx + 2, ty);
          cairo_close_path(cr);
          fillOutlined(cr, lighter(s.hazard, 0.3), palette::outline, 0.8);
        }
        circle(cr, bx + rng.uniform(-4, 4), top - rng.uniform(0, 8), 3);
        fillOutlined(cr, s.hazardLight, palette::outline, 1.0);
      }
      break;
    }
    case ThemeKind::mountains: {
      // Thistles with purple heads.
      for (double x = from + 6; x < w + 10; x += 16) {
        // The height is drawn once and all parts of the plant are placed by it, so leaves, cup and
        // head move together.
        const double bx = x + rng.uniform(-3, 3), h = rng.uniform(22, 34);
        line(cr, bx, top + 6, bx, top - h, palette::outline, 4.5);
        line(cr, bx, top + 6, bx, top - h, s.hazard, 2.5);
        for (const double side : {-1.0, 1.0}) {
          cairo_new_path(cr);
          cairo_move_to(cr, bx, top - h * 0.3);
          cairo_line_to(cr, bx + side * 10, top - h * 0.45);
          cairo_line_to(cr, bx + side * 5, top - h * 0.3);
          cairo_line_to(cr, bx + side * 9, top - h * 0.15);
          cairo_close_path(cr);
          fillOutlined(cr, lighter(s.hazard, 0.15), palette::outline, 1.0);
        }
        // A spiky purple head on a thorny cup.
        cairo_new_path(cr);
        for (int k = 0; k < 9; ++k) {
          // Nine spikes fan from 1.05 to 1.95 pi, over the top. They are about 0.35 radians apart
          // and 0.24 wide, so there are gaps between them. All are collected in one path and
          // filled together.
          const double a = M_PI * (1.05 + k * 0.9 / 8.0);
          cairo_move_to(cr, bx, top - h - 2);
          cairo_line_to(cr, bx + 9 * std::cos(a - 0.12), top - h - 2 + 9 * std::sin(a - 0.12));
          cairo_line_to(cr, bx + 9 * std::cos(a + 0.12), top - h - 2 + 9 * std::sin(a + 0.12));
          cairo_close_path(cr);
        }
        fillOutlined(cr, s.hazardLight, palette::outline, 1.0);
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 6, top - h - 2);
        cairo_line_to(cr, bx + 6, top - h - 2);
        cairo_line_to(cr, bx + 3, top - h + 5);
        cairo_line_to(cr, bx - 3, top - h + 5);
        cairo_close_path(cr);
        fillOutlined(cr, s.hazard, palette::outline, 1.2);
        for (const double side : {-1.0, 1.0}) {
          cairo_new_path(cr);
          cairo_move_to(cr, bx + side * 5, top - h + 1);
          cairo_line_to(cr, bx + side * 10, top - h + 3);
          cairo_line_to(cr, bx + side * 4, top - h + 4);
          cairo_close_path(cr);
          fillOutlined(cr, s.hazard, palette::outline, 0.8);
        }
      }
      break;
    }
    // In practice this serves Shanghai: objectArtOf gives night, space and train an empty drawing
    // instead of this one.
    default: {
      // Sharpened bamboo stakes.
      for (double x = from + 5; x < w + 8; x += 11) {
        // Stakes are 20 to 32 high. They are 11 apart and 8 wide, so with a shift of up to 2
        // either way neighbours may overlap and the row looks dense.
        const double bx = x + rng.uniform(-2, 2), h = rng.uniform(20, 32);
        const double lean = rng.uniform(-3, 3);
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 4, top + 8);
        // The left corner of the tip is 6 lower than the right one, which makes the slanting cut.
        cairo_line_to(cr, bx - 4 + lean, top - h + 6);
        cairo_line_to(cr, bx + 4 + lean, top - h);
        cairo_line_to(cr, bx + 4, top + 8);
        cairo_close_path(cr);
        fillGradientOutlined(cr, top - h, top, lighter(s.hazardLight, 0.1), s.hazard, palette::outline, 1.5);
        line(cr, bx - 4 + lean * 0.6, top - h * 0.5, bx + 4 + lean * 0.6, top - h * 0.5, darker(s.hazard, 0.3),
             1.3);
      }
      break;
    }
  }
  // The hazard's base line.
  rect(cr, begin ? 4 : 0, top, begin ? w - 4 : w, 6);
  setColor(cr, darker(s.hazard, 0.2));
  cairo_fill(cr);
}

// A theme's three tile pieces: the back picture (behind the dog), the end piece and the front picture.
struct TileArt {
  using Draw = void (*)(cairo_t* cr, const Tile& t);
  // Plain function pointers, so the lambdas stored here must not capture anything.
  Draw back, end, front;
};

// Returns the three drawings for a kind of theme. `endOutline` is overloaded; the type of the
// member selects the version with two parameters.
TileArt tileArt(ThemeKind kind) {
  switch (kind) {
    case ThemeKind::medieval:
      return {medievalBack, endOutline,
              [](cairo_t* cr, const Tile& t) { turfFront(cr, t, t.s.top, rgb(0xfff27a)); }};
    case ThemeKind::mountains:
      return {mountainsBack, endOutline,
              [](cairo_t* cr, const Tile& t) { turfFront(cr, t, t.s.top, palette::white); }};
    case ThemeKind::shanghai:
      return {shanghaiBack, endOutline, shanghaiFront};
    case ThemeKind::night:
      return {nightBack, endOutline, nightFront};
    case ThemeKind::space:
      return {spaceBack, endOutline, spaceFront};
    // The outline stops at top + 106, the lower edge of the car's underframe in trainBack: the
    // side ends at 96 and the frame is 10 high. The two numbers have to change together.
    case ThemeKind::train:
      // The car's end; the trestle below it is open.
      return {trainBack, [](cairo_t* cr, const Tile& t) { endOutline(cr, t, t.top + 106); }, trainFront};
  }
  throw std::logic_error("assetgen: no tiles for this theme");
}

}  // namespace

// Sizes of a tile's frame and the place of the collision box in it. drawTile takes its coordinates
// from here, so picture and box agree. A tile number other than 1, 2, 6 or 10 throws, while an
// unknown theme name is given the short frame and the last set of offsets.
TileGeometry tileGeometry(const std::string& theme, int tile) {
  TileGeometry g;
  const bool tall = isTall(theme);
  g.height = tall ? 234 : 230;
  g.surfaceY = tall ? (theme == "space" || theme == "train" ? 37 : 41) : 37;
  int index = 0;
  switch (tile) {
    case 1:
      index = 0;
      break;
    case 2:
      index = 1;
      break;
    case 6:
      index = 2;
      break;
    case 10:
      index = 3;
      break;
    default:
      throw std::runtime_error("assetgen: no platform tile " + std::to_string(tile));
  }
  static const int tallWidths[4] = {176, 222, 450, 664};
  static const int shortWidths[4] = {118, 194, 400, 620};
  // The tile's number is its length in platform units: 1, 2, 6 and 10 times 55. Keep these
  // multiples of kUnit, as the patterns repeat by it.
  static const int hitWidths[4] = {55, 110, 330, 550};
  g.width = tall ? tallWidths[index] : shortWidths[index];
  g.hitWidth = hitWidths[index];
  // The negated offsetX of the platform definitions.
  static const int leftMedieval[4] = {52, 52, 52, 52};
  static const int leftNight[4] = {32, 52, 39, 39};
  static const int leftTrain[4] = {24, 21, 21, 21};
  // The left edge depends on the theme as well as the tile. For tile 1 of the train it is 24, so
  // the box spans 24 to 79 in a frame 176 wide. The last branch serves Shanghai, night and space.
  if (theme == "medieval" || theme == "mountains") {
    g.left = leftMedieval[index];
  } else if (theme == "train") {
    g.left = leftTrain[index];
  } else {
    g.left = leftNight[index];
  }
  return g;
}

void drawTile(cairo_t* cr, const std::string& theme, int tile, TilePart part) {
  const TileGeometry g = tileGeometry(theme, tile);
  const ThemeStyle& s = themeStyle(theme);
  // For tile 2 of the medieval theme this gives x0 52, x1 162, top 41 and bottom 234.
  const Tile t{s,
               static_cast<double>(g.left),
               static_cast<double>(g.left + g.hitWidth),
               static_cast<double>(g.surfaceY),
               static_cast<double>(g.height),
               seedOf(theme, tile)};
  // Looked up before the context is saved, so an exception from here or from the lines above
  // leaves no unmatched save behind.
  const TileArt art = tileArt(s.kind);
  cairo_save(cr);
  if (part == TilePart::back) {
    // Drawn a unit wider on both sides and cut at the box: no edge of the pattern's own shows at a join.
    cairo_rectangle(cr, t.x0, 0, t.x1 - t.x0, t.bottom);
    cairo_clip(cr);
    // Widening by exactly one unit keeps the pattern in phase. For x0 52 and x1 162 the drawing
    // runs from -3 to 217 and the clip shows 52 to 162; the side outlines and half-cut shapes fall
    // outside it.
    art.back(cr, Tile{s, t.x0 - kUnit, t.x1 + kUnit, t.top, t.bottom, t.seed});
  } else if (part == TilePart::end) {
    // The end piece is limited to the part of the frame right of the box, so it cannot touch the
    // body.
    cairo_rectangle(cr, t.x1, 0, g.width - t.x1, t.bottom);
    cairo_clip(cr);
    art.end(cr, t);
  } else {
    // Not clipped, so blades of grass may lean a little over the box's edge.
    art.front(cr, t);
  }
  cairo_restore(cr);
}

namespace {

using ObjectDraw = void (*)(cairo_t* cr, const Obj& o);

// One frame of a theme's object sheet: its name, source size and drawing.
struct ObjectArt {
  // The key drawObject looks for, with its extension; the comparison is exact.
  std::string name;
  int width = 0;
  int height = 0;
  // Frames with nothing to show hold an empty function and not null, since drawObject calls this
  // without a check.
  ObjectDraw draw = nullptr;
};

// The table from (theme, frame) to the frame's size and drawing. The themes share the drawings, which take
// their colours from the theme's style; the deep puddles, the train's wide ring and the grass that only the
// themes with turf show are the differences.
std::vector<ObjectArt> objectArtOf(ThemeKind kind) {
  const bool deepPuddle = kind == ThemeKind::night || kind == ThemeKind::space || kind == ThemeKind::train;
  const bool grassShown = !deepPuddle;  // those themes' low ground is no grass and has no picture
  const int puddleH = deepPuddle ? 80 : 64;
  // The ring takes half of this width as its centre: 60 for the train, 39 for the others.
  const int ringW = kind == ThemeKind::train ? 120 : 78;
  // Themes without grass still list both grass frames with their full size. They come out blank,
  // and asking for them by name does not throw.
  const ObjectDraw none = [](cairo_t*, const Obj&) {};
  return {
      {"prekazka1_bg.png", 150, 208, [](cairo_t* cr, const Obj& o) { obstacle(cr, o, 1, false); }},
      {"prekazka1_fg.png", 150, 208, [](cairo_t* cr, const Obj& o) { obstacle(cr, o, 1, true); }},
      {"prekazka2_bg.png", 150, 208, [](cairo_t* cr, const Obj& o) { obstacle(cr, o, 2, false); }},
      {"prekazka2_fg.png", 150, 208, [](cairo_t* cr, const Obj& o) { obstacle(cr, o, 2, true); }},
      {"prekazka3_bg.png", 150, 208, [](cairo_t* cr, const Obj& o) { obstacle(cr, o, 3, false); }},
      {"prekazka3_fg.png", 150, 208, [](cairo_t* cr, const Obj& o) { obstacle(cr, o, 3, true); }},
      {"prekazka4louze_bg.png", 82, puddleH, [](cairo_t* cr, const Obj& o) { puddle(cr, o, false); }},
      {"prekazka4louze_fr.png", 82, puddleH, [](cairo_t* cr, const Obj& o) { puddle(cr, o, true); }},
      {"prekazka5kruh_bg.png", ringW, 340, [](cairo_t* cr, const Obj& o) { ring(cr, o, false); }},
      {"prekazka5kruh_fg.png", ringW, 340, [](cairo_t* cr, const Obj& o) { ring(cr, o, true); }},
      {"sit.png", 78, 280,
       [](cairo_t* cr, const Obj& o) {
         // There is one frame for the whole net, so both parts go into it; the floats come second
         // and lie over the bottom rope.
         net(cr, o, false);
         net(cr, o, true);
       }},
      {"star.png", 50, 50, [](cairo_t* cr, const Obj&) { star(cr); }},
      {"tile_trava1.png", 112, 336, grassShown ? [](cairo_t* cr, const Obj& o) { grass(cr, o, true); } : none},
      {"tile_trava2.png", 165, 336, grassShown ? [](cairo_t* cr, const Obj& o) { grass(cr, o, false); } : none},
      {"tunel_bg.png", 202, 150, [](cairo_t* cr, const Obj& o) { tunnel(cr, o, false); }},
      {"tunel_fg.png", 202, 150, [](cairo_t* cr, const Obj& o) { tunnel(cr, o, true); }},
  };
}

const std::vector<ObjectArt>& objectArt(const std::string& theme) {
  // Built once, on the first call, for all six kinds. The initialisation of a local static is safe
  // with several threads, and the table is not changed afterwards, so references into it stay
  // valid.
  static const std::map<ThemeKind, std::vector<ObjectArt>> tables = [] {
    std::map<ThemeKind, std::vector<ObjectArt>> t;
    for (const ThemeKind k : {ThemeKind::shanghai, ThemeKind::medieval, ThemeKind::mountains, ThemeKind::night,
                              ThemeKind::space, ThemeKind::train}) {
      t.emplace(k, objectArtOf(k));
    }
    return t;
  }();
  // at() throws std::out_of_range for a kind that is not in the table, where operator[] could not
  // be used on a const map.
  return tables.at(themeKind(theme));
}

}  // namespace

// Lists the frames in the order of the table, including the blank ones, so that sizes can be
// planned before anything is drawn.
std::vector<ObjectFrame> objectFrames(const std::string& theme) {
  std::vector<ObjectFrame> frames;
  for (const auto& art : objectArt(theme)) frames.push_back({art.name, art.width, art.height});
  return frames;
}

void drawObject(cairo_t* cr, const std::string& theme, const std::string& frame) {
  const auto& table = objectArt(theme);
  const auto art = std::find_if(table.begin(), table.end(), [&](const ObjectArt& a) { return a.name == frame; });
  // The names are the same for all themes, so a failed search means a wrong frame name and not a
  // wrong theme.
  if (art == table.end()) throw std::runtime_error("assetgen: no object frame " + frame);
  const Obj o{themeStyle(theme), static_cast<double>(art->width), static_cast<double>(art->height),
              seedOf(theme + frame)};
  // The drawings set line widths, sources and clips freely; the save and restore pair keeps these
  // from reaching the caller or the next object.
  cairo_save(cr);
  art->draw(cr, o);
  cairo_restore(cr);
}

}  // namespace assetgen
