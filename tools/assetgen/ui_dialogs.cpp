// The dialogs: the common dialog (unlock, resurrection, not enough stars), the pause dialog, the game-over
// dialog, the tools dialog, the help panel, and the achievement banner's bar.
#include <cmath>
#include <string>

#include "canvas.hpp"
#include "colour.hpp"
#include "drawing.hpp"
#include "text.hpp"
#include "ui_parts.hpp"
#include "ui_style.hpp"

namespace assetgen::ui {

namespace {

// The round buttons' icons fill 62 % of the face.
constexpr double kIconScale = 0.62;

// ---------------------------------------------------------------------------------------------- common

constexpr PictureSize kDialogSize{313, 192, 627, 385};
// Shared by the four buttons of the common dialog. labelButton lays out the face and label with
// the first two numbers, 163 x 55 units.
constexpr PictureSize kDialogButton{163, 55, 326, 110};

// The dialogs' running text: dark bold sans.
TextStyle bodyStyle() {
  TextStyle b;
  b.size = 17;
  b.font = Font::bodyBold;
  b.fill = palette::textDark;
  b.lineSpacing = 1.22;
  return b;
}

// Both boxes are centred in the 313-unit panel: the title leaves 24 units on each side (24 + 265 =
// 289), the body 26 (26 + 261 = 287). The body ends at y 132, which keeps the lowest 60 units of
// the panel free of words.
void drawDialogText(cairo_t* cr, std::string_view title, std::string_view body) {
  TextStyle t;
  t.size = 30;
  t.fill = colors::orange;
  t.outlineWidth = 2.2;
  t.shadow = true;
  // Title in the playful face, shrunk to the panel's inner width.
  cairo_save(cr);
  drawTextInBox(cr, title, 24, 16, 265, 40, t, false);
  cairo_restore(cr);
  drawTextInBox(cr, body, 26, 58, 261, 74, bodyStyle(), true);
}

// One row of the table below: the picture to write, and its two texts in both languages. The
// language is picked only when the picture is drawn.
struct DialogText {
  std::string path;
  Words title;
  Words body;
};

// The panel is drawn once without words, and each text goes into a picture of its own with the
// same kDialogSize. Laid at the same origin, text and panel line up, so any change of that size or
// of the boxes in drawDialogText has to suit both.
void addCommonDialog(Context& ctx, Tasks& tasks) {
  const std::string group = "dialogs";
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, "graphics/commonDialog/dialog.png", kDialogSize,
        [](cairo_t* cr) {
          drawPanel(cr, {0, 0, 313, 192});
          // A faint star watermark behind the text.
          cairo_save(cr);
          // The star is drawn into a group of its own and then painted as one image at 10 %.
          // Fading each of its fills and outlines separately would let the overlapping parts show
          // through one another.
          cairo_push_group(cr);
          iconStar(cr, 156.5, 92, 120);
          cairo_pop_group_to_source(cr);
          cairo_paint_with_alpha(cr, 0.1);
          cairo_restore(cr);
          // A line under the title.
          cairo_move_to(cr, 40, 54);
          // The line keeps 40 units from both edges (313 - 273 = 40). At y 54 it lies just above
          // the body text, whose box starts at y 58, so moving either text box means moving the
          // line too.
          cairo_line_to(cr, 273, 54);
          cairo_set_line_width(cr, 1.5);
          setColor(cr, withAlpha(colors::wood, 0.45));
          cairo_stroke(cr);
        },
        group);
  });
  const DialogText texts[] = {
      {"graphics/commonDialog/dialogText_unlock.png",
       {"Unlock it?", "Freischalten?"},
       {"Do you want to spend your stars to unlock this?",
        "Möchtest du deine Sterne ausgeben, um das freizuschalten?"}},
      {"graphics/commonDialog/dialogText_redeem.png",
       {"Second chance!", "Zweite Chance!"},
       {"Pay with stars and run on from where you stopped?",
        "Mit Sternen bezahlen und dort weiterlaufen, wo du gestoppt hast?"}},
      {"graphics/commonDialog/dialogText_notEnough.png",
       {"Not enough stars", "Nicht genug Sterne"},
       {"Collect more stars on your runs and come back!",
        "Sammle bei deinen Läufen mehr Sterne und komm wieder!"}},
  };
  for (const DialogText& text : texts) {
    // `text` is captured by value because the texts array is local and gone before the task runs.
    // The inner lambda may use references, since they point at the task's own copies.
    tasks.push_back([&ctx, text, group] {
      wordedPicture(
          ctx, text.path, kDialogSize,
          [&](cairo_t* cr, Lang lang) { drawDialogText(cr, text.title(lang), text.body(lang)); }, group);
    });
  }
  const std::string dir = "graphics/commonDialog/";
  // Each call queues a single task that makes both looks of the button, released and pressed, in
  // both languages. The small lambda fits the icon to the four arguments an IconFn takes.
  labelButton(
      tasks, ctx, dir + "cancelBtn.png", dir + "cancelBtnSel.png", kDialogButton, {"Cancel", "Abbrechen"},
      colors::red, [](cairo_t* cr, double x, double y, double s) { iconCross(cr, x, y, s); }, group);
  labelButton(
      tasks, ctx, dir + "unlockBtn.png", dir + "unlockBtnSel.png", kDialogButton, {"Unlock", "Freischalten"},
      colors::green, [](cairo_t* cr, double x, double y, double s) { iconCheck(cr, x, y, s); }, group);
  labelButton(
      tasks, ctx, dir + "dismissBtn.png", dir + "dismissBtnSel.png", kDialogButton, {"Close", "Schließen"},
      colors::blue, [](cairo_t* cr, double x, double y, double s) { iconCross(cr, x, y, s); }, group);
  labelButton(
      tasks, ctx, dir + "dialog_yesPlay_btn.png", dir + "dialog_yesPlay_btnSel.png", kDialogButton,
      {"Yes, play!", "Ja, los!"}, colors::green,
      [](cairo_t* cr, double x, double y, double s) { iconPlay(cr, x, y, s); }, group);
}

