// The themes' single pictures: the run scene's background, parallax row and decoration strip, the distance
// signs, the menu background and the theme carousel's cards.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "canvas.hpp"
#include "colour.hpp"
#include "drawing.hpp"
#include "theme_art.hpp"
#include "theme_style.hpp"

namespace assetgen {

namespace {

// Lays a vertical gradient over the whole picture, top colour at 0 and bottom colour at h. It is
// opaque ground for the rest, so each background calls it first; a later call would cover what is
// already drawn.
void sky(cairo_t* cr, double w, double h, Rgba top, Rgba bottom) {
  rect(cr, 0, 0, w, h);
  setVerticalGradient(cr, 0, h, top, bottom);
  cairo_fill(cr);
}

// x, y is the centre of the left puff; at s = 1 the cloud reaches from x - 14 to x + 47. The puffs
// and the bar that levels the bottom form one path with a single fill, so a translucent colour
// stays even where they overlap; separate fills would show darker lenses there.
void cloud(cairo_t* cr, double x, double y, double s, Rgba c) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, 14 * s, 0, 2 * M_PI);
  // Starts the next circle without a line from the end of the previous one; cairo_arc otherwise
  // joins itself to the current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 16 * s, y - 6 * s, 17 * s, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 34 * s, y, 13 * s, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, x, y - 2 * s, 34 * s, 14 * s);
  fill(cr, c);
}

// The glow reaches three radii out, fading from 0.55 alpha at the centre to nothing at its rim, so
// it leaves no visible edge: r = 34 gives a glow of radius 102. The core follows on top, since the
// glow is strongest just where the disc lies.
void sun(cairo_t* cr, double x, double y, double r, Rgba core, Rgba glow) {
  setRadialGradient(cr, x, y, r * 3, withAlpha(glow, 0.55), withAlpha(glow, 0));
  circle(cr, x, y, r * 3);
  cairo_fill(cr);
  circle(cr, x, y, r);
  fill(cr, core);
}

