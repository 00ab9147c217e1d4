/*
 * Writes finished pictures to the language folders and draws the shared look they are made of:
 * buttons, labels, panels, ribbons, backdrops, icons and flags. A picture writer takes a drawing
 * callback, passes it on to writeLocalizedPicture and then adds the file to a contact sheet per
 * language. The button functions return the rectangle of the button's face, which callers use to
 * place a label or an icon so that it moves with the face when pressed. Icons take a centre and a
 * size s and express their geometry as fractions of s. They share one cairo context, and each icon
 * wraps its work in cairo_save and cairo_restore so that colours, fonts and transforms do not leak
 * to the caller.
 */
#include "ui_style.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "canvas.hpp"
#include "colour.hpp"
#include "contact.hpp"
#include "drawing.hpp"
#include "text.hpp"

namespace assetgen::ui {

namespace {

// The result serves twice, as the folder name under graphics_localized and as the ending of the
// contact sheet's name, so changing a string here moves files as well. Any language other than
// German maps to "en".
const char* langName(Lang lang) { return lang == Lang::de ? "de" : "en"; }

// The language chooses the sheet alone; the picture path stays in the English folder. It therefore
// suits pictures that exist once, while wordedPicture builds its own path because its German copy
// lies under "de".
void record(const std::string& group, Lang lang, const std::string& path) {
  addToContactSheet(group + "_" + langName(lang), "graphics_localized/en/" + path);
}

}  // namespace

std::string pressedPath(const std::string& path) { return withScaleSuffix(path, "Sel"); }

// Suits pictures without words: one file is written and then listed on two sheets, so a German
// sheet is complete even though no German file was made.
void plainPicture(Context& ctx, const std::string& path, PictureSize size, const DrawFn& draw,
                  const std::string& group) {
  writeLocalizedPicture(ctx, "en", path, size, draw);
  // The German folder has no copy: the game falls back to the English file, so both sheets show it.
  record(group, Lang::en, path);
  record(group, Lang::de, path);
}

// Runs the callback once per language on a canvas of the same size, so a layout has to hold the
// longer of the two words. drawLabel helps with that by shrinking its text.
void wordedPicture(Context& ctx, const std::string& path, PictureSize size, const LangDrawFn& draw,
                   const std::string& group) {
  for (Lang lang : {Lang::en, Lang::de}) {
    writeLocalizedPicture(ctx, langName(lang), path, size, [&](cairo_t* cr) { draw(cr, lang); });
    addToContactSheet(group + "_" + langName(lang),
                      std::string("graphics_localized/") + langName(lang) + "/" + path);
  }
}

// Draws the normal state first, then the pressed one. A worded button gives four files (two states
// in two languages); an unworded one gives two. Unworded callbacks are handed Lang::en in both
// states, so they must not let their result depend on the language.
void buttonPictures(Context& ctx, const std::string& path, const std::string& pressed, PictureSize size,
                    bool worded, const ButtonDrawFn& draw, const std::string& group) {
  for (const bool down : {false, true}) {
    const std::string& p = down ? pressed : path;
    if (worded) {
      wordedPicture(
          ctx, p, size, [&](cairo_t* cr, Lang lang) { draw(cr, lang, down); }, group);
    } else {
      plainPicture(
          ctx, p, size, [&](cairo_t* cr) { draw(cr, Lang::en, down); }, group);
    }
  }
}

// ---------------------------------------------------------------------------------------------- buttons

namespace {

constexpr double kMargin = 1.5;  // keeps the outline inside the canvas

// The depth is how far the face sits above its base, and so how far it sinks when pressed. It is
// 9% of the height held between 3 and 6: a height of 50 gives 4.5, a height of 30 gives 3 instead
// of 2.7, and 80 gives 6 instead of 7.2.
double depthFor(double h) { return std::clamp(h * 0.09, 3.0, 6.0); }

}  // namespace

// Paints a dark base at the lower position and the face over it, either raised by the depth or
// level with the base. For 120 x 50 the depth is 4.5, so the face is 117 x 42.5 and its top lies
// at y 1.5 when up and at y 6 when pressed. The canvas size is the same in both states, so the two
// pictures can replace each other in place.
Rect drawButton(cairo_t* cr, double w, double h, Rgba color, bool pressed, double radius) {
  const double d = depthFor(h);
  const double x = kMargin;
  const double bw = w - 2 * kMargin;
  const double bh = h - 2 * kMargin - d;
  // A negative radius asks for fully round ends: half the face's height, 21.25 for a button 50
  // high. Zero is a real value and is passed on as it is.
  const double r = radius < 0 ? bh / 2 : radius;
  cairo_save(cr);
  roundedRect(cr, x, kMargin + d, bw, bh, r);
  fillOutlined(cr, darker(color, 0.45));
  const double fy = pressed ? kMargin + d : kMargin;
  roundedRect(cr, x, fy, bw, bh, r);
  if (pressed) {
    fillGradientOutlined(cr, fy, fy + bh, darker(color, 0.12), darker(color, 0.3));
    // A shadow inside the top edge: the face sits in a hollow now.
    cairo_save(cr);
    roundedRect(cr, x, fy, bw, bh, r);
    cairo_clip(cr);
    roundedRect(cr, x - 2, fy - 4, bw + 4, bh, r);
    cairo_set_line_width(cr, 5);
    setColor(cr, rgb(0x000000, 0.22));
    cairo_stroke(cr);
    cairo_restore(cr);
    gloss(cr, x, fy, bw, bh, r, 0.1);
  } else {
    fillGradientOutlined(cr, fy, fy + bh, lighter(color, 0.28), darker(color, 0.08));
    gloss(cr, x, fy, bw, bh, r, 0.45);
  }
  cairo_restore(cr);
  // This is the face, not the canvas. Placing a label from w and h instead would leave it standing
  // still while the face moves down.
  return {x, fy, bw, bh};
}

// The circular counterpart of drawButton, with the same depth and margins. The radius is what
// remains after both margins and the depth: a diameter of 50 gives (50 - 3 - 4.5) / 2 = 21.25,
// with the face's centre at y 22.75 when up and 27.25 when pressed.
Rect drawRoundButton(cairo_t* cr, double dia, Rgba color, bool pressed) {
  const double d = depthFor(dia);
  const double r = (dia - 2 * kMargin - d) / 2;
  const double cx = dia / 2;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, kMargin + d + r, r, 0, 2 * M_PI);
  fillOutlined(cr, darker(color, 0.45));
  const double cy = (pressed ? kMargin + d : kMargin) + r;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  if (pressed) {
    fillGradientOutlined(cr, cy - r, cy + r, darker(color, 0.12), darker(color, 0.3));
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 3, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 5);
    setColor(cr, rgb(0x000000, 0.22));
    cairo_stroke(cr);
    cairo_restore(cr);
  } else {
    fillGradientOutlined(cr, cy - r, cy + r, lighter(color, 0.28), darker(color, 0.08));
    cairo_new_path(cr);
    // The highlight is a unit circle stretched into an ellipse. Cairo keeps the path's points once
    // they are placed, so the transform can be undone before the fill, and the gradient below is
    // then given in ordinary picture coordinates. The ellipse runs from 0.85 r to 0.05 r above the
    // centre, which is nearly the gradient's whole span.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.45);
    cairo_scale(cr, r * 0.7, r * 0.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setVerticalGradient(cr, cy - r * 0.85, cy, {1, 1, 1, 0.5}, {1, 1, 1, 0.03});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The square around the face circle, so callers can treat it like the rectangle from drawButton.
  return {cx - r, cy - r, 2 * r, 2 * r};
}

namespace {

// The largest size up to `size` at which the label's ink fits `face` with some air, as drawLabel shrinks it.
double fittedSize(cairo_t* cr, std::string_view text, const Rect& face, double size) {
  // Cairo needs a string that ends in a zero byte, which a string_view does not promise.
  const std::string s(text);
  // The air at the sides grows with the height because round ends take away usable width. A face
  // of 117 x 42.5 leaves 117 - 19.1 = 97.9 for the ink's width and 30.6 for its height.
  const double maxW = face.w - std::max(10.0, face.h * 0.45);
  const double maxH = face.h * 0.72;
  cairo_text_extents_t e;
  cairo_save(cr);
  for (;; size *= 0.95) {
    selectFont(cr, Font::display, size);
    cairo_text_extents(cr, s.c_str(), &e);
    // The lower limit ends the search for text that cannot fit, for example on a face so narrow
    // that maxW is negative. The result may then lie just under 6 and the text may still stick
    // out: from 6.1 the next step is about 5.8, and the loop stops there whatever the extents are.
    if ((e.width <= maxW && e.height <= maxH) || size < 6) break;
  }
  cairo_restore(cr);
  return size;
}

}  // namespace

// Packs the arguments into a TextStyle for drawText. The shadow hangs on the outline, so passing
// an outline of 0 switches the shadow off too.
void drawOutlinedText(cairo_t* cr, std::string_view text, double x, double baseline, double size, Rgba fill,
                      double outline, Align align, Font font) {
  TextStyle style;
  style.size = size;
  style.fill = fill;
  style.outline = palette::outline;
  style.outlineWidth = outline;
  style.font = font;
  style.align = align;
  style.shadow = outline > 0;
  drawText(cr, text, x, baseline, style);
}

void drawLabel(cairo_t* cr, std::string_view text, const Rect& face, double size, Rgba fill) {
  // Shrink until the ink fits the face with some air, then centre the ink box (not the em box): the
  // display face has tall ascenders and a plain baseline rule would sit visibly low.
  size = fittedSize(cr, text, face, size);
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_save(cr);
  // This must be the font and size that the text is finally drawn in, since the offsets below come
  // from these extents. drawOutlinedText is called without naming a font, so its default has to
  // stay in step with the one selected here.
  selectFont(cr, Font::display, size);
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_restore(cr);
  // drawText centres by advance; shift so that the ink box is centred instead.
  const double x = face.cx() - e.x_bearing - e.width / 2 + e.x_advance / 2;
  // y_bearing is negative for ink above the baseline. With a bearing of -20, a height of 24 and a
  // face centred at y 25, the baseline becomes 25 - (-20 + 12) = 33 and the ink covers 13 to 37,
  // centred on 25 again. Across, a bearing of 2, a width of 40 and an advance of 46 around x 60
  // give x = 61: drawText starts at 38 and the ink covers 40 to 80.
  const double baseline = face.cy() - (e.y_bearing + e.height / 2);
  // The outline follows the fitted size, not the requested one, so a shrunken word does not clog
  // up. Below a size of about 17 the minimum of 1.2 takes over.
  drawOutlinedText(cr, text, x, baseline, size, fill, std::max(1.2, size * 0.07));
}

// Splits the button's face into an icon part and a label part. Without an icon function the label
// gets the whole face.
void drawIconLabelButton(cairo_t* cr, double w, double h, Rgba color, bool pressed, std::string_view label,
                         const IconFn& icon, bool iconRight) {
  const Rect face = drawButton(cr, w, h, color, pressed);
  const double nominal = face.h * 0.55;
  Rect text = face;
  if (icon) {
    // Keep the label clear of the icon: its box starts past the icon with a little air.
    if (!iconRight) text.x += face.h * 0.85;
    // On a face of 200 x 40 the label's box is 162 wide. It covers 34 to 196 with the icon at the
    // left and 4 to 166 with the icon at the right. The icon is 24.8 large and centred 22 from its
    // end, so its nominal box ends about where the label's begins.
    text.w -= face.h * 0.95;
    if (iconRight) text.x += face.h * 0.1;
  }
  // The icon stays in every language, so that a button looks the same in each: a long word is drawn smaller.
  if (icon)
    icon(cr, iconRight ? face.x + face.w - face.h * 0.55 : face.x + face.h * 0.55, face.cy(), face.h * 0.62);
  drawLabel(cr, label, text, nominal);
}

// ---------------------------------------------------------------------------------------------- panels

void drawPanel(cairo_t* cr, const Rect& r, Rgba paper) {
  // Large panels get corners of 18; once the shorter side falls below 90 the radius shrinks with
  // it. A side of 60 gives 12.
  const double radius = std::min(18.0, std::min(r.w, r.h) * 0.2);
  cairo_save(cr);
  dropShadow(
      cr, [&] { roundedRect(cr, r.x + 2, r.y + 2, r.w - 4, r.h - 4, radius); }, 0, 4, 5);
  // The frame stops 5 short of r at the right and at the bottom, which leaves a strip where the
  // shadow shows. A panel of 150 x 250 at the origin has its frame at 1 to 145 across and 1 to 245
  // down.
  roundedRect(cr, r.x + 1, r.y + 1, r.w - 6, r.h - 6, radius);
  fillGradientOutlined(cr, r.y, r.y + r.h, lighter(colors::wood, 0.25), darker(colors::wood, 0.2));
  // Light along the frame's top edge.
  roundedRect(cr, r.x + 3.5, r.y + 3.5, r.w - 11, r.h - 11, radius - 2);
  cairo_set_line_width(cr, 1.5);
  setColor(cr, rgb(0xffffff, 0.3));
  cairo_stroke(cr);
  const double inset = 9;
  // The paper takes the same 5 off its right and bottom, so that the wood looks about equally wide
  // on all sides. In the 150 x 250 panel it covers 9 to 136 across and 9 to 236 down, and that is
  // the room callers have for content.
  roundedRect(cr, r.x + inset, r.y + inset, r.w - 2 * inset - 5, r.h - 2 * inset - 5, radius * 0.6);
  fillGradientOutlined(cr, r.y + inset, r.y + r.h - inset, lighter(paper, 0.45), paper, darker(colors::wood, 0.35),
                       1.5);
  // Brass studs in the frame's corners.
  const double sx[] = {r.x + 5.5, r.x + r.w - 10.5};
  // The larger offset at the far side again allows for the strip kept for the shadow, so the studs
  // sit on the wood in all four corners.
  const double sy[] = {r.y + 5.5, r.y + r.h - 10.5};
  for (double x : sx) {
    for (double y : sy) {
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
      setRadialGradient(cr, x - 0.8, y - 0.8, 2.6, rgb(0xfff3b0), rgb(0xc08a22));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void drawRibbon(cairo_t* cr, const Rect& r, std::string_view text, Rgba color) {
  // Layout for a ribbon of 220 x 54 at y 3: tail is min(27, 22) = 22, the band is 42.12 high from
  // y 4.5, and drop is 8.88.
  const double tail = std::min(r.h * 0.5, r.w * 0.1);
  const double bandY = r.y + 1.5;
  const double bandH = r.h * 0.78;
  // The 3 stands for the margins of 1.5 above the band and below the tails. Band top, drop and
  // band height then add up to the ribbon's lower edge less 1.5, so the tails' outline stays
  // inside r.
  const double drop = r.h - bandH - 3;
  cairo_save(cr);
  // Tails behind the band, notched, one shade darker.
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? r.x + 1.5 : r.x + r.w - 1.5;
    // x0 is the outer end of a tail and dir points from there towards the middle, so one set of
    // coordinates serves both sides.
    const double dir = side == 0 ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, bandY + drop);
    // Each tail is twice as long as the part that shows. Its inner half runs behind the band,
    // which starts one tail length in and is painted later, so no gap can open between them.
    cairo_line_to(cr, x0 + dir * tail * 2, bandY + drop);
    cairo_line_to(cr, x0 + dir * tail * 2, bandY + drop + bandH);
    cairo_line_to(cr, x0, bandY + drop + bandH);
    cairo_line_to(cr, x0 + dir * tail * 0.7, bandY + drop + bandH / 2);
    cairo_close_path(cr);
    fillOutlined(cr, darker(color, 0.3));
    // The fold.
    cairo_new_path(cr);
    // This darker triangle hangs under the band's lower edge, where the tail passes behind it. It
    // widens downwards to the tail's inner end and makes the band appear to be folded back.
    cairo_move_to(cr, x0 + dir * tail, bandY + bandH);
    cairo_line_to(cr, x0 + dir * tail * 2, bandY + bandH);
    cairo_line_to(cr, x0 + dir * tail * 2, bandY + drop + bandH);
    cairo_close_path(cr);
    fillOutlined(cr, darker(color, 0.5));
  }
  roundedRect(cr, r.x + tail, bandY, r.w - 2 * tail, bandH, 6);
  fillGradientOutlined(cr, bandY, bandY + bandH, lighter(color, 0.3), darker(color, 0.1));
  gloss(cr, r.x + tail, bandY, r.w - 2 * tail, bandH, 6, 0.35);
  // Stitching along the band.
  roundedRect(cr, r.x + tail + 4, bandY + 4, r.w - 2 * tail - 8, bandH - 8, 4);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 1.2);
  setColor(cr, rgb(0xffffff, 0.55));
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  // The box is 4 wider than the band at each end, which gives back part of the air that fittedSize
  // takes off. It leaves the tails out, so a long title shrinks instead of running onto them.
  drawLabel(cr, text, {r.x + tail - 4, bandY, r.w - 2 * tail + 8, bandH}, bandH * 0.66);
}

// Paints a gradient, pale rays and scattered paw prints over the rectangle from the origin to w,
// h. The seed decides the scatter, so a caller keeps the same picture from run to run by keeping
// its seed and size.
void drawBackdrop(cairo_t* cr, double w, double h, Rgba top, Rgba bottom, std::uint64_t seed) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  setVerticalGradient(cr, 0, h, top, bottom);
  cairo_fill(cr);
  // Soft rays from the top centre.
  for (int i = 0; i < 12; ++i) {
    // With y running down, angles between 0 and pi point into the picture. The twelve rays start
    // at 0.08 pi to 0.85 pi (about 14 to 153 degrees), 12.6 degrees apart and 2 degrees wide, from
    // a point above the top edge.
    const double a0 = M_PI * (0.08 + i * 0.07);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, -h * 0.2);
    cairo_line_to(cr, w / 2 + std::cos(a0) * w * 1.5, -h * 0.2 + std::sin(a0) * w * 1.5);
    cairo_line_to(cr, w / 2 + std::cos(a0 + 0.035) * w * 1.5, -h * 0.2 + std::sin(a0 + 0.035) * w * 1.5);
    cairo_close_path(cr);
    setColor(cr, rgb(0xffffff, 0.06));
    cairo_fill(cr);
  }
  Rng rng(seed);
  for (int i = 0; i < 26; ++i) {
    // The order of these draws is part of the picture: x, y, size and then the angle below.
    // Swapping them, or adding another draw in the loop, scatters the paws differently for every
    // seed.
    const double x = rng.uniform(0, w);
    const double y = rng.uniform(0, h);
    const double s = rng.uniform(14, 26);
    cairo_save(cr);
    // Moving the origin to the paw first makes the rotation turn it about its own centre. The save
    // and restore around it keep one paw's transform from adding to the next.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.uniform(-0.6, 0.6));
    iconPaw(cr, 0, 0, s, rgb(0xffffff, 0.1));
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// A radius of half the height turns the short ends into half circles; a pill 38 high gets a radius
// of 19.
void drawPill(cairo_t* cr, const Rect& r, Rgba fill, Rgba outline) {
  roundedRect(cr, r.x, r.y, r.w, r.h, r.h / 2);
  fillOutlined(cr, fill, outline);
}

// ---------------------------------------------------------------------------------------------- icons

namespace {

// Strokes the current path twice, dark and wide then light and narrow: a thick outlined line.
void outlinedStroke(cairo_t* cr, double width, Rgba fill) {
  // The cap and join set here stay in force after the return, so callers keep this call between
  // their own cairo_save and cairo_restore. The dark stroke is wider by twice kOutline, which
  // leaves kOutline visible on either side of the light one.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  strokeOutlined(cr, fill, width, width + 2 * kOutline);
}

// Adds an ellipse to the current path without painting it or clearing what is there, so several
// can be collected for one fill. The new sub-path prevents a line from the previous point to the
// arc's start, and undoing the scale before returning keeps a later stroke evenly thick. Both
// radii must be non-zero, since cairo puts the context into an error state when scaled by zero.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

}  // namespace

void iconStar(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_new_path(cr);
  starPath(cr, cx, cy + s * 0.04, s * 0.5, s * 0.24);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The source has to be set just before the fill, because fillSourceOutlined is given no fill
  // colour of its own. The gradient's centre lies up and to the left, on the same side as the
  // small white highlight.
  setRadialGradient(cr, cx - s * 0.1, cy - s * 0.15, s * 0.6, rgb(0xfff7a8), palette::starOrange);
  fillSourceOutlined(cr, darker(palette::starOrange, 0.45), std::max(1.2, s * 0.06));
  ellipse(cr, cx - s * 0.1, cy - s * 0.12, s * 0.09, s * 0.05);
  setColor(cr, rgb(0xffffff, 0.75));
  cairo_fill(cr);
  cairo_restore(cr);
}

void iconPlay(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.28, cy - s * 0.36);
  cairo_line_to(cr, cx + s * 0.38, cy);
  cairo_line_to(cr, cx - s * 0.28, cy + s * 0.36);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The wide dark stroke has to come first, as the fill-coloured one covers its middle and leaves
  // kOutline showing all round. The final fill uses the path and the colour that are still set
  // after these two calls.
  strokeUnder(cr, s * 0.12 + 2 * kOutline);
  strokeUnder(cr, s * 0.12, fill);  // the fill's own stroke rounds the corners
  cairo_fill(cr);
  cairo_restore(cr);
}

