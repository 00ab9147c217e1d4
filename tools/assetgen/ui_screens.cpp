// The screens: loading overlay, main menu, information page, dog and theme selection, and the run's HUD.
#include <cmath>
#include <string>

#include "canvas.hpp"
#include "colour.hpp"
#include "dog_art.hpp"
#include "drawing.hpp"
#include "text.hpp"
#include "ui_parts.hpp"
#include "ui_style.hpp"

namespace assetgen::ui {

namespace {

// Full-screen pictures cover the safe zone.
constexpr PictureSize kSafeZone{570, 380};
// The content area inside the safe zone picture.
constexpr double kContentX = 45, kContentY = 30;
const Rect kWindow{22, 88, 526, 204};

// The round buttons' icons fill 60 % of the face.
constexpr double kIconScale = 0.6;

void headline(Tasks& tasks, Context& ctx, const std::string& path, Words text, Rgba color,
              const std::string& group) {
  tasks.push_back([&ctx, path, text, color, group] {
    // 228 wide at most: the star counter starts 230 units right of the headline's left edge.
    wordedPicture(
        ctx, path, {228, 58},
        [&](cairo_t* cr, Lang lang) {
          drawRibbon(cr, {0, 3, 228, 54}, text(lang), color);
        },
        group);
  });
}

// ---------------------------------------------------------------------------------------------- loading

void addLoading(Context& ctx, Tasks& tasks) {
  tasks.push_back([&ctx] {
    wordedPicture(
        ctx, "graphics/preloader_bg.png", kSafeZone,
        [](cairo_t* cr, Lang lang) {
          drawBackdrop(cr, 570, 380, rgb(0x4fb3f0), rgb(0x1d5f9e), 7);
          // A running dog on a strip of grass, and the word.
          cairo_new_path(cr);
          cairo_arc(cr, 285, 168, 78, 0, 2 * M_PI);
          setRadialGradient(cr, 285, 168, 78, rgb(0xffffff, 0.35), rgb(0xffffff, 0));
          cairo_fill(cr);
          roundedRect(cr, 195, 210, 180, 14, 7);
          fillOutlined(cr, palette::grass);
          cairo_save(cr);
          cairo_translate(cr, 285 - 75 * 1.2, 215 - 94 * 1.2);
          cairo_scale(cr, 1.2, 1.2);
          drawDog(cr, Breed::jackRussell, DogPose{DogAction::run, 0.35, 94, 75});
          cairo_restore(cr);
          TextStyle t;
          t.size = 40;
          t.outlineWidth = 2.5;
          t.shadow = true;
          drawTextInBox(cr, Words{"Loading...", "Lädt..."}(lang), 135, 240, 300, 56, t, false);
          for (int i = 0; i < 3; ++i) {
            iconPaw(cr, 255 + i * 30, 312, 18, rgb(0xffffff, 0.45 + i * 0.2));
          }
        },
        "screens");
  });
}

// ---------------------------------------------------------------------------------------------- menu

void addMenu(Context& ctx, Tasks& tasks) {
  const std::string group = "screens";
  const std::string dir = "graphics/menuScreen/";
  labelButton(
      tasks, ctx, dir + "hp_playBtn.png", dir + "hp_playBtnSel.png", {170, 76}, {"Play", "Spielen"}, colors::green,
      [](cairo_t* cr, double x, double y, double s) { iconPlay(cr, x, y, s); }, group);
  iconButton(
      tasks, ctx, dir + "infoBtn.png", dir + "infoBtn_Sel.png", 58, colors::blue,
      [](cairo_t* cr, double x, double y, double s) { iconInfo(cr, x, y, s); }, group, kIconScale);
  iconButton(
      tasks, ctx, dir + "tools_btn.png", dir + "tools_btnSel.png", 58, colors::orange,
      [](cairo_t* cr, double x, double y, double s) { iconGear(cr, x, y, s); }, group, kIconScale);
  iconButton(
      tasks, ctx, dir + "openfeint_btn.png", dir + "openfeint_btnSel.png", 58, colors::purple,
      [](cairo_t* cr, double x, double y, double s) { iconTrophy(cr, x, y, s); }, group, kIconScale);
  tasks.push_back([&ctx, group, dir] {
    buttonPictures(
        ctx, dir + "fb_postScore_btn.png", dir + "fb_postScore_btnSel.png", {170, 48}, true,
        [](cairo_t* cr, Lang lang, bool down) {
          Rect f = drawButton(cr, 170, 48, colors::facebook, down);
          iconFacebook(cr, f.x + 24, f.cy(), 28);
          f.x += 40;
          f.w -= 44;
          drawLabel(cr, Words{"Post score", "Punkte teilen"}(lang), f, f.h * 0.55);
        },
        group);
  });
  // The star counter: the game writes the balance a little left of the middle, white on the purple face and
  // dark on the light pressed one.
  tasks.push_back([&ctx, group, dir] {
    buttonPictures(
        ctx, dir + "stars_btn.png", dir + "stars_btnSel.png", {160, 56}, false,
        [](cairo_t* cr, Lang, bool down) {
          const Rect f = drawButton(cr, 160, 56, down ? rgb(0xd9c6f5) : colors::purple, down);
          iconStar(cr, f.x + f.w - 24, f.cy(), 38);
          // The shop's "+" on the star.
          cairo_new_path(cr);
          cairo_arc(cr, f.x + f.w - 10, f.y + 10, 8, 0, 2 * M_PI);
          fillOutlined(cr, colors::green);
          cairo_move_to(cr, f.x + f.w - 14, f.y + 10);
          cairo_line_to(cr, f.x + f.w - 6, f.y + 10);
          cairo_move_to(cr, f.x + f.w - 10, f.y + 6);
          cairo_line_to(cr, f.x + f.w - 10, f.y + 14);
          cairo_set_line_width(cr, 2.2);
          setColor(cr, palette::white);
          cairo_stroke(cr);
        },
        group);
  });
}

// ---------------------------------------------------------------------------------------------- information

void addInfo(Context& ctx, Tasks& tasks) {
  const std::string group = "screens";
  const std::string dir = "graphics/infoScreen/";
  tasks.push_back([&ctx, group, dir] {
    plainPicture(
        ctx, dir + "bg.jpg", kSafeZone,
        [](cairo_t* cr) { drawBackdrop(cr, 570, 380, rgb(0x6fd3c0), rgb(0x1f7f8c), 11); }, group);
  });
  tasks.push_back([&ctx, group, dir] {
    wordedPicture(
        ctx, dir + "texts.png", kSafeZone,
        [](cairo_t* cr, Lang lang) {
          // The panel's top stays below the headline ribbon (10 + 58 units from the top of the visible
          // screen, whose top is the content's at most) and its foot above the corner buttons.
          const Rect panel{kContentX + 30, kContentY + 72, 420, 184};
          drawPanel(cr, panel);
          TextStyle title;
          title.size = 28;
          title.fill = colors::orange;
          title.outlineWidth = 2;
          title.shadow = true;
          drawTextInBox(cr, "Dog Run", panel.x + 20, panel.y + 14, panel.w - 40, 36, title, false);
          TextStyle body;
          body.size = 14;
          body.font = Font::bodyBold;
          body.fill = palette::textDark;
          body.lineSpacing = 1.3;
          drawTextInBox(
              cr,
              Words{"Run with your dog as far as you can! Touch to jump and hold to jump higher, swipe to "
                    "teleport past danger. Collect stars to unlock new dogs and worlds in the pet shop.\n"
                    "Pictures, sounds and music are made by the game itself. "
                    "Fonts: Leckerli One and DejaVu Sans.",
                    "Lauf mit deinem Hund so weit du kannst! Tippe zum Springen und halte für höhere Sprünge, "
                    "wische, um dich an Gefahren vorbei zu teleportieren. Sammle Sterne für neue Hunde und "
                    "Welten im Tierladen.\nBilder, Geräusche und Musik macht das Spiel selbst. "
                    "Schriften: Leckerli One und DejaVu Sans."}(lang),
              panel.x + 22, panel.y + 52, panel.w - 44, panel.h - 66, body, true);
        },
        group);
  });
  headline(tasks, ctx, dir + "bg_headline.png", {"About", "Über das Spiel"}, colors::orange, group);
  labelButton(
      tasks, ctx, dir + "closeBtn.png", dir + "closeBtn_Sel.png", {140, 50}, {"Close", "Schließen"}, colors::red,
      [](cairo_t* cr, double x, double y, double s) { iconCross(cr, x, y, s); }, group);
  // The notice button uses the same picture for both states: a quiet link rather than a big button.
  tasks.push_back([&ctx, group, dir] {
    wordedPicture(
        ctx, dir + "copyright.png", {170, 30},
        [](cairo_t* cr, Lang lang) {
          drawPill(cr, {1.5, 1.5, 167, 27}, rgb(0x000000, 0.35), rgb(0xffffff, 0.6));
          TextStyle t;
          t.size = 13;
          t.font = Font::bodyBold;
          t.fill = palette::white;
          drawTextInBox(cr, Words{"© Velmora · Legal notice", "© Velmora · Impressum"}(lang), 8, 3, 154, 24, t,
                        false);
        },
        group);
  });
}

// ---------------------------------------------------------------------------------------------- selections

// The lock over a locked card: a padlock on a dark halo and a price tag whose middle is where the game writes
// the price ((178, priceY) from the top left); the game keeps the tag's box (star included) in step. `lock` is
// the padlock's size, its middle `lockRise` above the price.
struct LockLayout {
  double width;
  double priceY;
  double lock;
  double lockRise;
};

void drawLockOverlay(cairo_t* cr, const LockLayout& l, Lang lang, bool pressed) {
  const double cx = l.width / 2;
  const double priceY = l.priceY;
  const double lockY = priceY - l.lockRise;
  cairo_new_path(cr);
  cairo_arc(cr, cx, lockY, l.lock * 0.69, 0, 2 * M_PI);
  setRadialGradient(cr, cx, lockY, l.lock * 0.69, rgb(0x000000, 0.5), rgb(0x000000, 0));
  cairo_fill(cr);
  iconPadlock(cr, cx, lockY, l.lock);
  TextStyle caption;
  caption.size = 20;
  caption.fill = palette::white;
  caption.outlineWidth = 2;
  caption.shadow = true;
  drawTextInBox(cr, Words{"Unlock for", "Freischalten für"}(lang), cx - 110, priceY - 52, 220, 26, caption, false);
  const Rect tag{108, priceY - 24 + (pressed ? 3 : 0), 140, 48};
  dropShadow(
      cr, [&] { roundedRect(cr, tag.x, tag.y, tag.w, tag.h, 14); }, 0, pressed ? 1 : 3, 3);
  roundedRect(cr, tag.x, tag.y, tag.w, tag.h, 14);
  const Rgba paper = pressed ? rgb(0xf2d27a) : rgb(0xfff4dc);
  fillGradientOutlined(cr, tag.y, tag.y + tag.h, lighter(paper, 0.3), paper);
  if (!pressed) gloss(cr, tag.x, tag.y, tag.w, tag.h, 14, 0.5);
  iconStar(cr, 98, priceY + (pressed ? 3 : 0), 50);
}

// The dog card's overlay is taller than the card (230) and centred on it, so that the tag stands 35 units
// below the card's middle, clear above the name ribbon at the card's foot; the padlock is smaller to fit above.
constexpr PictureSize kDogOverlay{260, 350};
constexpr LockLayout kDogLock{260, 210, 80, 92};
constexpr LockLayout kThemeLock{300, 225, 90, 105};

void addSelections(Context& ctx, Tasks& tasks) {
  const std::string group = "screens";
  const std::string dog = "graphics/dogSelection/";
  const std::string theme = "graphics/themeSelection/";
  tasks.push_back([&ctx, group, dog] {
    plainPicture(
        ctx, dog + "bg.png", kSafeZone,
        [](cairo_t* cr) {
          drawBackdrop(cr, 570, 380, rgb(0xffc46b), rgb(0xe8743a), 21);
          // A lit floor under the cards.
          cairo_save(cr);
          cairo_translate(cr, 285, 272);
          cairo_scale(cr, 250, 40);
          cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
          cairo_restore(cr);
          setRadialGradient(cr, 285, 272, 250, rgb(0xffffff, 0.35), rgb(0xffffff, 0));
          cairo_fill(cr);
        },
        group);
  });
  // The theme selection's background lies over its carousel: a frame with an open window around the
  // centred card (the content area's centre is (285, 190) in the picture), between headline and buttons.
  tasks.push_back([&ctx, group, theme] {
    plainPicture(
        ctx, theme + "bg.png", kSafeZone,
        [](cairo_t* cr) {
          cairo_rectangle(cr, 0, 0, 570, 380);
          roundedRect(cr, kWindow.x, kWindow.y, kWindow.w, kWindow.h, 22);
          cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
          setVerticalGradient(cr, 0, 380, rgb(0x5a78c8), rgb(0x2c3f7a));
          cairo_fill_preserve(cr);
          cairo_save(cr);
          cairo_clip(cr);
          Rng rng(31);
          for (int i = 0; i < 24; ++i) {
            cairo_save(cr);
            cairo_translate(cr, rng.uniform(0, 570), rng.uniform(0, 380));
            cairo_rotate(cr, rng.uniform(-0.6, 0.6));
            iconPaw(cr, 0, 0, rng.uniform(14, 24), rgb(0xffffff, 0.1));
            cairo_restore(cr);
          }
          cairo_restore(cr);
          cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
          cairo_new_path(cr);
          // The window's frame.
          roundedRect(cr, kWindow.x, kWindow.y, kWindow.w, kWindow.h, 22);
          strokeOutlined(cr, rgb(0xffd76b), 4, 7);
        },
        group);
  });
  headline(tasks, ctx, dog + "headline.png", {"Choose your dog", "Wähle deinen Hund"}, colors::orange, group);
  headline(tasks, ctx, theme + "headline.png", {"Choose a world", "Wähle eine Welt"}, colors::blue, group);
  const IconFn home = [](cairo_t* cr, double x, double y, double s) { iconHome(cr, x, y, s); };
  const IconFn back = [](cairo_t* cr, double x, double y, double s) { iconArrow(cr, x, y, s, false); };
  const IconFn next = [](cairo_t* cr, double x, double y, double s) { iconArrow(cr, x, y, s, true); };
  const IconFn play = [](cairo_t* cr, double x, double y, double s) { iconPlay(cr, x, y, s); };
  const IconFn shop = [](cairo_t* cr, double x, double y, double s) { iconShop(cr, x, y, s); };
  // The ways back are centred at x 103 and the ways forward at 387 on both screens; the pet-shop button is
  // 42 units wider than the forward button it replaces.
  labelButton(tasks, ctx, dog + "mainmenuBtn.png", dog + "mainmenuBtnSel.png", {160, 52}, {"Menu", "Menü"},
              colors::blue, home, group);
  labelButton(tasks, ctx, dog + "nextBtn.png", dog + "nextBtnSel.png", {120, 52}, {"Next", "Weiter"},
              colors::green, next, group, true);
  labelButton(tasks, ctx, dog + "petshopBtn.png", dog + "petshopBtnSel.png", {162, 52}, {"Pet shop", "Tierladen"},
              colors::orange, shop, group);
  labelButton(tasks, ctx, theme + "backBtn.png", theme + "backBtnSel.png", {120, 52}, {"Back", "Zurück"},
              colors::blue, back, group);
  labelButton(tasks, ctx, theme + "playBtn.png", theme + "playBtnSel.png", {120, 52}, {"Play", "Los!"},
              colors::green, play, group, true);
  tasks.push_back([&ctx, group, dog] {
    wordedPicture(
        ctx, dog + "unlockBtn.png", kDogOverlay,
        [](cairo_t* cr, Lang lang) { drawLockOverlay(cr, kDogLock, lang, false); }, group);
  });
  tasks.push_back([&ctx, group, theme] {
    wordedPicture(
        ctx, theme + "unlockBtn.png", {300, 300},
        [](cairo_t* cr, Lang lang) { drawLockOverlay(cr, kThemeLock, lang, false); }, group);
  });
  tasks.push_back([&ctx, group, theme] {
    wordedPicture(
        ctx, theme + "unlockBtnSel.png", {300, 300},
        [](cairo_t* cr, Lang lang) { drawLockOverlay(cr, kThemeLock, lang, true); }, group);
  });
}

// ---------------------------------------------------------------------------------------------- run HUD

void addRunHud(Context& ctx, Tasks& tasks) {
  const std::string group = "screens";
  const std::string dir = "graphics/gameScreen/";
  iconButton(
      tasks, ctx, dir + "pause_btn.png", dir + "pause_btnSel.png", 52, colors::blue,
      [](cairo_t* cr, double x, double y, double s) { iconPause(cr, x, y, s); }, group, kIconScale);
  tasks.push_back([&ctx, group, dir] {
    wordedPicture(
        ctx, dir + "TouchToJump.png", {320, 84},
        [](cairo_t* cr, Lang lang) {
          drawPill(cr, {2, 12, 316, 60}, rgb(0x000000, 0.35), rgb(0xffffff, 0.7));
          iconFinger(cr, 42, 40, 62);
          TextStyle t;
          t.size = 34;
          t.outlineWidth = 2.4;
          t.shadow = true;
          drawTextInBox(cr, Words{"Touch to jump!", "Tippen zum Springen!"}(lang), 78, 14, 232, 56, t, false);
        },
        group);
  });
  // The score's badge: the game writes the metres, tilted by 7 degrees, 9 units above its middle.
  tasks.push_back([&ctx, group, dir] {
    plainPicture(
        ctx, dir + "ingameScore.png", {112, 66},
        [](cairo_t* cr) {
          cairo_save(cr);
          cairo_translate(cr, 56, 33);
          cairo_rotate(cr, -7 * M_PI / 180);
          const std::function<void()> shape = [&] { roundedRect(cr, -50, -26, 100, 50, 14); };
          dropShadow(cr, shape, 0, 3, 3);
          shape();
          fillGradientOutlined(cr, -26, 24, rgb(0xffffff), rgb(0xdfeaf7));
          roundedRect(cr, -45, -21, 90, 40, 10);
          cairo_set_line_width(cr, 1.2);
          setColor(cr, withAlpha(rgb(0x7ca6d6), 0.7));
          cairo_stroke(cr);
          TextStyle unit;
          unit.size = 12;
          unit.font = Font::bodyBold;
          unit.fill = rgb(0x7ca6d6);
          drawText(cr, "m", 38, 19, unit);
          cairo_restore(cr);
        },
        group);
  });
  tasks.push_back([&ctx, group, dir] {
    plainPicture(
        ctx, dir + "life.png", {25, 22}, [](cairo_t* cr) { iconHeart(cr, 12.5, 11, 22); }, group);
  });
  tasks.push_back([&ctx, group, dir] {
    plainPicture(
        ctx, dir + "teleportIco-B.png", {36, 36}, [](cairo_t* cr) { iconPortal(cr, 18, 18, 32); }, group);
  });
}

}  // namespace

void addScreenTasks(Context& ctx, Tasks& tasks) {
  addLoading(ctx, tasks);
  addMenu(ctx, tasks);
  addInfo(ctx, tasks);
  addSelections(ctx, tasks);
  addRunHud(ctx, tasks);
}

}  // namespace assetgen::ui