// ---------------------------------------------------------------------------------------------- pause

void addPauseDialog(Context& ctx, Tasks& tasks) {
  const std::string group = "dialogs";
  const std::string dir = "graphics/pauseDialog/";
  tasks.push_back([&ctx, group, dir] {
    plainPicture(
        ctx, dir + "gamePaused_bg_only.png", {320, 210},
        [](cairo_t* cr) {
          // The panel starts 22 units down and ends at the picture's foot (22 + 188 = 210). The
          // strip above it is room for the emblem that sticks out over the edge.
          drawPanel(cr, {0, 22, 320, 188});
          // The pause emblem on the top edge: no words, it reads in every language.
          cairo_new_path(cr);
          cairo_arc(cr, 160, 27, 25, 0, 2 * M_PI);
          // The gradient runs from the circle's top to its bottom: 27 - 25 = 2 and 27 + 25 = 52.
          // Moving or resizing the circle means changing these two numbers as well.
          fillGradientOutlined(cr, 2, 52, lighter(colors::blue, 0.3), darker(colors::blue, 0.15));
          iconPause(cr, 160, 27, 30);
          // Paw prints walking across the paper.
          for (int i = 0; i < 5; ++i) {
            cairo_save(cr);
            // The prints stand at x 40, 100, 160, 220 and 280, with every second one 12 units
            // higher, at y 178 instead of 190. Moving the origin first lets each paw turn about
            // its own middle, and the save and restore keep the shifts from adding up.
            cairo_translate(cr, 40 + i * 60, 190 - (i % 2) * 12);
            cairo_rotate(cr, 1.35);
            iconPaw(cr, 0, 0, 16, withAlpha(colors::wood, 0.18));
            cairo_restore(cr);
          }
        },
        group);
  });
  iconButton(
      tasks, ctx, dir + "replay_btn.png", dir + "replay_btnSel.png", 76, colors::orange,
      [](cairo_t* cr, double x, double y, double s) { iconReplay(cr, x, y, s); }, group, kIconScale);
  labelButton(
      tasks, ctx, dir + "gamePaused_mainMenu_btn.png", dir + "gamePaused_mainMenu_btnSel.png", {170, 52},
      {"Main menu", "Hauptmenü"}, colors::blue,
      [](cairo_t* cr, double x, double y, double s) { iconHome(cr, x, y, s); }, group);
  labelButton(
      tasks, ctx, dir + "gamePaused_resume_btn.png", dir + "gamePaused_resume_btnSel.png", {170, 60},
      {"Resume", "Weiter"}, colors::green,
      [](cairo_t* cr, double x, double y, double s) { iconPlay(cr, x, y, s); }, group);
}