// Scatters lit windows over a wall whose top-left corner is x, y. They sit on a grid 7 wide and 9
// high, and each place is lit with the chance `density`; dark ones are simply not drawn. A wall no
// wider than 9 or no higher than 11 gets none.
void windows(cairo_t* cr, double x, double y, double w, double h, Rgba lit, unsigned seed, double density = 0.45) {
  Rng rng(seed);
  // The bounds keep a whole window inside the wall: the last one starts less than h - 6 down and
  // is 4.5 high, so at least 1.5 units stay free below it.
  for (double wy = y + 5; wy < y + h - 6; wy += 9) {
    for (double wx = x + 4; wx < x + w - 5; wx += 7) {
      if (rng.uniform() < density) {
        rect(cr, wx, wy, 3.5, 4.5);
        // The brightness takes a second random number, but only for a lit window. Changing the
        // density therefore shifts the sequence and rearranges the later windows too, not just
        // their number.
        fill(cr, withAlpha(lit, rng.uniform(0.6, 1.0)));
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------- background

void shanghaiBackground(cairo_t* cr, const ThemeStyle& s, double w, double h) {
  // Painted from back to front: sky, sun, clouds, skyline, tower, and the river last, which covers
  // everything below base. The clouds have fixed coordinates while most other parts follow w and
  // h, so a new picture size would need them moved by hand.
  sky(cr, w, h, s.skyTop, s.skyBottom);
  sun(cr, w * 0.72, h * 0.62, 34, rgb(0xffd07a), rgb(0xffb36b));
  cloud(cr, 60, 70, 1.2, rgb(0xffffff, 0.18));
  cloud(cr, 380, 50, 0.9, rgb(0xffffff, 0.15));
  const double base = h * 0.8;
  // Skyline
  Rng rng(11);
  // Starts left of the picture and runs past its right edge, so buildings cut by the border fill
  // both sides. The step (22 to 34) is drawn apart from the width (18 to 30), which gives both
  // gaps and overlaps.
  for (double x = -10; x < w + 10; x += rng.uniform(22, 34)) {
    // Width and height are drawn in this order and the step after the body, all from one sequence;
    // another draw in between would change the whole skyline. windows() has a generator of its
    // own, so its density does not affect the buildings.
    const double bw = rng.uniform(18, 30), bh = rng.uniform(40, 110);
    rect(cr, x, base - bh, bw, bh);
    fill(cr, s.far);
    windows(cr, x, base - bh, bw, bh, rgb(0xffe7a0), static_cast<unsigned>(x * 7) + 3, 0.3);
  }
  // A tower with three pearls.
  const double tx = w * 0.3;
  // The shaft goes first so that the pearls sit on it.
  line(cr, tx, base - 210, tx, base, s.farLight, 3);
  for (const auto& [y, r] :
       {std::pair{base - 60.0, 16.0}, std::pair{base - 140.0, 11.0}, std::pair{base - 185.0, 6.0}}) {
    circle(cr, tx, y, r);
    fill(cr, lighter(s.far, 0.15));
    // A small highlight up and to the left of the pearl's centre, sized from its radius so the
    // three pearls look lit alike.
    circle(cr, tx - r * 0.35, y - r * 0.35, r * 0.3);
    fill(cr, withAlpha(rgb(0xffb3c8), 0.7));
  }
  // Two struts lean from 14 units either side of the shaft to the centre of the lowest pearl, 60
  // above base.
  line(cr, tx - 14, base, tx, base - 60, s.farLight, 3);
  line(cr, tx + 14, base, tx, base - 60, s.farLight, 3);
  // River with reflections.
  rect(cr, 0, base, w, h - base);
  setVerticalGradient(cr, base, h, darker(s.far, 0.25), darker(s.skyTop, 0.3));
  cairo_fill(cr);
  for (double y = base + 6; y < h; y += 9) {
    // Dashes 22 long, 60 apart. The start depends on y, so that rows do not line up: 9 * 13 = 117
    // is 3 short of 120, and each row begins 3 units further left than the one above until fmod
    // wraps round. The start stays between -20 and 20.
    for (double x = fmod(y * 13, 40) - 20; x < w; x += 60) line(cr, x, y, x + 22, y, rgb(0xffd07a, 0.35), 1.5);
  }
}

void medievalBackground(cairo_t* cr, const ThemeStyle& s, double w, double h) {
  sky(cr, w, h, s.skyTop, s.skyBottom);
  sun(cr, w * 0.8, h * 0.18, 22, rgb(0xfff6c0), rgb(0xffffff));
  cloud(cr, 40, 60, 1.3, rgb(0xffffff, 0.9));
  cloud(cr, 300, 90, 1.0, rgb(0xffffff, 0.85));
  cloud(cr, 470, 45, 0.8, rgb(0xffffff, 0.8));
  // The far ridge comes before the castle, which stands on it; the two greener ridges at the end
  // lie in front of both.
  ridgePath(cr, w, h * 0.62, 60, h, 21, 3);
  fill(cr, s.farLight);
  // A castle on the far hill.
  const double cx = w * 0.36, cy = h * 0.5;
  rect(cr, cx - 40, cy - 30, 80, 40);
  fill(cr, s.far);
  // dx is a tower's left edge, not its centre: with a width of 12, -46 and 34 give towers from -46
  // to -34 and from 34 to 46, symmetric about cx.
  for (const double dx : {-46.0, 34.0}) {
    rect(cr, cx + dx, cy - 56, 12, 66);
    fill(cr, s.far);
    cairo_new_path(cr);
    // The roof overhangs the 12 unit tower by 3 on either side and peaks above its middle, at dx +
    // 6.
    cairo_move_to(cr, cx + dx - 3, cy - 56);
    cairo_line_to(cr, cx + dx + 6, cy - 76);
    cairo_line_to(cr, cx + dx + 15, cy - 56);
    cairo_close_path(cr);
    fill(cr, rgb(0xb86a6a));
  }
  // The middle tower ends at cy - 30, exactly on the top of the main block, and has the same
  // colour, so no seam shows.
  rect(cr, cx - 8, cy - 70, 16, 40);
  fill(cr, s.far);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 11, cy - 70);
  cairo_line_to(cr, cx, cy - 94);
  cairo_line_to(cr, cx + 11, cy - 70);
  cairo_close_path(cr);
  fill(cr, rgb(0xb86a6a));
  // Eight battlements, 6 wide with gaps of 4, standing on the block's top edge at cy - 30. The
  // outer ones run into the side towers, which have the same colour.
  for (double x = cx - 40; x < cx + 40; x += 10) {
    rect(cr, x, cy - 36, 6, 6);
    fill(cr, s.far);
  }
  ridgePath(cr, w, h * 0.78, 50, h, 5, 3);
  fill(cr, rgb(0x9fd07a));
  ridgePath(cr, w, h * 0.9, 30, h, 9, 3);
  fill(cr, rgb(0x7cbf5a));
}

// A range of sharp peaks, periodic in w: peak tops at random heights joined by lower saddles, with a little
// jitter on every slope. Builds the closed path down to `bottom` and returns the snow line of each peak.
void peakRange(cairo_t* cr, double w, double base, double minH, double maxH, double bottom, int peaks,
               unsigned seed) {
  // The seed alone decides the shape for given measures: a second call with the same arguments
  // builds the same outline. mountainsBackground relies on this to clip to a range it has already
  // filled.
  Rng rng(seed);
  // Holds peaks and saddles in turn, two points for each peak, for one period of the range.
  std::vector<std::pair<double, double>> pts;
  const double step = w / peaks;
  for (int i = 0; i < peaks; ++i) {
    // The jitter is small enough to keep the points in order from left to right: a peak moves at
    // most 0.15 of a step to the right and its saddle lies at most 0.6 further, at 0.75, while the
    // next peak starts no earlier than 0.85.
    const double x = i * step + rng.uniform(-0.15, 0.15) * step;
    pts.emplace_back(x, base - rng.uniform(minH, maxH));
    // A saddle is at most 0.6 * minH high and a peak at least minH, so a saddle can't rise above
    // the peaks beside it.
    pts.emplace_back(x + step * rng.uniform(0.4, 0.6), base - rng.uniform(minH * 0.25, minH * 0.6));
  }
  cairo_new_path(cr);
  cairo_move_to(cr, -step, bottom);
  // Takes an index one past the end as the first point again; the caller supplies the shift that
  // moves it into the right period.
  auto at = [&](std::size_t i, double shift) {
    return std::pair{pts[i % pts.size()].first + shift, pts[i % pts.size()].second};
  };
  // Three periods, one to the left and one to the right of the picture, so that slopes crossing x
  // = 0 or x = w are complete.
  for (int copy = -1; copy <= 1; ++copy) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const auto [x0, y0] = at(i, copy * w);
      // The last saddle joins the first peak of the following period, hence the extra w. With four
      // peaks there are eight points, and for i = 7 the end point is point 0 moved on by w.
      const auto [x1, y1] = at(i + 1, copy * w + (i + 1 == pts.size() ? w : 0));
      cairo_line_to(cr, x0, y0);
      // Two jagged points along each slope.
      for (const double t : {0.33, 0.66}) {
        cairo_line_to(cr, x0 + (x1 - x0) * t + rng.uniform(-3, 3), y0 + (y1 - y0) * t + rng.uniform(-5, 5));
      }
    }
  }
  // Beyond the right edge, so the closing sides of the shape stay out of the picture.
  cairo_line_to(cr, 2 * w, bottom);
  cairo_close_path(cr);
}

void mountainsBackground(cairo_t* cr, const ThemeStyle& s, double w, double h) {
  sky(cr, w, h, s.skyTop, s.skyBottom);
  sun(cr, w * 0.15, h * 0.15, 18, rgb(0xfffbe0), rgb(0xffffff));
  cloud(cr, 330, 70, 1.1, rgb(0xffffff, 0.85));
  // Two ranges of sharp peaks with snowy tops.
  for (int layer = 0; layer < 2; ++layer) {
    // At the scene's height of 380 the far range stands on 235.6 and the near one on 288.8. The
    // near range has lower peaks, 80 to 130 against 120 to 190, so the far one shows above it.
    const double base = h * (0.62 + layer * 0.14);
    const double minH = layer == 0 ? 120 : 80, maxH = layer == 0 ? 190 : 130;
    const unsigned seed = 31 + layer * 7;
    const Rgba rock = layer == 0 ? s.far : darker(s.far, 0.18);
    peakRange(cr, w, base, minH, maxH, h, layer == 0 ? 4 : 5, seed);
    fill(cr, rock);
    // The save limits the clip to this layer. Without the matching restore, the next range and the
    // foreground ridge would be cut to this outline.
    cairo_save(cr);
    // fill has used up the path, so the range is built again for the clip. All arguments must
    // equal those of the first call, or snow and shade would not fit the rock.
    peakRange(cr, w, base, minH, maxH, h, layer == 0 ? 4 : 5, seed);
    cairo_clip(cr);
    // Snow above a wavy line, and a shaded side on every slope.
    const double snow = base - minH * 0.72;
    // The snow area is everything from the picture's top down to the wavy line; the clip trims it
    // to the rock. In the far layer the line averages 86.4 above base and waves by at most 13, so
    // even the lowest peak, 120 high, gets a cap, while saddles, at most 72 high, stay bare.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    for (double x = w; x >= 0; x -= 12)
      cairo_line_to(cr, x, snow + 8 * std::sin(x * 0.13 + layer) + 5 * std::sin(x * 0.41));
    cairo_close_path(cr);
    fill(cr, withAlpha(s.farLight, 0.95));
    // The shade depends on height alone: clear at the highest level a peak can reach, then darker
    // down to 0.35 alpha at base. It goes over the snow as well, and cairo_paint fills just the
    // clipped range.
    setVerticalGradient(cr, base - maxH, base, withAlpha(palette::white, 0.0), withAlpha(darker(rock, 0.3), 0.35));
    cairo_paint(cr);
    cairo_restore(cr);
  }
  ridgePath(cr, w, h * 0.92, 30, h, 3, 2);
  fill(cr, rgb(0x7cb86a));
}

void nightBackground(cairo_t* cr, const ThemeStyle& s, double w, double h) {
  sky(cr, w, h, s.skyTop, s.skyBottom);
  // One sequence serves the stars and then the twinkles, so changing the number of stars also
  // moves the twinkles.
  Rng rng(41);
  // The stars keep to the upper 60 percent of the picture, since ridge and lake cover the lower
  // part.
  for (int i = 0; i < 90; ++i) {
    const double x = rng.uniform(0, w), y = rng.uniform(0, h * 0.6);
    circle(cr, x, y, rng.uniform(0.5, 1.4));
    fill(cr, withAlpha(palette::white, rng.uniform(0.4, 1.0)));
  }
  for (int i = 0; i < 6; ++i) twinkle(cr, rng.uniform(0, w), rng.uniform(10, h * 0.45), 1.4, rgb(0xfff3c0));
  // The moon.
  setRadialGradient(cr, w * 0.75, h * 0.22, 90, rgb(0xfff3c0, 0.35), rgb(0xfff3c0, 0));
  circle(cr, w * 0.75, h * 0.22, 90);
  cairo_fill(cr);
  circle(cr, w * 0.75, h * 0.22, 30);
  fill(cr, rgb(0xfff6d0));
  for (const auto& [dx, dy, r] :
       {std::tuple{-8.0, -6.0, 6.0}, std::tuple{10.0, 8.0, 4.0}, std::tuple{4.0, -14.0, 3.0}}) {
    // The offsets keep every crater inside the disc of radius 30: the farthest out, at 4, -14 with
    // radius 3, reaches less than 18 from the centre.
    circle(cr, w * 0.75 + dx, h * 0.22 + dy, r);
    fill(cr, rgb(0xeadfae));
  }
  ridgePath(cr, w, h * 0.66, 50, h, 17, 3);
  fill(cr, s.far);
  // The lake with the moon's path.
  const double lake = h * 0.7;
  // Drawn over the ridge, whose flat lower part it hides from 70 percent of the height down.
  rect(cr, 0, lake, w, h - lake);
  setVerticalGradient(cr, lake, h, rgb(0x1e2c5e), rgb(0x0a1233));
  cairo_fill(cr);
  for (double y = lake + 5; y < h; y += 7) {
    // The streaks widen towards the viewer, by half a unit for each unit below the shore: the
    // first row reaches 12.5 to the left of the moon's x, a row 50 further down 37.5. The right
    // side gets 0.6 of that, which makes the path uneven.
    const double spread = 10 + (y - lake) * 0.5;
    line(cr, w * 0.75 - spread, y, w * 0.75 + spread * 0.6, y, rgb(0xfff3c0, 0.35), 1.6);
  }
}

void spaceBackground(cairo_t* cr, const ThemeStyle& s, double w, double h) {
  sky(cr, w, h, s.skyTop, s.skyBottom);
  for (const auto& [x, y, r, c] :
       {std::tuple{120.0, 120.0, 160.0, rgb(0x7a2ab0, 0.35)}, std::tuple{420.0, 240.0, 190.0, rgb(0x2a6ab0, 0.3)},
        std::tuple{300.0, 60.0, 120.0, rgb(0xd06ae0, 0.2)}}) {
    // Each cloud of light fades to its own colour at zero alpha and ends at its radius, so neither
    // a rim nor a foreign tint appears. Positions and radii are fixed numbers for the 570 by 380
    // scene and don't follow w and h.
    setRadialGradient(cr, x, y, r, c, withAlpha(c, 0));
    circle(cr, x, y, r);
    cairo_fill(cr);
  }
  Rng rng(51);
  for (int i = 0; i < 140; ++i) {
    circle(cr, rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.4, 1.3));
    fill(cr, withAlpha(palette::white, rng.uniform(0.3, 1.0)));
  }
  for (int i = 0; i < 8; ++i) twinkle(cr, rng.uniform(0, w), rng.uniform(0, h * 0.7), 1.3, rgb(0xcfe8ff));
  // A ringed planet and a small moon.
  const double px = w * 0.72, py = h * 0.3, pr = 46;
  // The ring is drawn in two halves around the planet so that it seems to pass behind and in
  // front. With y down, the angles from pi to 2 pi are the upper half, which must come before the
  // disc.
  cairo_save(cr);
  cairo_translate(cr, px, py);
  cairo_rotate(cr, -0.35);
  // Squashes the circle of radius 82.8 into an ellipse about 23 high on either side of its centre;
  // the rotation set before it tilts that ellipse.
  cairo_scale(cr, 1, 0.28);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, pr * 1.8, M_PI, 2 * M_PI);
  // Restored before the stroke on purpose: the path keeps its transformed shape, but the pen is no
  // longer squashed, so the ring is 6 units thick all round.
  cairo_restore(cr);
  setColor(cr, rgb(0xf2c14e, 0.85));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  circle(cr, px, py, pr);
  // The light centre sits up and to the left by 0.4 of the radius each way. The far rim is then
  // about 72 from it, just within the gradient's 73.6, so the shading runs over the whole disc.
  setRadialGradient(cr, px - pr * 0.4, py - pr * 0.4, pr * 1.6, rgb(0xffb37a), rgb(0xb0405a));
  cairo_fill(cr);
  cairo_save(cr);
  circle(cr, px, py, pr);
  // The stripes are plain slanted lines wider than the planet; the clip ends them at its rim. It
  // has to be lifted before the front half of the ring, which reaches beyond the disc.
  cairo_clip(cr);
  for (double y = py - pr; y < py + pr; y += 12) line(cr, px - pr, y, px + pr, y + 8, rgb(0xffffff, 0.12), 4);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, px, py);
  cairo_rotate(cr, -0.35);
  cairo_scale(cr, 1, 0.28);
  cairo_new_path(cr);
  // The lower half, from 0 to pi, over the planet. Translation, tilt and squash must equal those
  // of the back half, or the two halves would not meet at the ends.
  cairo_arc(cr, 0, 0, pr * 1.8, 0, M_PI);
  cairo_restore(cr);
  setColor(cr, rgb(0xf2c14e, 0.9));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  circle(cr, w * 0.2, h * 0.2, 14);
  setRadialGradient(cr, w * 0.2 - 5, h * 0.2 - 5, 22, rgb(0xe6ecf5), rgb(0x7d879c));
  cairo_fill(cr);
  ridgePath(cr, w, h * 0.9, 40, h, 61, 4);
  fill(cr, s.far);
}

