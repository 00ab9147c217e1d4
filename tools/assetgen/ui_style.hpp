#pragma once
// The look of the game's screens, dialogs and buttons, built on the shared palette and style helpers: chunky
// outlined shapes, a glossy top half, a darker "base" under every button that the pressed picture sinks into,
// cream paper panels in a wooden frame, and orange ribbons for headlines.
#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>

#include "canvas.hpp"
#include "colour.hpp"
#include "generators.hpp"
#include "text.hpp"

namespace assetgen::ui {

enum class Lang { en, de };

// A text in both languages.
struct Words {
  const char* en;
  const char* de;
  const char* operator()(Lang lang) const { return lang == Lang::de ? de : en; }
};

using LangDrawFn = std::function<void(cairo_t* cr, Lang lang)>;
using ButtonDrawFn = std::function<void(cairo_t* cr, Lang lang, bool pressed)>;

// Writes a picture without words: English folder only (the German folder falls back to it), plus a row in
// the English table.
void plainPicture(Context& ctx, const std::string& path, PictureSize size, const DrawFn& draw,
                  const std::string& group);
// Writes a picture with words: once per language, each with its own table row.
void wordedPicture(Context& ctx, const std::string& path, PictureSize size, const LangDrawFn& draw,
                   const std::string& group);
// Writes a button's normal and pressed pictures (same size, so swapping them does not move anything).
// `worded` buttons get a German twin of both.
void buttonPictures(Context& ctx, const std::string& path, const std::string& pressedPath, PictureSize size,
                    bool worded, const ButtonDrawFn& draw, const std::string& group);
// "a/b/name.png" -> "a/b/nameSel.png", the pressed picture's name.
std::string pressedPath(const std::string& path);

// ---------------------------------------------------------------------------------------------- buttons

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};

namespace colors {
inline const Rgba green = palette::buttonGreen;
inline const Rgba blue = palette::buttonBlue;
inline const Rgba red = palette::buttonRed;
inline const Rgba orange = palette::buttonOrange;
inline const Rgba yellow = palette::starYellow;
inline const Rgba facebook = rgb(0x3b5998);
inline const Rgba purple = rgb(0x8e5bd6);
inline const Rgba wood = rgb(0x9c6433);
inline const Rgba grey = rgb(0x8d9aa5);
inline const Rgba ink = palette::textDark;
inline const Rgba priceInk = rgb(0x2f3d3a);  // the game writes prices over tags in (47, 61, 58)
}  // namespace colors

// A button body filling the w x h canvas: a rounded top face over a darker base. Pressed, the face sinks
// onto the base, darkens and loses most of its gloss. Returns the face's rectangle for the label or icon.
Rect drawButton(cairo_t* cr, double w, double h, Rgba color, bool pressed, double radius = -1);
// A round button of diameter d at the canvas' top left.
Rect drawRoundButton(cairo_t* cr, double d, Rgba color, bool pressed);
using IconFn = std::function<void(cairo_t* cr, double cx, double cy, double s)>;
// A pill button with an optional icon at its left (or right) end and a label in the rest of the face.
void drawIconLabelButton(cairo_t* cr, double w, double h, Rgba color, bool pressed, std::string_view label,
                         const IconFn& icon, bool iconRight = false);
// A label centred in `face`, white with a dark outline, shrunk to fit.
void drawLabel(cairo_t* cr, std::string_view text, const Rect& face, double size, Rgba fill = palette::white);
// Text helper: `size` display-font text centred at (cx, baseline y), outlined.
void drawOutlinedText(cairo_t* cr, std::string_view text, double cx, double baseline, double size, Rgba fill,
                      double outline = 2.0, Align align = Align::center, Font font = Font::display);

// ---------------------------------------------------------------------------------------------- panels

// A cream paper panel in a wooden frame with a drop shadow, filling the rectangle.
void drawPanel(cairo_t* cr, const Rect& r, Rgba paper = palette::panel);
// A headline ribbon with folded tails, its words centred and shrunk to fit.
void drawRibbon(cairo_t* cr, const Rect& r, std::string_view text, Rgba color = colors::orange);
// A full-screen backdrop for the safe zone (570 x 380): a soft gradient with scattered paw prints.
void drawBackdrop(cairo_t* cr, double w, double h, Rgba top, Rgba bottom, std::uint64_t seed);
// A translucent dark pill for counters over busy backgrounds.
void drawPill(cairo_t* cr, const Rect& r, Rgba fill, Rgba outline = palette::outline);

// ---------------------------------------------------------------------------------------------- icons
// Each icon is drawn centred at (cx, cy) within a square of side s.

void iconStar(cairo_t* cr, double cx, double cy, double s);
void iconPlay(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::white);
void iconPause(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::white);
void iconGear(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::white);
void iconInfo(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::white);
void iconTrophy(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::starYellow);
void iconReplay(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::white);
void iconHome(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::white);
void iconCheck(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::white);
void iconCross(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::white);
void iconSpeaker(cairo_t* cr, double cx, double cy, double s, bool on, Rgba fill = palette::white);
void iconFacebook(cairo_t* cr, double cx, double cy, double s);
void iconThumbUp(cairo_t* cr, double cx, double cy, double s, Rgba fill = palette::white);
void iconHeart(cairo_t* cr, double cx, double cy, double s, Rgba fill = rgb(0xe8384f));
void iconPadlock(cairo_t* cr, double cx, double cy, double s);
void iconQuestion(cairo_t* cr, double cx, double cy, double s, bool pressed);
void iconPortal(cairo_t* cr, double cx, double cy, double s);
void iconPaw(cairo_t* cr, double cx, double cy, double s, Rgba fill);
void iconArrow(cairo_t* cr, double cx, double cy, double s, bool right, Rgba fill = palette::white);
void iconFinger(cairo_t* cr, double cx, double cy, double s);
void iconShop(cairo_t* cr, double cx, double cy, double s);

enum class Flag { britain, usa, germany };
// A flag filling the rectangle, clipped to rounded corners.
void drawFlag(cairo_t* cr, const Rect& r, Flag flag);

}  // namespace assetgen::ui