void iconPause(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  // Each bar is 0.22 s wide around its offset, which leaves a gap of 0.12 s. At a size of 50 that
  // is two bars of 11 with 6 between them.
  for (double dx : {-0.17, 0.17}) {
    roundedRect(cr, cx + dx * s - s * 0.11, cy - s * 0.32, s * 0.22, s * 0.64, s * 0.06);
    fillOutlined(cr, fill);
  }
  cairo_restore(cr);
}

void iconGear(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_new_path(cr);
  const int teeth = 8;
  const double ro = s * 0.46, ri = s * 0.35;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = 2 * M_PI * i / (teeth * 4);
    // Four points make one tooth: two on the outer radius, then two on the inner one. With 32
    // points they are 11.25 degrees apart, and the half step added below puts the first tooth
    // between 5.6 and 16.9 degrees.
    const double r = (i % 4 == 0 || i % 4 == 1) ? ro : ri;
    const double x = cx + r * std::cos(a + M_PI / (teeth * 4));
    const double y = cy + r * std::sin(a + M_PI / (teeth * 4));
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hole runs against the direction of the rim. Under cairo's default winding rule the two
  // cancel out, so the middle stays empty; an ordinary cairo_arc here would fill it.
  cairo_arc_negative(cr, cx, cy, s * 0.14, 2 * M_PI, 0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutlined(cr, fill);
  cairo_restore(cr);
}

void iconInfo(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - s * 0.3, s * 0.1, 0, 2 * M_PI);
  fillOutlined(cr, fill);
  // Stem, serif and foot form one polygon. As separate rectangles they would each get an outline,
  // and dark lines would cross the letter.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.16, cy - s * 0.1);
  cairo_line_to(cr, cx + s * 0.08, cy - s * 0.1);
  cairo_line_to(cr, cx + s * 0.08, cy + s * 0.28);
  cairo_line_to(cr, cx + s * 0.16, cy + s * 0.28);
  cairo_line_to(cr, cx + s * 0.16, cy + s * 0.4);
  cairo_line_to(cr, cx - s * 0.16, cy + s * 0.4);
  cairo_line_to(cr, cx - s * 0.16, cy + s * 0.28);
  cairo_line_to(cr, cx - s * 0.07, cy + s * 0.28);
  cairo_line_to(cr, cx - s * 0.07, cy + s * 0.02);
  cairo_line_to(cr, cx - s * 0.16, cy + s * 0.02);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutlined(cr, fill);
  cairo_restore(cr);
}