// ---------------------------------------------------------------------------------------------- game over

void addGameOverDialog(Context& ctx, Tasks& tasks) {
  const std::string group = "dialogs";
  const std::string dir = "graphics/gameOverDialog/";
  tasks.push_back([&ctx, group, dir] {
    wordedPicture(
        ctx, dir + "headline.png", {300, 76},
        [](cairo_t* cr, Lang lang) {
          // Words{...}(lang) builds the pair of texts and picks one on the spot. The temporary
          // lives until the end of the statement, so the text stays valid throughout the
          // drawRibbon call.
          drawRibbon(cr, {0, 4, 300, 70}, Words{"Game over", "Spiel vorbei"}(lang), colors::red);
        },
        group);
  });
  labelButton(
      tasks, ctx, dir + "gameOver_playAgain_btn.png", dir + "gameOver_playAgain_btnSel.png", {170, 64},
      {"Play again", "Nochmal"}, colors::green,
      [](cairo_t* cr, double x, double y, double s) { iconReplay(cr, x, y, s); }, group);
  // The game writes the price over this button, dark on the light face and white on the pressed one.
  tasks.push_back([&ctx, group, dir] {
    buttonPictures(
        ctx, dir + "resurrect_btn.png", dir + "resurrect_btnSel.png", {190, 84}, true,
        [](cairo_t* cr, Lang lang, bool down) {
          // Face and caption swap brightness together: light face with ink caption when released,
          // darker orange with white caption when pressed. They have to change as a pair, and in
          // step with the price colours the game uses.
          const Rgba face = down ? darker(colors::orange, 0.15) : rgb(0xffe9a8);
          // Caption and star are placed from the returned face rather than from the picture's
          // edges, so they follow it wherever drawButton puts it in either state.
          const Rect f = drawButton(cr, 190, 84, face, down, 20);
          TextStyle caption;
          caption.size = 19;
          caption.font = Font::bodyBold;
          caption.fill = down ? palette::white : colors::ink;
          // The caption takes only the top of the face, 22 units from f.y + 2, with 14 units free
          // at each side. The star sits lower at the left, which leaves the space to its right for
          // the price.
          drawTextInBox(cr, Words{"Revive for", "Weiterleben für"}(lang), f.x + 14, f.y + 2, f.w - 28, 22, caption,
                        false);
          iconStar(cr, f.x + 24, f.y + 46, 34);
        },
        group);
  });
  iconButton(
      tasks, ctx, dir + "gameOver_mainMenu_btn.png", dir + "gameOver_mainMenu_btnSel.png", 56, colors::blue,
      [](cairo_t* cr, double x, double y, double s) { iconHome(cr, x, y, s); }, group, kIconScale);
  iconButton(
      tasks, ctx, dir + "facebook_btn.png", dir + "facebook_btnSel.png", 56, colors::facebook,
      [](cairo_t* cr, double x, double y, double s) {
        TextStyle style;
        // Size and offsets are all fractions of s, so the letter keeps its place on a face of any
        // size. For s = 30 it is 31.5 units tall, set 1.2 to the right of the centre and 11.4
        // below it.
        style.size = s * 1.05;
        style.font = Font::bodyBold;
        style.fill = palette::white;
        style.outlineWidth = 1.5;
        drawText(cr, "f", x + s * 0.04, y + s * 0.38, style);
      },
      group, kIconScale);
  tasks.push_back([&ctx, group, dir] {
    // A size of 32 around the middle of a 34-unit square leaves about one unit on each side, so
    // the star's points are not cut off.
    plainPicture(
        ctx, dir + "starIco.png", {34, 34}, [](cairo_t* cr) { iconStar(cr, 17, 17, 32); }, group);
  });
}

// ---------------------------------------------------------------------------------------------- tools