void trainBackground(cairo_t* cr, const ThemeStyle& s, double w, double h) {
  sky(cr, w, h, s.skyTop, s.skyBottom);
  sun(cr, w * 0.25, h * 0.55, 40, rgb(0xfff0b0), rgb(0xffd27a));
  cloud(cr, 350, 60, 1.2, rgb(0xffffff, 0.35));
  cloud(cr, 80, 40, 0.8, rgb(0xffffff, 0.3));
  // Mesas: flat-topped hills in two layers.
  for (int layer = 0; layer < 2; ++layer) {
    // Each layer has its own seed, so changing the far hills leaves the near ones as they are.
    Rng rng(71 + layer);
    const double base = h * (0.7 + layer * 0.1);
    const Rgba c = layer == 0 ? s.farLight : s.far;
    for (double x = -40 + layer * 60; x < w + 40; x += rng.uniform(140, 220)) {
      // The near layer's hills are 15 lower (25 to 75 instead of 40 to 90), which leaves more of
      // the far ones in view.
      const double mw = rng.uniform(80, 140), mh = rng.uniform(40, 90) - layer * 15;
      cairo_new_path(cr);
      // The foot is 24 wider than mw and the flat top 12 narrower, which slopes both sides by 18
      // units.
      cairo_move_to(cr, x - 12, base);
      cairo_line_to(cr, x + 6, base - mh);
      cairo_line_to(cr, x + mw - 6, base - mh);
      cairo_line_to(cr, x + mw + 12, base);
      cairo_close_path(cr);
      fill(cr, c);
      line(cr, x + 4, base - mh + 6, x + mw - 4, base - mh + 6, withAlpha(lighter(c, 0.2), 0.8), 2);
    }
    // The ground in the hills' own colour joins them into one silhouette and hides whatever lies
    // behind it below base.
    rect(cr, 0, base, w, h - base);
    fill(cr, c);
  }
  rect(cr, 0, h * 0.88, w, h * 0.12);
  fill(cr, rgb(0xd9965a));
}

// ---------------------------------------------------------------------------------------------- parallax