void iconTrophy(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Handles.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    const double hx = cx + side * s * 0.27;
    // Each handle is the outer half of a circle: 90 to 270 degrees bulges to the left, -90 to 90
    // to the right. They are drawn before the cup so that it covers their inner ends.
    if (side < 0) {
      cairo_arc(cr, hx, cy - s * 0.18, s * 0.14, M_PI * 0.5, M_PI * 1.5);
    } else {
      cairo_arc(cr, hx, cy - s * 0.18, s * 0.14, -M_PI * 0.5, M_PI * 0.5);
    }
    outlinedStroke(cr, s * 0.07, fill);
  }
  // Cup.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.3, cy - s * 0.38);
  cairo_line_to(cr, cx + s * 0.3, cy - s * 0.38);
  cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.02, cx + s * 0.12, cy + s * 0.1, cx + s * 0.06, cy + s * 0.12);
  cairo_line_to(cr, cx + s * 0.06, cy + s * 0.26);
  cairo_line_to(cr, cx - s * 0.06, cy + s * 0.26);
  cairo_line_to(cr, cx - s * 0.06, cy + s * 0.12);
  cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.1, cx - s * 0.3, cy + s * 0.02, cx - s * 0.3, cy - s * 0.38);
  cairo_close_path(cr);
  fillGradientOutlined(cr, cy - s * 0.38, cy + s * 0.2, lighter(fill, 0.5), darker(fill, 0.15));
  // Base.
  roundedRect(cr, cx - s * 0.22, cy + s * 0.26, s * 0.44, s * 0.14, s * 0.03);
  fillOutlined(cr, darker(fill, 0.25));
  ellipse(cr, cx - s * 0.12, cy - s * 0.24, s * 0.05, s * 0.09);
  setColor(cr, rgb(0xffffff, 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
}

void iconReplay(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  const double r = s * 0.3;
  cairo_new_path(cr);
  // The arc goes clockwise on screen from -63 degrees, through the right and the bottom, to 225
  // degrees. That leaves a gap of 72 degrees near the top.
  cairo_arc(cr, cx, cy, r, -M_PI * 0.35, M_PI * 1.25);
  outlinedStroke(cr, s * 0.12, fill);
  // Arrow head at the arc's start, pointing along the turn.
  const double a = -M_PI * 0.35;
  const double hx = cx + r * std::cos(a);
  const double hy = cy + r * std::sin(a);
  cairo_new_path(cr);
  cairo_move_to(cr, hx + s * 0.2, hy - s * 0.02);
  cairo_line_to(cr, hx - s * 0.05, hy - s * 0.2);
  cairo_line_to(cr, hx - s * 0.05, hy + s * 0.16);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutlined(cr, fill);
  cairo_restore(cr);
}

void iconHome(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.02);
  cairo_line_to(cr, cx, cy - s * 0.4);
  cairo_line_to(cr, cx + s * 0.42, cy - s * 0.02);
  cairo_line_to(cr, cx + s * 0.3, cy - s * 0.02);
  cairo_line_to(cr, cx + s * 0.3, cy + s * 0.36);
  // The door is a notch in the house's outline, not a shape of its own, so whatever lies behind
  // the icon shows through it.
  cairo_line_to(cr, cx + s * 0.08, cy + s * 0.36);
  cairo_line_to(cr, cx + s * 0.08, cy + s * 0.12);
  cairo_line_to(cr, cx - s * 0.08, cy + s * 0.12);
  cairo_line_to(cr, cx - s * 0.08, cy + s * 0.36);
  cairo_line_to(cr, cx - s * 0.3, cy + s * 0.36);
  cairo_line_to(cr, cx - s * 0.3, cy - s * 0.02);
  cairo_close_path(cr);
  fillOutlined(cr, fill);
  cairo_restore(cr);
}