void addToolsDialog(Context& ctx, Tasks& tasks) {
  // Every tools picture is free of words (the dialog's only words, "facebook:", are the game's own text), so
  // the German folder needs none of them.
  const std::string group = "dialogs";
  const std::string dir = "graphics/toolsDialog/";
  tasks.push_back([&ctx, group, dir] {
    plainPicture(
        ctx, dir + "headline.png", {200, 64},
        [](cairo_t* cr) {
          drawRibbon(cr, {0, 6, 200, 56}, "", colors::orange);
          // Gear and spanner stand 22 units to either side of the ribbon's middle at x 100, at 78
          // and 122, and share the height 29.
          iconGear(cr, 78, 29, 38);
          cairo_save(cr);
          // The spanner is drawn upright around its own origin; the shift puts it in place and the
          // turn of -0.6 radians, about 34 degrees, tilts it. The shift has to come first, or it
          // would be made along the turned axes.
          cairo_translate(cr, 122, 29);
          cairo_rotate(cr, -0.6);
          // A spanner: handle and open jaw.
          roundedRect(cr, -5, -2, 10, 24, 4);
          fillOutlined(cr, rgb(0xdfe6ec));
          cairo_new_path(cr);
          cairo_arc(cr, 0, -8, 10, 0, 2 * M_PI);
          cairo_new_sub_path(cr);
          cairo_rectangle(cr, -4, -20, 8, 11);
          // Under the even-odd rule the area covered by both the circle and the rectangle stays
          // empty. The rule belongs to the saved state, so the restore below also brings back the
          // former one for later drawing.
          cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
          fillOutlined(cr, rgb(0xdfe6ec));
          cairo_restore(cr);
        },
        group);
  });
  // `name` is the stem of both files: "fanpage_btn" gives fanpage_btn.png and fanpage_btnSel.png.
  // This outer lambda may capture by reference because it is called only inside this function,
  // while the task it queues outlives the function and therefore copies what it needs.
  const auto facebookPill = [&](const std::string& name, IconFn second) {
    tasks.push_back([&ctx, group, dir, name, second] {
      buttonPictures(
          ctx, dir + name + ".png", dir + name + "Sel.png", {120, 52}, false,
          [&](cairo_t* cr, Lang, bool down) {
            const Rect f = drawButton(cr, 120, 52, colors::facebook, down);
            iconFacebook(cr, f.x + 34, f.cy(), 30);
            second(cr, f.x + f.w - 38, f.cy(), 32);
          },
          group);
    });
  };
  facebookPill("postscore_btn", [](cairo_t* cr, double x, double y, double s) { iconTrophy(cr, x, y, s); });
  facebookPill("fanpage_btn", [](cairo_t* cr, double x, double y, double s) { iconThumbUp(cr, x, y, s); });
  const std::pair<const char*, Flag> flags[] = {
      {"flagBrit_btn", Flag::britain}, {"flagUSA_btn", Flag::usa}, {"flagGer_btn", Flag::germany}};
  for (const auto& [name, flag] : flags) {
    // The init-captures give the task values of its own. A reference to an entry of `flags` would
    // dangle, as the array is gone by the time the task runs.
    tasks.push_back([&ctx, group, dir, name = std::string(name), flag = flag] {
      // Pressed is also the active look of the language switch: sunk, ringed in green, with a tick.
      buttonPictures(
          ctx, dir + "flags/" + name + ".png", dir + "flags/" + name + "Sel.png", {80, 58}, false,
          [&](cairo_t* cr, Lang, bool down) {
            const Rect f = drawButton(cr, 80, 58, down ? colors::green : colors::wood, down, 10);
            // The flag is inset by 6 units at the sides and 5 at top and bottom, so the rim of the
            // face stays visible around it. That rim is the ring: wood when released, green when
            // pressed.
            drawFlag(cr, {f.x + 6, f.y + 5, f.w - 12, f.h - 10}, flag);
            if (down) {
              cairo_new_path(cr);
              // The badge's centre lies 8 units in from the right edge and 7 below the top. With
              // its radius of 9 it overhangs the corner of the face by 1 unit sideways and 2
              // upwards, and it is drawn after the flag so as to lie on top.
              cairo_arc(cr, f.x + f.w - 8, f.y + 7, 9, 0, 2 * M_PI);
              fillOutlined(cr, colors::green);
              iconCheck(cr, f.x + f.w - 8, f.y + 7, 13);
            }
          },
          group);
    });
  }
  iconButton(
      tasks, ctx, dir + "soundOn.png", dir + "soundOn_Sel.png", 64, colors::green,
      [](cairo_t* cr, double x, double y, double s) { iconSpeaker(cr, x, y, s, true); }, group, kIconScale);
  // On and off are two separate buttons, each with its own released and pressed picture. The
  // lambdas fix iconSpeaker's last argument, which an IconFn has no place for.
  iconButton(
      tasks, ctx, dir + "soundOff.png", dir + "soundOff_Sel.png", 64, colors::grey,
      [](cairo_t* cr, double x, double y, double s) { iconSpeaker(cr, x, y, s, false); }, group, kIconScale);
  iconButton(
      tasks, ctx, dir + "done_btn.png", dir + "done_btnSel.png", 64, colors::green,
      [](cairo_t* cr, double x, double y, double s) { iconCheck(cr, x, y, s); }, group, kIconScale);
}