void parallaxRow(cairo_t* cr, const ThemeStyle& s, double w, double h) {
  // Paints no sky, so the background shows between the shapes. Copies of this picture are set side
  // by side, so what may cross an edge goes through wrapped, whose callback draws at the px it is
  // given. Anything in a callback that should look alike on both sides of the joint must not
  // depend on px.
  const Rgba c = s.parallax;
  switch (s.kind) {
    case ThemeKind::shanghai: {
      ridgePath(cr, w, h - 60, 20, h, 81, 2);
      fill(cr, c);
      // Steps of 128 fit the 512 wide picture four times, so the spacing carries on evenly into
      // the next copy. The buildings stand 64 further on, midway between the pagodas.
      for (double x = 20; x < w; x += 128) {
        // A pagoda: stacked upturned roofs.
        wrapped(w, x, [&](double px) {
          for (int tier = 0; tier < 4; ++tier) {
            // From the bottom up, the half widths are 34, 28, 22 and 16 and each storey starts 30
            // higher. A storey is drawn after the roof below it and so covers the middle of that
            // roof, which makes the roof appear to wrap around.
            const double y = h - 90 - tier * 30, half = 34 - tier * 6;
            rect(cr, px - half * 0.6, y, half * 1.2, 30);
            fill(cr, c);
            windows(cr, px - half * 0.6, y + 8, half * 1.2, 18, s.parallaxLight, static_cast<unsigned>(px + tier),
                    0.5);
            cairo_new_path(cr);
            cairo_move_to(cr, px - half - 8, y - 2);
            cairo_curve_to(cr, px - half, y + 4, px - half * 0.5, y - 4, px, y - 14);
            cairo_curve_to(cr, px + half * 0.5, y - 4, px + half, y + 4, px + half + 8, y - 2);
            cairo_line_to(cr, px + half, y + 4);
            cairo_line_to(cr, px - half, y + 4);
            cairo_close_path(cr);
            fill(cr, lighter(c, 0.08));
          }
          line(cr, px, h - 214, px, h - 232, lighter(c, 0.08), 3);
        });
        const double bx = x + 64;
        wrapped(w, bx, [&](double px) {
          // The height follows from the position and needs no generator: 84 gives 70 + 24 = 94,
          // 212 gives 70 + 2 = 72.
          const double bh = 70 + static_cast<int>(px) % 30;
          rect(cr, px - 20, h - bh - 40, 40, bh + 40);
          fill(cr, c);
          windows(cr, px - 20, h - bh - 40, 40, bh, s.parallaxLight, static_cast<unsigned>(px * 3), 0.4);
          // Lanterns on a line.
          for (int i = 0; i < 3; ++i) {
            circle(cr, px - 12 + i * 12, h - bh - 46, 4);
            fill(cr, rgb(0xff5a4a));
          }
        });
      }
      break;
    }
    case ThemeKind::medieval: {
      ridgePath(cr, w, h - 70, 24, h, 91, 2);
      fill(cr, c);
      for (double x = 0; x < w; x += 64) {
        wrapped(w, x, [&](double px) {
          // Taken from x, not px, so a shape keeps its kind wherever the callback draws it. Eight
          // places of 64 give a tower at 0 and 256 and houses elsewhere, the taller house at kind
          // 2.
          const int kind = static_cast<int>(x / 64) % 4;
          if (kind == 0) {
            rect(cr, px - 14, h - 190, 28, 130);
            fill(cr, c);
            for (double bx = px - 14; bx < px + 14; bx += 8) {
              rect(cr, bx, h - 198, 5, 8);
              fill(cr, c);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, px - 18, h - 190);
            cairo_line_to(cr, px, h - 222);
            cairo_line_to(cr, px + 18, h - 190);
            cairo_close_path(cr);
            fill(cr, s.parallaxLight);
            rect(cr, px - 3, h - 170, 6, 10);
            fill(cr, rgb(0xffe7a0));
          } else {
            // Moves the walls, roof and windows together: the foot stays at h - 50, and everything
            // above is measured from hh.
            const double hh = kind == 2 ? 70 : 55;
            rect(cr, px - 22, h - hh - 50, 44, hh);
            fill(cr, lighter(c, 0.06));
            cairo_new_path(cr);
            cairo_move_to(cr, px - 27, h - hh - 50);
            cairo_line_to(cr, px, h - hh - 78);
            cairo_line_to(cr, px + 27, h - hh - 50);
            cairo_close_path(cr);
            fill(cr, darker(s.parallaxLight, 0.1));
            rect(cr, px - 12, h - hh - 38, 7, 8);
            fill(cr, rgb(0xffe7a0));
            rect(cr, px + 5, h - hh - 38, 7, 8);
            fill(cr, rgb(0xffe7a0));
          }
        });
      }
      break;
    }
    case ThemeKind::mountains: {
      ridgePath(cr, w, h - 80, 40, h, 101, 3);
      fill(cr, c);
      Rng rng(102);
      for (double x = 0; x < w; x += rng.uniform(16, 26)) {
        // Drawn outside the callback, so that the tree has one height however often it is drawn.
        // Inside, each call would take a new number and the halves at the two edges would not
        // match.
        const double th = rng.uniform(60, 110);
        wrapped(w, x, [&](double px) { pineTree(cr, px, h - 70, th, c, c, 0); });
      }
      // The nearer row: its feet are 30 lower, its trees are shorter and it has the lighter
      // colour. It continues the first row's random sequence, so changes to that row alter this
      // one as well.
      for (double x = 10; x < w; x += rng.uniform(24, 40)) {
        const double th = rng.uniform(40, 70);
        wrapped(w, x, [&](double px) { pineTree(cr, px, h - 40, th, s.parallaxLight, s.parallaxLight, 0); });
      }
      break;
    }
    case ThemeKind::night: {
      ridgePath(cr, w, h - 60, 30, h, 111, 3);
      fill(cr, c);
      Rng rng(112);
      // Steps and heights vary, but the spacing is free to end anywhere, as wrapped takes care of
      // trees that cross the right edge.
      for (double x = 0; x < w; x += rng.uniform(18, 30)) {
        const double th = rng.uniform(60, 120);
        wrapped(w, x, [&](double px) { pineTree(cr, px, h - 50, th, c, c, 0); });
      }
      for (const double x : {90.0, 330.0}) {
        wrapped(w, x, [&](double px) {
          rect(cr, px - 26, h - 100, 52, 44);
          fill(cr, lighter(c, 0.05));
          cairo_new_path(cr);
          cairo_move_to(cr, px - 32, h - 100);
          cairo_line_to(cr, px, h - 128);
          cairo_line_to(cr, px + 32, h - 100);
          cairo_close_path(cr);
          fill(cr, lighter(c, 0.05));
          for (const double dx : {-16.0, 6.0}) {
            rect(cr, px + dx, h - 90, 10, 10);
            fill(cr, s.parallaxLight);
            // A halo around the window's middle, 5 right and 5 below its corner. It comes after
            // the window and tints the wall around it too.
            setRadialGradient(cr, px + dx + 5, h - 85, 22, withAlpha(s.parallaxLight, 0.3),
                              withAlpha(s.parallaxLight, 0));
            circle(cr, px + dx + 5, h - 85, 22);
            cairo_fill(cr);
          }
        });
      }
      break;
    }
    case ThemeKind::space: {
      ridgePath(cr, w, h - 60, 26, h, 121, 4);
      fill(cr, c);
      for (const double x : {60.0, 230.0, 400.0}) {
        wrapped(w, x, [&](double px) {
          cairo_new_path(cr);
          cairo_arc(cr, px, h - 66, 44, M_PI, 2 * M_PI);
          cairo_close_path(cr);
          setColor(cr, lighter(c, 0.12));
          cairo_fill(cr);
          cairo_new_path(cr);
          // The arc is built again because the fill used up the path. This time it stays open, so
          // the stroke follows the dome and leaves out its flat floor.
          cairo_arc(cr, px, h - 66, 44, M_PI, 2 * M_PI);
          setColor(cr, withAlpha(s.parallaxLight, 0.5));
          cairo_set_line_width(cr, 2);
          cairo_stroke(cr);
          for (int i = -2; i <= 2; ++i) {
            // Five windows centred on the dome, from -31 to 31. At that height the dome is still
            // more than 41 wide on either side, so they stay inside.
            rect(cr, px + i * 14 - 3, h - 80, 6, 6);
            fill(cr, s.parallaxLight);
          }
        });
      }
      for (const double x : {145.0, 320.0, 470.0}) {
        wrapped(w, x, [&](double px) {
          rect(cr, px - 5, h - 190, 10, 130);
          fill(cr, lighter(c, 0.06));
          rect(cr, px - 14, h - 150, 28, 10);
          fill(cr, lighter(c, 0.06));
          circle(cr, px, h - 196, 5);
          fill(cr, rgb(0xff4d6d));
          line(cr, px - 14, h - 160, px + 14, h - 200, lighter(c, 0.06), 2);
        });
      }
      break;
    }
    case ThemeKind::train: {
      ridgePath(cr, w, h - 70, 20, h, 131, 2);
      fill(cr, s.parallaxLight);
      // Telegraph poles with sagging wires.
      for (double x = 0; x < w; x += 128) {
        wrapped(w, x, [&](double px) {
          rect(cr, px - 2.5, h - 200, 5, 140);
          fill(cr, c);
          rect(cr, px - 16, h - 194, 32, 4);
          fill(cr, c);
          cairo_new_path(cr);
          for (const double dy : {-194.0, -186.0}) {
            cairo_move_to(cr, px - 14, h + dy);
            // A wire starts at px - 14 and ends at px + 114, which is where the next pole's wire
            // starts. The 128 here is the pole spacing of the loop above, so both must change
            // together. The control points hang 14 lower, which gives a sag of 10.5.
            cairo_curve_to(cr, px + 30, h + dy + 14, px + 84, h + dy + 14, px + 128 - 14, h + dy);
          }
          setColor(cr, withAlpha(c, 0.8));
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        });
      }
      for (const double x : {50.0, 200.0, 300.0, 440.0}) {
        wrapped(w, x, [&](double px) {
          // Uses x rather than px, so the plant is equally high in every call. 50 gives 40 + 20 =
          // 60, and 300 gives the lowest, 40.
          const double ch = 40 + static_cast<int>(x) % 30;
          const double base = h - 60;
          rect(cr, px - 5, base - ch, 10, ch);
          fill(cr, rgb(0x4f7a3a));
          rect(cr, px - 16, base - ch * 0.7, 6, ch * 0.35);
          fill(cr, rgb(0x4f7a3a));
          rect(cr, px - 16, base - ch * 0.7, 14, 5);
          fill(cr, rgb(0x4f7a3a));
          rect(cr, px + 10, base - ch * 0.8, 6, ch * 0.3);
          fill(cr, rgb(0x4f7a3a));
          rect(cr, px + 4, base - ch * 0.55, 12, 5);
          fill(cr, rgb(0x4f7a3a));
        });
      }
      ridgePath(cr, w, h - 40, 12, h, 132, 2);
      fill(cr, c);
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------- decoration

void decorationStrip(cairo_t* cr, const ThemeStyle& s, double w, double h) {
  const double o = kOutline;
  // The theme's kind goes into the seed, so the two themes sharing a case below still get
  // different arrangements. All loops of a case draw from this one sequence in turn, so an added
  // draw changes what follows it.
  Rng rng(static_cast<unsigned>(s.kind) * 97 + 5);
  switch (s.kind) {
    case ThemeKind::medieval:
    case ThemeKind::shanghai: {
      for (double x = 0; x < w; x += rng.uniform(40, 70)) {
        // Size and colour are drawn before the callback, which keeps a bush that crosses the edge
        // the same on both sides.
        const double bw = rng.uniform(40, 70), bh = rng.uniform(22, 34);
        const Rgba c = mix(s.deco, lighter(s.deco, 0.2), rng.uniform());
        // Rooted 4 units below the picture, so that the lower outline is cut off and the bush
        // seems to grow from the edge.
        wrapped(w, x, [&](double px) { bush(cr, px, h + 4, bw, bh, c, palette::outline, o * 0.8); });
      }
      for (double x = 10; x < w; x += rng.uniform(30, 50)) {
        const double y = h - rng.uniform(10, 24);
        wrapped(w, x, [&](double px) {
          if (s.kind == ThemeKind::medieval) {
            for (int p = 0; p < 5; ++p) {
              // 1.256 is about a fifth of a full turn, so the five petals are evenly spread, 3
              // units from the centre.
              circle(cr, px + 3 * std::cos(p * 1.256), y + 3 * std::sin(p * 1.256), 2.2);
              fill(cr, palette::white);
            }
            circle(cr, px, y, 1.8);
            fill(cr, s.decoLight);
          } else {
            line(cr, px, y - 14, px, y - 4, palette::outline, 1);
            circle(cr, px, y, 5);
            fillOutlined(cr, s.decoLight, palette::outline, 1.2);
            line(cr, px - 4, y, px + 4, y, rgb(0xf2c14e), 1.2);
          }
        });
      }
      if (s.kind == ThemeKind::medieval) {
        // A wooden fence across part of the strip.
        for (double x = 380; x < 560; x += 18) {
          rect(cr, x, h - 40, 7, 40);
          fillOutlined(cr, rgb(0xb07a45), palette::outline, 1.4);
        }
        rect(cr, 376, h - 32, 190, 5);
        fillOutlined(cr, rgb(0x9a6a3a), palette::outline, 1.4);
        rect(cr, 376, h - 18, 190, 5);
        fillOutlined(cr, rgb(0x9a6a3a), palette::outline, 1.4);
      }
      break;
    }
    case ThemeKind::mountains: {
      for (double x = 0; x < w; x += rng.uniform(50, 90)) {
        const double rw = rng.uniform(24, 44), rh = rng.uniform(14, 26);
        wrapped(w, x, [&](double px) {
          cairo_new_path(cr);
          cairo_move_to(cr, px - rw / 2, h + 2);
          // A curve doesn't reach its control points: the rock rises to roughly 0.79 of rh, about
          // 15 units for rh = 20. It starts at h + 2, which keeps the base line of its outline out
          // of the picture.
          cairo_curve_to(cr, px - rw / 2, h - rh, px + rw / 2, h - rh * 1.1, px + rw / 2, h + 2);
          cairo_close_path(cr);
          fillGradientOutlined(cr, h - rh, h, rgb(0xaab0b8), s.deco, palette::outline, o * 0.8);
        });
      }
      for (double x = 0; x < w; x += rng.uniform(12, 22)) {
        const double gh = rng.uniform(8, 16);
        wrapped(w, x, [&](double px) { grassTuft(cr, px, h + 1, gh, rgb(0x5fa840), 4); });
      }
      for (double x = 20; x < w; x += rng.uniform(45, 80)) {
        const double y = h - rng.uniform(8, 18);
        wrapped(w, x, [&](double px) {
          for (int p = 0; p < 6; ++p) {
            // Saved for each petal, so that every turn starts from the upright position; otherwise
            // the angles, multiples of 60 degrees, would add up. The path outlives the restore and
            // is filled after it.
            cairo_save(cr);
            cairo_translate(cr, px, y);
            cairo_rotate(cr, p * M_PI / 3);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 2, -2, 2, -5, 0, -7);
            cairo_curve_to(cr, -2, -5, -2, -2, 0, 0);
            cairo_restore(cr);
            fillOutlined(cr, palette::white, palette::outline, 0.6);
          }
          circle(cr, px, y, 1.6);
          fill(cr, rgb(0xf2c14e));
        });
      }
      break;
    }
    case ThemeKind::night: {
      for (double x = 0; x < w; x += rng.uniform(8, 16)) {
        const double rh = rng.uniform(24, 56), lean = rng.uniform(-6, 6);
        wrapped(w, x, [&](double px) {
          cairo_new_path(cr);
          cairo_move_to(cr, px - 2, h + 2);
          // The two sides meet in a point at the top, moved sideways by lean, while the foot stays
          // at px. A reed therefore bends rather than tilts.
          cairo_curve_to(cr, px, h - rh * 0.5, px + lean, h - rh * 0.8, px + lean, h - rh);
          cairo_curve_to(cr, px + lean + 1, h - rh * 0.8, px + 2, h - rh * 0.5, px + 3, h + 2);
          cairo_close_path(cr);
          fill(cr, s.deco);
        });
      }
      for (double x = 20; x < w; x += rng.uniform(40, 70)) {
        const double ch = rng.uniform(40, 60);
        wrapped(w, x, [&](double px) {
          // The stem is at most 60 high and the head begins 2 above it, so the plant fits the 72
          // unit strip.
          line(cr, px, h, px, h - ch, s.deco, 2);
          cairo_new_path(cr);
          roundedRect(cr, px - 3, h - ch - 2, 6, 14, 3);
          fill(cr, rgb(0x3a2418));
        });
      }
      for (int i = 0; i < 14; ++i) {
        // Between 20 and 64 above the lower edge: clear of the ground and, at the highest, 8 below
        // the top of the strip.
        const double x = rng.uniform(0, w), y = h - rng.uniform(20, 64);
        wrapped(w, x, [&](double px) { twinkle(cr, px, y, 1.3, s.decoLight); });
      }
      break;
    }
    case ThemeKind::space: {
      for (double x = 0; x < w; x += rng.uniform(30, 60)) {
        const double rw = rng.uniform(20, 40), rh = rng.uniform(10, 18);
        wrapped(w, x, [&](double px) {
          cairo_new_path(cr);
          cairo_move_to(cr, px - rw / 2, h + 2);
          cairo_line_to(cr, px - rw * 0.3, h - rh);
          cairo_line_to(cr, px + rw * 0.2, h - rh * 1.1);
          cairo_line_to(cr, px + rw / 2, h + 2);
          cairo_close_path(cr);
          fillOutlined(cr, s.deco, palette::outline, o * 0.8);
        });
      }
      for (double x = 25; x < w; x += rng.uniform(70, 120)) {
        const int n = rng.range(2, 4);
        const double ch = rng.uniform(24, 44);
        wrapped(w, x, [&](double px) {
          for (int i = 0; i < n; ++i) {
            // Fans the crystals evenly from -0.5 to 0.5, for n = 3 at -0.5, 0 and 0.5; std::max
            // avoids dividing by zero for a single one. The crystal with index n / 2 has the full
            // height, the others 0.65 of it.
            const double a = -0.5 + i * (1.0 / std::max(1, n - 1)), ih = ch * (i == n / 2 ? 1.0 : 0.65);
            cairo_save(cr);
            cairo_translate(cr, px, h);
            cairo_rotate(cr, a * 0.7);
            cairo_new_path(cr);
            cairo_move_to(cr, -5, 0);
            cairo_line_to(cr, -5, -ih + 8);
            cairo_line_to(cr, 0, -ih);
            cairo_line_to(cr, 5, -ih + 8);
            cairo_line_to(cr, 5, 0);
            cairo_close_path(cr);
            // Back to picture units before the fill, because the gradient's ends h - ih and h are
            // given in them. The leaning outline stays in the path.
            cairo_restore(cr);
            fillGradientOutlined(cr, h - ih, h, lighter(s.decoLight, 0.4), s.decoLight, palette::outline, 1.4);
          }
          // The glow comes after the crystals, so it lights them as well as the space around.
          setRadialGradient(cr, px, h - ch * 0.5, ch, withAlpha(s.decoLight, 0.35), withAlpha(s.decoLight, 0));
          circle(cr, px, h - ch * 0.5, ch);
          cairo_fill(cr);
        });
      }
      break;
    }
    case ThemeKind::train: {
      // Gravel, sleepers and a rail along the bottom.
      rect(cr, 0, h - 14, w, 14);
      fill(cr, rgb(0x8a7a6a));
      // Thirty sleepers at a spacing of 20 fill the 600 units exactly, and each lies within its
      // own 20, so the pattern runs on across the joint without wrapped.
      for (double x = 0; x < w; x += 20) {
        rect(cr, x + 2, h - 12, 14, 6);
        fillOutlined(cr, rgb(0x5e4a3a), palette::outline, 1.0);
      }
      // After the sleepers, so that the rail lies on them: it spans h - 16 to h - 12, where they
      // begin.
      rect(cr, 0, h - 16, w, 4);
      fillOutlined(cr, rgb(0xb0b4b8), palette::outline, 1.2);
      for (double x = 0; x < w; x += rng.uniform(30, 60)) {
        const double gh = rng.uniform(8, 16);
        wrapped(w, x, [&](double px) { grassTuft(cr, px, h - 14, gh, rgb(0x9a9a3a), 4); });
      }
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------- signs

struct SignLayout {
  // labelFromBottom counts upwards, against the drawing's y direction; sign() converts it. The
  // width and height are the picture's own size as well.
  double width, height, labelX, labelFromBottom;
};

// An unknown name gets the train's measures. Both sign() and distanceMarkSize() read these, so the
// drawing and the picture's size can't drift apart.
SignLayout signLayout(const std::string& theme) {
  // The label's centre from the picture's bottom-left corner, as the theme catalogue places it.
  if (theme == "shanghai") return {126, 110, 63, 60};
  if (theme == "medieval") return {126, 117, 63, 67};
  if (theme == "mountains") return {126, 110, 63, 60};
  if (theme == "night") return {126, 115, 60, 65};
  if (theme == "space") return {126, 145, 63, 95};
  return {140, 136, 70, 86};  // train
}

// Draws the posts first and the board over their upper ends, with the label's area left free.
// `active` changes colours and, for some themes, adds a glow or ornaments, but moves nothing, so
// the label fits both states.
void sign(cairo_t* cr, const std::string& theme, bool active) {
  const ThemeStyle& s = themeStyle(theme);
  const SignLayout L = signLayout(theme);
  // In each layout the label's centre comes out 50 below the top, for example 110 - 60 or 145 -
  // 95. The board therefore lies between 19 and 81 in all themes, and a taller picture only has
  // longer posts.
  const double cy = L.height - L.labelFromBottom, cx = L.labelX;
  // Leaves 2 units at the left: cx = 63 gives a board of 122 from x = 2. For the night theme cx =
  // 60 gives 116, ending at 118 of 126.
  const double bw = 2 * cx - 4, bh = 62;  // as wide as the picture allows around the label's centre
  const double bx = cx - bw / 2, by = cy - bh / 2;
  const Rgba face = active ? s.signBoardActive : s.signBoard;
  // Posts down to the ground.
  const Rgba post = s.kind == ThemeKind::space      ? rgb(0x8e9bb3)
                    : s.kind == ThemeKind::shanghai ? rgb(0xd23a3a)
                                                    : s.woodDark;
  for (const double px : {bx + 18, bx + bw - 18}) {
    // The post begins 4 units behind the board, so no gap can show, and ends 1 above the picture's
    // lower edge. In a picture 110 high it is 32 long.
    rect(cr, px - 4, by + bh - 4, 8, L.height - by - bh + 3);
    fillGradientOutlined(cr, by + bh, L.height, lighter(post, 0.15), post);
  }
  switch (s.kind) {
    case ThemeKind::shanghai: {
      roundedRect(cr, bx, by, bw, bh, 4);
      fillGradientOutlined(cr, by, by + bh, lighter(face, 0.15), face);
      roundedRect(cr, bx + 5, by + 5, bw - 10, bh - 10, 3);
      setColor(cr, active ? rgb(0xf2c14e) : rgb(0xd23a3a));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      // A little roof.
      cairo_new_path(cr);
      cairo_move_to(cr, bx - 10, by + 2);
      cairo_curve_to(cr, bx + 10, by - 2, bx + 30, by - 10, cx, by - 20);
      cairo_curve_to(cr, bx + bw - 30, by - 10, bx + bw - 10, by - 2, bx + bw + 10, by + 2);
      cairo_line_to(cr, bx + bw - 6, by + 4);
      cairo_line_to(cr, bx + 6, by + 4);
      cairo_close_path(cr);
      fillOutlined(cr, rgb(0x3f8f5a));
      break;
    }
    case ThemeKind::medieval: {
      // A wooden board with nails, or a blue banner when passed.
      roundedRect(cr, bx, by, bw, bh, 6);
      fillGradientOutlined(cr, by, by + bh, lighter(face, 0.12), darker(face, 0.06));
      if (!active) {
        // Three lines, 15, 31 and 47 below the top edge, divide the board into four planks.
        for (double y = by + 15; y < by + bh; y += 16)
          line(cr, bx + 4, y, bx + bw - 4, y, withAlpha(s.woodDark, 0.25), 1);
      } else {
        // The banner's two tails hang from its lower edge by 10 units and have the face's colour.
        for (const double fx : {bx + 10, bx + bw - 10}) {
          cairo_new_path(cr);
          cairo_move_to(cr, fx - 6, by + bh);
          cairo_line_to(cr, fx, by + bh + 10);
          cairo_line_to(cr, fx + 6, by + bh);
          cairo_close_path(cr);
          fillOutlined(cr, face, palette::outline, 1.4);
        }
      }
      for (const double nx : {bx + 8, bx + bw - 8}) {
        circle(cr, nx, by + 8, 2);
        fillOutlined(cr, rgb(0x9a9aa8), palette::outline, 0.8);
      }
      break;
    }
    case ThemeKind::mountains: {
      roundedRect(cr, bx, by, bw, bh, 8);
      fillGradientOutlined(cr, by, by + bh, lighter(face, 0.1), face);
      roundedRect(cr, bx + 5, by + 5, bw - 10, bh - 10, 5);
      setColor(cr, active ? rgb(0x456ea1) : palette::white);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, bx + 4, by + 2);
      // The snow cap's inner points are fixed distances from the left edge, chosen within a board
      // 122 wide; a narrower board would need new ones.
      cairo_curve_to(cr, bx + 20, by - 8, bx + 50, by - 4, bx + 60, by - 6);
      cairo_curve_to(cr, bx + 80, by - 9, bx + 100, by - 4, bx + bw - 4, by + 2);
      cairo_curve_to(cr, bx + 80, by + 6, bx + 40, by + 6, bx + 4, by + 2);
      cairo_close_path(cr);
      fillOutlined(cr, palette::white, palette::outline, 1.5);
      break;
    }
    case ThemeKind::night: {
      if (active) {
        // Laid down before the board, so the light shows around it and not on its face. The
        // rectangle spans the whole picture, which cuts the glow where its radius of 80 goes
        // beyond.
        setRadialGradient(cr, cx, cy, 80, withAlpha(face, 0.55), withAlpha(face, 0));
        rect(cr, 0, 0, L.width, L.height);
        cairo_fill(cr);
      }
      roundedRect(cr, bx, by, bw, bh, 8);
      fillGradientOutlined(cr, by, by + bh, lighter(face, 0.12), face);
      roundedRect(cr, bx + 4, by + 4, bw - 8, bh - 8, 6);
      setColor(cr, withAlpha(rgb(0xb653df), active ? 0.2 : 0.8));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // A lantern hangs on the top.
      line(cr, cx, by - 2, cx, by - 10, palette::outline, 1.4);
      roundedRect(cr, cx - 6, by - 22, 12, 13, 3);
      fillOutlined(cr, rgb(0xffd36b), palette::outline, 1.3);
      break;
    }
    case ThemeKind::space: {
      // A panel on a tall mast with an antenna.
      line(cr, cx, by, cx, 6, palette::outline, 4);
      line(cr, cx, by, cx, 6, rgb(0x8e9bb3), 2);
      circle(cr, cx, 6, 4);
      fillOutlined(cr, active ? rgb(0x5ad85a) : rgb(0xff4d6d), palette::outline, 1.2);
      if (active) {
        setRadialGradient(cr, cx, cy, 80, withAlpha(face, 0.5), withAlpha(face, 0));
        rect(cr, 0, 0, L.width, L.height);
        cairo_fill(cr);
      }
      cairo_new_path(cr);
      // A rectangle with its corners cut by 10 units, going clockwise from the top left.
      cairo_move_to(cr, bx + 10, by);
      cairo_line_to(cr, bx + bw - 10, by);
      cairo_line_to(cr, bx + bw, by + 10);
      cairo_line_to(cr, bx + bw, by + bh - 10);
      cairo_line_to(cr, bx + bw - 10, by + bh);
      cairo_line_to(cr, bx + 10, by + bh);
      cairo_line_to(cr, bx, by + bh - 10);
      cairo_line_to(cr, bx, by + 10);
      cairo_close_path(cr);
      fillGradientOutlined(cr, by, by + bh, lighter(face, 0.2), face);
      line(cr, bx + 12, by + 5, bx + bw - 12, by + 5, active ? rgb(0xff9d00) : s.accent, 2);
      line(cr, bx + 12, by + bh - 5, bx + bw - 12, by + bh - 5, active ? rgb(0xff9d00) : s.accent, 2);
      break;
    }
    case ThemeKind::train: {
      // A station sign, or a bright signal board once passed.
      roundedRect(cr, bx - 6, by, bw + 12, bh, 10);
      fillGradientOutlined(cr, by, by + bh, lighter(face, 0.1), face);
      roundedRect(cr, bx, by + 5, bw, bh - 10, 7);
      setColor(cr, active ? rgb(0xad1b29) : rgb(0x242424));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      for (const double lx : {bx - 1, bx + bw + 1}) {
        circle(cr, lx, by + bh / 2, 3.5);
        fillOutlined(cr, active ? rgb(0x5ad85a) : rgb(0xad1b29), palette::outline, 1.0);
      }
      break;
    }
  }
}

// Lays copies of a layer `width` units wide, scaled by k, side by side from x = `from` until `until`, their
// top at y.
void repeatAcross(cairo_t* cr, double from, double until, double y, double width, double k,
                  const std::function<void()>& draw) {
  // The last copy may run over `until`; the picture's border cuts it. width * k must be above zero
  // or the loop would not end. For example, a width of 512 at k = 0.62 advances by 317.44, so a
  // card 555 wide takes two copies.
  for (double x = from; x < until; x += width * k) {
    // Each copy has its own saved state, so shifts and scales don't add up and nothing the layer
    // sets reaches the next copy.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (k != 1) cairo_scale(cr, k, k);
    draw();
    cairo_restore(cr);
  }
}

}  // namespace

PictureSize distanceMarkSize(const std::string& theme) {
  const SignLayout L = signLayout(theme);
  return {static_cast<int>(L.width), static_cast<int>(L.height)};
}

// The 142.5 is half the extra width: (555 - 270) / 2. Other names get the plain card.
PictureSize themePreviewSize(const std::string& theme) {
  // The first and the last card reach out over the carousel's ends: placed off centre by 142.5, their
  // far edge lines up with the other cards' edge.
  if (theme == "shanghai" || theme == "train") return {555, 200};
  return {270, 200};
}

// Picks the scene by the style's kind, not by the name. The switch has no default, so a new kind
// needs a case here, as it does in parallaxRow, decorationStrip and sign. The scene starts with an
// opaque sky, so this has to be the first layer of any composition.
void drawBackground(cairo_t* cr, const std::string& theme) {
  const ThemeStyle& s = themeStyle(theme);
  const double w = kBackgroundSize.width, h = kBackgroundSize.height;
  cairo_save(cr);
  switch (s.kind) {
    case ThemeKind::shanghai:
      shanghaiBackground(cr, s, w, h);
      break;
    case ThemeKind::medieval:
      medievalBackground(cr, s, w, h);
      break;
    case ThemeKind::mountains:
      mountainsBackground(cr, s, w, h);
      break;
    case ThemeKind::night:
      nightBackground(cr, s, w, h);
      break;
    case ThemeKind::space:
      spaceBackground(cr, s, w, h);
      break;
    case ThemeKind::train:
      trainBackground(cr, s, w, h);
      break;
  }
  cairo_restore(cr);
}

// A layer with open space above it, meant to be repeated sideways; the save keeps its colours and
// line widths from the caller.
void drawParallax(cairo_t* cr, const std::string& theme) {
  cairo_save(cr);
  parallaxRow(cr, themeStyle(theme), kParallaxSize.width, kParallaxSize.height);
  cairo_restore(cr);
}

// The front layer of the composed pictures, drawn over the platforms in both of them.
void drawDecoration(cairo_t* cr, const std::string& theme) {
  cairo_save(cr);
  decorationStrip(cr, themeStyle(theme), kDecorationSize.width, kDecorationSize.height);
  cairo_restore(cr);
}

void drawDistanceMark(cairo_t* cr, const std::string& theme, bool active) {
  cairo_save(cr);
  sign(cr, theme, active);
  cairo_restore(cr);
}

void drawHomeBackground(cairo_t* cr, const std::string& theme) {
  // The run scene's layers in a calm composition: background, the parallax row, a strip of platforms and
  // the decoration along the bottom.
  const double w = kHomeBackgroundSize.width, h = kHomeBackgroundSize.height;
  cairo_save(cr);
  drawBackground(cr, theme);
  // The row's top lies at 380 - 300 - 30 = 50. Copies start at -40 and 472, so the joint falls
  // near the right edge instead of the row beginning exactly at the left one.
  repeatAcross(cr, -40, w, h - kParallaxSize.height - 30, kParallaxSize.width, 1,
               [&] { drawParallax(cr, theme); });
  const TileGeometry g = tileGeometry(theme, 10);
  // Advances by the collision box's width, not by the frame's, so that the boxes touch without a
  // gap. hitWidth must be above zero.
  for (double x = -30; x < w + 60; x += g.hitWidth) {
    cairo_save(cr);
    // One long platform: each further copy is clipped to the right of the joint, hiding its closed left edge.
    if (x > -30) {
      // The clip is set before the translation, so it is in picture units. The restore at the end
      // of the round lifts it; clips only ever shrink, and without that the next copy would be cut
      // as well.
      cairo_rectangle(cr, x + kOutline, 0, w, h);
      cairo_clip(cr);
    }
    // Brings the box's left edge to x and its top surface to h - 70, whatever margins the tile's
    // frame has.
    cairo_translate(cr, x - g.left, h - 70 - g.surfaceY);
    drawTile(cr, theme, 10, TilePart::back);
    drawTile(cr, theme, 10, TilePart::front);
    cairo_restore(cr);
  }
  repeatAcross(cr, 0, w, h - kDecorationSize.height, kDecorationSize.width, 1, [&] { drawDecoration(cr, theme); });
  cairo_restore(cr);
}

void drawThemePreview(cairo_t* cr, const std::string& theme) {
  // A small run scene: the background, the parallax row, two platforms with stars and an obstacle.
  const PictureSize size = themePreviewSize(theme);
  const double w = size.width, h = size.height;
  cairo_save(cr);
  // One scale for the parallax row, tiles, obstacle and decoration, so that their proportions
  // match the run scene; the background and the stars have scales of their own.
  const double k = 0.62;
  {
    // The background once, scaled to cover the card and standing on its lower edge.
    const double cover = std::max(w / kBackgroundSize.width, h / kBackgroundSize.height);
    cairo_save(cr);
    cairo_translate(cr, (w - kBackgroundSize.width * cover) / 2, h - kBackgroundSize.height * cover);
    cairo_scale(cr, cover, cover);
    drawBackground(cr, theme);
    cairo_restore(cr);
  }
  repeatAcross(cr, 0, w, h - kParallaxSize.height * k - 22, kParallaxSize.width, k,
               [&] { drawParallax(cr, theme); });
  const TileGeometry g = tileGeometry(theme, 6);
  const double surfaceA = h - 48, surfaceB = h - 78;
  // The extra width lies to the left on the first card and to the right on the last. All further
  // positions count from startX: 420 - 135 = 285 for the first card and 0 for the others.
  const double centre = theme == "shanghai" ? w - 135 : 135;  // the part of a wide card that the carousel centres
  const double startX = centre - 135;
  struct Piece {
    double x, surface;
  };
  // One list serves all cards. The first two pieces fill the left part of the first card, the last
  // two the right part of the last one; pieces beyond a card's edge are simply cut off.
  const Piece pieces[] = {{startX - 300, surfaceA},
                          {startX - 100, surfaceA},
                          {startX + 160, surfaceB},
                          {startX + 330, surfaceA},
                          {startX + 560, surfaceB}};
  for (const auto& p : pieces) {
    cairo_save(cr);
    // The order matters. The target comes first in card units, then the scale, then the shift by
    // the tile's margins in tile units, so that the box's top-left corner lands exactly on p.x,
    // p.surface. Swapping the last two would leave the margins unscaled.
    cairo_translate(cr, p.x, p.surface);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -g.left, -g.surfaceY);
    drawTile(cr, theme, 6, TilePart::back);
    drawTile(cr, theme, 6, TilePart::end);
    drawTile(cr, theme, 6, TilePart::front);
    cairo_restore(cr);
  }
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // A shallow arch above the lower platform: y is 90, 82 and 90, with 22 units between the
    // stars.
    cairo_translate(cr, startX + 118 + i * 22, surfaceA - 62 - (i == 1 ? 8 : 0));
    cairo_scale(cr, 0.5, 0.5);
    drawObject(cr, theme, "star.png");
    cairo_restore(cr);
  }
  cairo_save(cr);
  // Puts the point 75, 200 of the obstacle's picture at startX + 215 on the upper platform's
  // surface. Both distances are multiplied by k because this shift happens before the scale.
  cairo_translate(cr, startX + 215 - 75 * k, surfaceB - 200 * k);
  cairo_scale(cr, k, k);
  drawObject(cr, theme, "prekazka2_bg.png");
  cairo_restore(cr);
  // Last, so the plants or stones stand in front of the platforms. The strip's top is at about
  // 155, just under the lower surface at 152, which leaves the walking edge visible.
  repeatAcross(cr, 0, w, h - kDecorationSize.height * k, kDecorationSize.width, k,
               [&] { drawDecoration(cr, theme); });
  cairo_restore(cr);
}

}  // namespace assetgen