void iconCheck(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.3, cy + s * 0.02);
  cairo_line_to(cr, cx - s * 0.08, cy + s * 0.26);
  cairo_line_to(cr, cx + s * 0.32, cy - s * 0.26);
  outlinedStroke(cr, s * 0.16, fill);
  cairo_restore(cr);
}

void iconCross(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.26, cy - s * 0.26);
  cairo_line_to(cr, cx + s * 0.26, cy + s * 0.26);
  // Both bars belong to one path and are stroked together. Two separate calls would lay the second
  // bar's dark outline across the first one.
  cairo_move_to(cr, cx + s * 0.26, cy - s * 0.26);
  cairo_line_to(cr, cx - s * 0.26, cy + s * 0.26);
  outlinedStroke(cr, s * 0.15, fill);
  cairo_restore(cr);
}

void iconSpeaker(cairo_t* cr, double cx, double cy, double s, bool on, Rgba fill) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double x0 = cx - s * 0.38;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, cy - s * 0.12);
  cairo_line_to(cr, x0 + s * 0.16, cy - s * 0.12);
  cairo_line_to(cr, x0 + s * 0.38, cy - s * 0.32);
  cairo_line_to(cr, x0 + s * 0.38, cy + s * 0.32);
  cairo_line_to(cr, x0 + s * 0.16, cy + s * 0.12);
  cairo_line_to(cr, x0, cy + s * 0.12);
  cairo_close_path(cr);
  fillOutlined(cr, fill);
  if (on) {
    // Both waves share a centre just right of the cone and take their radii as fractions of s, so
    // they stay evenly curved at any size.
    for (double r : {0.18, 0.32}) {
      cairo_new_path(cr);
      cairo_arc(cr, cx + s * 0.02, cy, s * r, -M_PI * 0.3, M_PI * 0.3);
      outlinedStroke(cr, s * 0.07, fill);
    }
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * 0.1, cy - s * 0.15);
    cairo_line_to(cr, cx + s * 0.38, cy + s * 0.15);
    cairo_move_to(cr, cx + s * 0.38, cy - s * 0.15);
    cairo_line_to(cr, cx + s * 0.1, cy + s * 0.15);
    // The mute cross keeps its own red and ignores `fill`, which colours the speaker's body.
    outlinedStroke(cr, s * 0.08, rgb(0xff6b5a));
  }
  cairo_restore(cr);
}