// ---------------------------------------------------------------------------------------------- help panel

void addTooltip(Context& ctx, Tasks& tasks) {
  const std::string group = "dialogs";
  const std::string dir = "graphics/petShopScreen/tooltip/";
  // Background and text share one frame (both are centred on the content area); the close button sits
  // below the centre, over the panel's empty lower part.
  constexpr double kW = 400, kH = 250;
  tasks.push_back([&ctx, group, dir] {
    // The size repeats kW and kH as plain numbers, here and for the text picture below. All of
    // them have to change together, or the text no longer lines up with the panel.
    plainPicture(
        ctx, dir + "teleportHelp_bg.png", {400, 250},
        [](cairo_t* cr) {
          drawPanel(cr, {0, 0, kW, kH}, rgb(0xe9e2ff));
        },
        group);
  });
  tasks.push_back([&ctx, group, dir] {
    wordedPicture(
        ctx, dir + "teleportHelp_headline.png", {210, 60},
        [](cairo_t* cr, Lang lang) {
          drawRibbon(cr, {0, 4, 210, 54}, Words{"Teleports", "Teleporten"}(lang), colors::purple);
        },
        group);
  });
  tasks.push_back([&ctx, group, dir] {
    wordedPicture(
        ctx, dir + "teleportHelp_text.png", {400, 250},
        [](cairo_t* cr, Lang lang) {
          // The idea at a glance: a swipe carries the dog through a portal, past the danger.
          iconFinger(cr, 62, 78, 54);
          iconArrow(cr, 118, 86, 40, true, rgb(0xffffff));
          iconPortal(cr, 178, 84, 62);
          iconPortal(cr, 330, 84, 62);
          cairo_new_path(cr);
          cairo_move_to(cr, 212, 84);
          // With the ends at y 84 and both control points at y 40, the arc peaks at y 51 halfway,
          // at x 255. That is well above the hurdle's tips at y 94.
          cairo_curve_to(cr, 240, 40, 270, 40, 298, 84);
          const double dash[] = {6, 5};
          cairo_set_dash(cr, dash, 2, 0);
          cairo_set_line_width(cr, 3);
          setColor(cr, withAlpha(colors::purple, 0.8));
          cairo_stroke(cr);
          // The dash pattern stays set on the context until it is replaced. Without this reset,
          // the outlines drawn next could come out dashed too.
          cairo_set_dash(cr, nullptr, 0, 0);
          // The danger jumped over: a spiky hurdle.
          cairo_new_path(cr);
          cairo_move_to(cr, 236, 112);
          // Each pass adds one spike, up to y 94 and back down to y 112, 8 units further on. The
          // tips fall at x 241 to 273 and the last foot at 277, so the hurdle spans 236 to 277,
          // about centred under the arc.
          for (int i = 0; i < 5; ++i) {
            cairo_line_to(cr, 241 + i * 8, 94);
            cairo_line_to(cr, 245 + i * 8, 112);
          }
          cairo_close_path(cr);
          fillOutlined(cr, colors::red);
          // The text box starts at y 120, below the hurdle's foot at 112, and ends at 186. This
          // leaves 64 of the 250 units for the close button, which is 52 high.
          drawTextInBox(cr,
                        Words{"Swipe forward to teleport past danger. Each teleport uses one from your stock; "
                              "get more in the pet shop.",
                              "Wische nach vorn, um dich an Gefahren vorbei zu teleportieren. Jeder Teleport "
                              "kostet einen aus deinem Vorrat; mehr gibt es im Tierladen."}(lang),
                        28, 120, kW - 56, 66, bodyStyle(), true);
        },
        group);
  });
  labelButton(
      tasks, ctx, dir + "closeBtn.png", dir + "closeBtnSel.png", {150, 52}, {"Got it!", "Alles klar!"},
      colors::green, [](cairo_t* cr, double x, double y, double s) { iconCheck(cr, x, y, s); }, group);
}