void iconFacebook(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  roundedRect(cr, cx - s * 0.4, cy - s * 0.4, s * 0.8, s * 0.8, s * 0.16);
  fillGradientOutlined(cr, cy - s * 0.4, cy + s * 0.4, lighter(colors::facebook, 0.25), colors::facebook);
  TextStyle style;
  style.size = s * 0.78;
  style.font = Font::bodyBold;
  style.fill = palette::white;
  // The baseline lies 0.04 s above the tile's lower edge, and the letter stands a little right of
  // the centre.
  drawText(cr, "f", cx + s * 0.06, cy + s * 0.36, style);
  cairo_restore(cr);
}

void iconThumbUp(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Cuff.
  roundedRect(cr, cx - s * 0.4, cy - s * 0.04, s * 0.18, s * 0.42, s * 0.04);
  // The cuff keeps this colour whatever `fill` is; `fill` applies to the hand.
  fillOutlined(cr, lighter(colors::facebook, 0.3));
  // Hand with the raised thumb.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.18, cy - s * 0.02);
  cairo_line_to(cr, cx - s * 0.02, cy - s * 0.2);
  cairo_curve_to(cr, cx + 0.02 * s, cy - s * 0.3, cx - 0.02 * s, cy - s * 0.42, cx + s * 0.08, cy - s * 0.42);
  cairo_curve_to(cr, cx + s * 0.16, cy - s * 0.42, cx + s * 0.14, cy - s * 0.22, cx + s * 0.1, cy - s * 0.1);
  cairo_line_to(cr, cx + s * 0.32, cy - s * 0.1);
  cairo_curve_to(cr, cx + s * 0.44, cy - s * 0.1, cx + s * 0.42, cy + s * 0.04, cx + s * 0.34, cy + s * 0.06);
  cairo_curve_to(cr, cx + s * 0.42, cy + s * 0.1, cx + s * 0.4, cy + s * 0.2, cx + s * 0.3, cy + s * 0.22);
  cairo_curve_to(cr, cx + s * 0.36, cy + s * 0.28, cx + s * 0.32, cy + s * 0.38, cx + s * 0.22, cy + s * 0.38);
  cairo_line_to(cr, cx - s * 0.18, cy + s * 0.38);
  cairo_close_path(cr);
  fillOutlined(cr, fill);
  cairo_restore(cr);
}

void iconHeart(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.42);
  // The path climbs the left side from the lower tip to the notch and then returns down the right
  // side with mirrored control points. A change to one side needs the same change with the
  // opposite sign on the other.
  cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.28, cx - s * 0.48, cy + s * 0.08, cx - s * 0.48, cy - s * 0.14);
  cairo_curve_to(cr, cx - s * 0.48, cy - s * 0.34, cx - s * 0.32, cy - s * 0.44, cx - s * 0.22, cy - s * 0.44);
  cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.44, cx - s * 0.02, cy - s * 0.36, cx, cy - s * 0.24);
  cairo_curve_to(cr, cx + s * 0.02, cy - s * 0.36, cx + s * 0.1, cy - s * 0.44, cx + s * 0.22, cy - s * 0.44);
  cairo_curve_to(cr, cx + s * 0.32, cy - s * 0.44, cx + s * 0.48, cy - s * 0.34, cx + s * 0.48, cy - s * 0.14);
  cairo_curve_to(cr, cx + s * 0.48, cy + s * 0.08, cx + s * 0.12, cy + s * 0.28, cx, cy + s * 0.42);
  cairo_close_path(cr);
  setRadialGradient(cr, cx - s * 0.15, cy - s * 0.2, s * 0.7, lighter(fill, 0.45), darker(fill, 0.15));
  // The path must survive the fill, because the outline below strokes the same one.
  cairo_fill_preserve(cr);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, std::max(1.2, s * 0.07));
  cairo_stroke(cr);
  ellipse(cr, cx - s * 0.24, cy - s * 0.2, s * 0.08, s * 0.11);
  setColor(cr, rgb(0xffffff, 0.7));
  cairo_fill(cr);
  cairo_restore(cr);
}