// ---------------------------------------------------------------------------------------------- banner

void addAchievementBar(Context& ctx, Tasks& tasks) {
  // The icon goes at (9, 7), the title is centred at x 196 in the upper half; the caption below it.
  tasks.push_back([&ctx] {
    wordedPicture(
        ctx, "graphics/gameScreen/achievement_bar.png", {380, 64},
        [](cairo_t* cr, Lang lang) {
          // The shadow goes first so that the bar covers all but its edge. The bar ends at y 60.5,
          // and the 3.5 units left below it in the 64-unit picture are where the shadow shows.
          dropShadow(
              cr, [&] { roundedRect(cr, 2, 2, 376, 58, 29); }, 0, 3, 3);
          roundedRect(cr, 1.5, 1.5, 377, 59, 29);
          fillGradientOutlined(cr, 1.5, 60.5, rgb(0x2f5c8f), rgb(0x17324f));
          // The yellow rim repeats the bar's outline 3.5 units further in, with the radius cut
          // from 29 to 26 so that the curves stay nearly parallel.
          roundedRect(cr, 5, 5, 370, 52, 26);
          cairo_set_line_width(cr, 1.5);
          setColor(cr, withAlpha(palette::starYellow, 0.8));
          cairo_stroke(cr);
          gloss(cr, 1.5, 1.5, 377, 59, 29, 0.25);
          // The icon's socket: a 50 x 50 icon lies at (9, 7).
          cairo_new_path(cr);
          // The centre is that of the icon: 9 + 25 = 34 and 7 + 25 = 32. The radius of 28 leaves a
          // 3-unit rim beyond the middle of the icon's sides. Drawn after the gloss, the socket
          // stays dark.
          cairo_arc(cr, 34, 32, 28, 0, 2 * M_PI);
          fillOutlined(cr, rgb(0x0d1f33), withAlpha(palette::starYellow, 0.9), 2);
          TextStyle caption;
          caption.size = 13;
          caption.fill = palette::starYellow;
          caption.font = Font::bodyBold;
          // The box is centred under the title: 80 + 232 / 2 = 196. Its foot at y 57 stays within
          // the bar, which ends at 60.5.
          drawTextInBox(cr, Words{"Achievement unlocked!", "Erfolg freigeschaltet!"}(lang), 80, 42, 232, 15,
                        caption, false);
          // Both stars stand 110 units from the caption's middle at x 196, so they have to move
          // along with the box above.
          for (double x : {86.0, 306.0}) {
            cairo_new_path(cr);
            starPath(cr, x, 49, 5, 2.2);
            setColor(cr, palette::starYellow);
            cairo_fill(cr);
          }
        },
        "screens");
  });
}

}  // namespace

// Nothing is drawn here: the calls only append tasks, which run once generateUi hands the full
// list to runParallel. The tasks keep a reference to ctx, so it must live until then.
void addDialogTasks(Context& ctx, Tasks& tasks) {
  addCommonDialog(ctx, tasks);
  addPauseDialog(ctx, tasks);
  addGameOverDialog(ctx, tasks);
  addToolsDialog(ctx, tasks);
  addTooltip(ctx, tasks);
  addAchievementBar(ctx, tasks);
}

}  // namespace assetgen::ui