void iconPadlock(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_new_path(cr);
  // The shackle's bow and its right leg are one line, and the left leg is a second piece that ends
  // where the bow begins; round caps hide that joint. The body is painted afterwards and covers
  // the legs' lower ends.
  cairo_arc(cr, cx, cy - s * 0.1, s * 0.22, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + s * 0.22, cy);
  cairo_move_to(cr, cx - s * 0.22, cy);
  cairo_line_to(cr, cx - s * 0.22, cy - s * 0.1);
  outlinedStroke(cr, s * 0.09, rgb(0xc9d1d8));
  roundedRect(cr, cx - s * 0.34, cy - s * 0.04, s * 0.68, s * 0.46, s * 0.08);
  fillGradientOutlined(cr, cy - s * 0.04, cy + s * 0.42, rgb(0xffe27a), rgb(0xd79a1c));
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + s * 0.13, s * 0.07, 0, 2 * M_PI);
  // The slot turns the same way as the circle, so the area where they overlap stays filled under
  // the winding rule. Reversing its points would cut a hole there.
  cairo_move_to(cr, cx - s * 0.03, cy + s * 0.15);
  cairo_line_to(cr, cx + s * 0.03, cy + s * 0.15);
  cairo_line_to(cr, cx + s * 0.04, cy + s * 0.3);
  cairo_line_to(cr, cx - s * 0.04, cy + s * 0.3);
  cairo_close_path(cr);
  setColor(cr, palette::outline);
  cairo_fill(cr);
  cairo_restore(cr);
}

void iconQuestion(cairo_t* cr, double cx, double cy, double s, bool pressed) {
  cairo_save(cr);
  // When pressed, the disc gets darker and both it and the mark move down by 0.04 s, about 1.4 at
  // a size of 34.
  const Rgba base = pressed ? darker(colors::blue, 0.3) : colors::blue;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + (pressed ? s * 0.04 : 0), s * 0.44, 0, 2 * M_PI);
  fillGradientOutlined(cr, cy - s * 0.44, cy + s * 0.44, lighter(base, pressed ? 0.0 : 0.35), darker(base, 0.1));
  TextStyle style;
  style.size = s * 0.7;
  style.font = Font::display;
  style.fill = palette::white;
  style.outlineWidth = std::max(1.0, s * 0.05);
  drawText(cr, "?", cx, cy + s * 0.25 + (pressed ? s * 0.04 : 0), style);
  cairo_restore(cr);
}

void iconPortal(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  ellipse(cr, cx, cy, s * 0.36, s * 0.46);
  setRadialGradient(cr, cx, cy, s * 0.46, rgb(0xffffff), rgb(0x7a3fd1));
  cairo_fill_preserve(cr);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, std::max(1.2, s * 0.06));
  cairo_stroke(cr);
  // A swirl drawn as a spiral.
  cairo_new_path(cr);
  for (int i = 0; i <= 60; ++i) {
    const double t = i / 60.0;
    // The spiral makes 2.1 turns while its radius grows evenly from 0 to 0.34 s. Across it is
    // narrowed to 0.8 of that, so it stays inside the oval: at a size of 86 it reaches 23 sideways
    // and at most 29 up or down, against the oval's 31 and 40.
    const double a = t * 4.2 * M_PI;
    const double r = t * s * 0.34;
    const double x = cx + r * std::cos(a) * 0.8;
    const double y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_set_line_width(cr, std::max(1.0, s * 0.06));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, rgb(0x35e0ff, 0.9));
  cairo_stroke(cr);
  // Offsets and size of three sparkles, as fractions of s. The first entry spells out std::tuple
  // because the bare braces after it take their type from it.
  for (const auto& [dx, dy, r] : {std::tuple{0.38, -0.38, 0.09}, {-0.42, 0.2, 0.07}, {0.3, 0.42, 0.06}}) {
    cairo_new_path(cr);
    starPath(cr, cx + dx * s, cy + dy * s, r * s * 1.3, r * s * 0.45);
    setColor(cr, rgb(0xfff7a8));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void iconPaw(cairo_t* cr, double cx, double cy, double s, Rgba fill) {
  cairo_save(cr);
  // ellipse adds to whatever path exists, so it has to be cleared first. The pad and four toes are
  // then filled in one go, which lays a translucent colour, such as the backdrop's, down in one
  // even layer.
  cairo_new_path(cr);
  ellipse(cr, cx, cy + s * 0.16, s * 0.24, s * 0.2);
  ellipse(cr, cx - s * 0.3, cy - s * 0.06, s * 0.1, s * 0.13);
  ellipse(cr, cx - s * 0.11, cy - s * 0.26, s * 0.1, s * 0.13);
  ellipse(cr, cx + s * 0.11, cy - s * 0.26, s * 0.1, s * 0.13);
  ellipse(cr, cx + s * 0.3, cy - s * 0.06, s * 0.1, s * 0.13);
  setColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void iconArrow(cairo_t* cr, double cx, double cy, double s, bool right, Rgba fill) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The shape is defined once, pointing right, around the origin. The mirroring therefore has to
  // come after the move to the centre, or the arrow would land on the other side of the picture.
  if (!right) cairo_scale(cr, -1, 1);
  cairo_new_path(cr);
  cairo_move_to(cr, -s * 0.36, -s * 0.12);
  cairo_line_to(cr, s * 0.02, -s * 0.12);
  cairo_line_to(cr, s * 0.02, -s * 0.32);
  cairo_line_to(cr, s * 0.4, 0);
  cairo_line_to(cr, s * 0.02, s * 0.32);
  cairo_line_to(cr, s * 0.02, s * 0.12);
  cairo_line_to(cr, -s * 0.36, s * 0.12);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutlined(cr, fill);
  cairo_restore(cr);
}

void iconFinger(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  // Ripples where the finger touches.
  for (double r : {0.14, 0.24}) {
    // The point being touched is 0.38 s below cy, not at the icon's centre. To point at a target,
    // a caller passes the target's y less 0.38 s, which is 19 higher at a size of 50. The ripples
    // come first so that the fingertip lies over them.
    ellipse(cr, cx, cy + s * 0.38, s * r * 1.4, s * r * 0.5);
    setColor(cr, rgb(0xffffff, 0.8));
    cairo_set_line_width(cr, std::max(1.0, s * 0.035));
    cairo_stroke(cr);
  }
  const Rgba skin = rgb(0xffd7b0);
  // Fist.
  roundedRect(cr, cx - s * 0.2, cy - s * 0.1, s * 0.42, s * 0.34, s * 0.12);
  fillOutlined(cr, skin);
  // The pointing finger, downwards.
  roundedRect(cr, cx - s * 0.08, cy - s * 0.02, s * 0.15, s * 0.42, s * 0.075);
  fillOutlined(cr, skin);
  // Cuff.
  roundedRect(cr, cx - s * 0.2, cy - s * 0.32, s * 0.42, s * 0.2, s * 0.04);
  fillOutlined(cr, colors::blue);
  cairo_restore(cr);
}

void iconShop(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_new_path(cr);
  // The handle's half circle has its centre on the bag's top edge. The bag is painted next and
  // hides the lower halves of the round line ends.
  cairo_arc(cr, cx, cy - s * 0.18, s * 0.16, M_PI, 2 * M_PI);
  outlinedStroke(cr, s * 0.06, rgb(0xfff4dc));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.34, cy - s * 0.18);
  cairo_line_to(cr, cx + s * 0.34, cy - s * 0.18);
  cairo_line_to(cr, cx + s * 0.4, cy + s * 0.4);
  cairo_line_to(cr, cx - s * 0.4, cy + s * 0.4);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillGradientOutlined(cr, cy - s * 0.18, cy + s * 0.4, rgb(0xff8a5c), rgb(0xd9482a));
  iconPaw(cr, cx, cy + s * 0.12, s * 0.42, rgb(0xfff4dc));
  cairo_restore(cr);
}

void drawFlag(cairo_t* cr, const Rect& r, Flag flag) {
  cairo_save(cr);
  roundedRect(cr, r.x, r.y, r.w, r.h, std::min(r.w, r.h) * 0.14);
  cairo_clip_preserve(cr);
  // cairo_clip_preserve keeps the rounded rectangle as the current path; without clearing it, the
  // first band's fill would include it and colour the whole flag.
  cairo_new_path(cr);
  switch (flag) {
    case Flag::germany: {
      const Rgba bands[] = {rgb(0x1a1a1a), rgb(0xdd0000), rgb(0xffce00)};
      for (int i = 0; i < 3; ++i) {
        // Each band reaches 0.5 into the next, which is painted over it, so no thin seam shows
        // where edges fall between pixels. The clip cuts off what the last one has too much. The
        // stripes below use 0.3 in the same way.
        cairo_rectangle(cr, r.x, r.y + r.h * i / 3.0, r.w, r.h / 3.0 + 0.5);
        setColor(cr, bands[i]);
        cairo_fill(cr);
      }
      break;
    }
    case Flag::usa: {
      for (int i = 0; i < 13; ++i) {
        cairo_rectangle(cr, r.x, r.y + r.h * i / 13.0, r.w, r.h / 13.0 + 0.3);
        // Thirteen stripes starting with red on the even numbers make the last one red as well.
        // The blue field's height of 7/13 ends it exactly on a stripe's edge.
        setColor(cr, i % 2 == 0 ? rgb(0xb22234) : palette::white);
        cairo_fill(cr);
      }
      const double cw = r.w * 0.42, ch = r.h * 7 / 13.0;
      cairo_rectangle(cr, r.x, r.y, cw, ch);
      setColor(cr, rgb(0x3c3b6e));
      cairo_fill(cr);
      setColor(cr, palette::white);
      for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
          // The stars are a simplified grid of five rows by six, with odd rows moved a quarter of
          // a column to the right. The divisors 6.2 and 5.2 exceed the counts, which keeps the
          // last column and row inside the field.
          const double x = r.x + cw * (col + 0.5 + (row % 2) * 0.25) / 6.2;
          const double y = r.y + ch * (row + 0.6) / 5.2;
          cairo_new_path(cr);
          starPath(cr, x, y, ch * 0.075, ch * 0.03);
          cairo_fill(cr);
        }
      }
      break;
    }
    case Flag::britain: {
      cairo_rectangle(cr, r.x, r.y, r.w, r.h);
      setColor(cr, rgb(0x012169));
      cairo_fill(cr);
      // Widths are given in thirtieths of the height: the diagonals are 6 white with 2 red on top,
      // the upright cross 10 white with 6 red. The diagonals come first because the cross has to
      // cover them in the middle.
      const double u = r.h / 30.0;
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_move_to(cr, r.x, r.y);
      cairo_line_to(cr, r.x + r.w, r.y + r.h);
      cairo_move_to(cr, r.x + r.w, r.y);
      cairo_line_to(cr, r.x, r.y + r.h);
      strokeOutlined(cr, rgb(0xc8102e), 2 * u, 6 * u, palette::white);
      cairo_rectangle(cr, r.x + r.w / 2 - 5 * u, r.y, 10 * u, r.h);
      cairo_rectangle(cr, r.x, r.y + r.h / 2 - 5 * u, r.w, 10 * u);
      setColor(cr, palette::white);
      cairo_fill(cr);
      cairo_rectangle(cr, r.x + r.w / 2 - 3 * u, r.y, 6 * u, r.h);
      cairo_rectangle(cr, r.x, r.y + r.h / 2 - 3 * u, r.w, 6 * u);
      setColor(cr, rgb(0xc8102e));
      cairo_fill(cr);
      break;
    }
  }
  // A soft fold shading across the cloth.
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_pattern_t* p = cairo_pattern_create_linear(r.x, r.y, r.x + r.w, r.y + r.h);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.2);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // cairo_set_source holds its own reference, so this gives up the one from creating the pattern;
  // leaving it out would leak a pattern per flag.
  cairo_pattern_destroy(p);
  // The clip has to go before the outline is drawn. The stroke is centred on the flag's edge, and
  // the clip would cut away its outer half.
  cairo_restore(cr);
  roundedRect(cr, r.x, r.y, r.w, r.h, std::min(r.w, r.h) * 0.14);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);
}

}  // namespace assetgen::ui
