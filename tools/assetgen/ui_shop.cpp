// The pet shop: its screen pictures and the pictures of the item views. Every item picture is as large as an
// item's slot (150 x 250) and drawn in place, because the views centre each picture on the slot:
//   picture well   x 12..138, y 12..138       (the section's, dog's, theme's or pack's picture)
//   title band     y 146..238                 (a dark band: the section's name picture lies at y 176..222,
//                                              a pack's title is the game's own white text around y 160)
//   badge          centred at (116, 146)      (the game writes the count there: +41, +21 from the middle)
//   tag            x 14..142, y 196..238      (price tag or unlocked mark; the game writes the price centred
//                                              at (90, 217): +15, +92 from the middle, right of the star)
//   question mark  centred at (127, 24)       (hit area x 104, y 0, 46 x 46)
#include <cmath>
#include <string>
#include <string_view>

#include "canvas.hpp"
#include "colour.hpp"
#include "dog_art.hpp"
#include "drawing.hpp"
#include "text.hpp"
#include "theme_art.hpp"
#include "ui_parts.hpp"
#include "ui_style.hpp"

namespace assetgen::ui {

namespace {

constexpr PictureSize kSlot{150, 250};
const Rect kWell{12, 12, 126, 126};
const Rect kTag{14, 196, 128, 42};

const std::string kDir = "graphics/petShopScreen/";
const std::string kItems = kDir + "items/";

void clipWell(cairo_t* cr) {
  roundedRect(cr, kWell.x, kWell.y, kWell.w, kWell.h, 12);
  cairo_clip(cr);
}

void drawTag(cairo_t* cr, Rgba paper, bool withStar) {
  dropShadow(
      cr, [&] { roundedRect(cr, kTag.x, kTag.y, kTag.w, kTag.h, 14); }, 0, 3, 3);
  roundedRect(cr, kTag.x, kTag.y, kTag.w, kTag.h, 14);
  fillGradientOutlined(cr, kTag.y, kTag.y + kTag.h, lighter(paper, 0.35), paper);
  gloss(cr, kTag.x, kTag.y, kTag.w, kTag.h, 14, 0.45);
  if (withStar) iconStar(cr, kTag.x + 12, kTag.cy(), 40);
}

void themeMiniature(cairo_t* cr, const std::string& theme, const Rect& r) {
  const PictureSize preview = themePreviewSize(theme);
  cairo_save(cr);
  roundedRect(cr, r.x, r.y, r.w, r.h, 10);
  cairo_clip(cr);
  // Sky first, in case the preview leaves anything transparent.
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  setVerticalGradient(cr, r.y, r.y + r.h, palette::sky, lighter(palette::sky, 0.5));
  cairo_fill(cr);
  const double scale = std::max(r.w / preview.width, r.h / preview.height);
  cairo_translate(cr, r.cx() - preview.width * scale / 2, r.cy() - preview.height * scale / 2);
  cairo_scale(cr, scale, scale);
  drawThemePreview(cr, theme);
  cairo_restore(cr);
  roundedRect(cr, r.x, r.y, r.w, r.h, 10);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);
}

void dogPortrait(cairo_t* cr, Breed breed, double cx, double groundY, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx - 75 * scale, groundY - 94 * scale);
  cairo_scale(cr, scale, scale);
  drawDog(cr, breed, DogPose{DogAction::stand, 0, 94, 75});
  cairo_restore(cr);
}

// The well's backdrop for dogs and packs: a soft spotlight on paper.
void wellBackdrop(cairo_t* cr, Rgba color) {
  cairo_save(cr);
  clipWell(cr);
  cairo_rectangle(cr, kWell.x, kWell.y, kWell.w, kWell.h);
  setRadialGradient(cr, kWell.cx(), kWell.cy() - 10, 90, lighter(color, 0.6), color);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, kWell.x, kWell.y, kWell.w, kWell.h, 12);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);
}

void portalStack(cairo_t* cr, int count) {
  // One, two or three portals fanned out: the bigger the pack, the bigger the pile.
  const double spread = 26;
  for (int i = 0; i < count; ++i) {
    const double x = kWell.cx() + (i - (count - 1) / 2.0) * spread;
    const double y = kWell.cy() + 6 - (i == (count - 1) / 2 ? 6 : 0);
    iconPortal(cr, x, y, count == 1 ? 86 : 70);
  }
}

void addScreen(Context& ctx, Tasks& tasks) {
  const std::string group = "shop";
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kDir + "bg.jpg", {570, 380},
        [](cairo_t* cr) {
          drawBackdrop(cr, 570, 380, rgb(0xff9f80), rgb(0xc2456b), 41);
          // The shelf the item strip stands on (its window ends at y 345 in this picture).
          cairo_rectangle(cr, 0, 352, 570, 28);
          setVerticalGradient(cr, 352, 380, darker(colors::wood, 0.3), darker(colors::wood, 0.55));
          cairo_fill(cr);
          roundedRect(cr, -10, 340, 590, 14, 4);
          fillGradientOutlined(cr, 340, 354, lighter(colors::wood, 0.3), darker(colors::wood, 0.2));
          // An awning along the top.
          for (int i = 0; i < 12; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, i * 50, 0);
            cairo_line_to(cr, i * 50 + 50, 0);
            cairo_line_to(cr, i * 50 + 50, 22);
            cairo_arc(cr, i * 50 + 25, 22, 25, 0, M_PI);
            cairo_close_path(cr);
            fillOutlined(cr, i % 2 == 0 ? rgb(0xfff4dc) : rgb(0xe8384f));
          }
        },
        group);
  });
  tasks.push_back([&ctx, group] {
    wordedPicture(
        ctx, kDir + "headline.png", {220, 58},
        [](cairo_t* cr, Lang lang) {
          drawRibbon(cr, {0, 3, 220, 54}, Words{"Pet shop", "Tierladen"}(lang), colors::orange);
        },
        group);
  });
  tasks.push_back([&ctx, group] {
    buttonPictures(
        ctx, kDir + "backBtn.png", kDir + "backBtnSel.png", {120, 50}, true,
        [](cairo_t* cr, Lang lang, bool down) {
          Rect f = drawButton(cr, 120, 50, colors::blue, down);
          iconArrow(cr, f.x + f.h * 0.55, f.cy(), f.h * 0.6, false);
          f.x += f.h * 0.6;
          f.w -= f.h * 0.6;
          drawLabel(cr, Words{"Back", "Zurück"}(lang), f, f.h * 0.58);
        },
        group);
  });
  // The flat star counter: the game writes the balance in the middle.
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kDir + "starsBg.png", {150, 46},
        [](cairo_t* cr) {
          drawPill(cr, {10, 4, 138, 38}, rgb(0x000000, 0.4), rgb(0xffffff, 0.75));
          iconStar(cr, 22, 23, 42);
        },
        group);
  });
}

void addItemViews(Context& ctx, Tasks& tasks) {
  const std::string group = "shop";
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kItems + "item_bg.png", kSlot,
        [](cairo_t* cr) {
          drawPanel(cr, {0, 0, 150, 250}, rgb(0xfff4dc));
          roundedRect(cr, kWell.x - 2, kWell.y - 2, kWell.w + 4, kWell.h + 4, 13);
          setColor(cr, rgb(0xffffff, 0.6));
          cairo_fill(cr);
          // The lower part carries white titles: a dark band under them.
          roundedRect(cr, 10, 146, 125, 90, 10);
          fillGradientOutlined(cr, 146, 236, rgb(0x3e6f8f), rgb(0x234560), darker(colors::wood, 0.35), 1.5);
        },
        group);
  });
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kItems + "item_unlockBtn.png", kSlot,
        [](cairo_t* cr) {
          drawTag(cr, rgb(0xffe27a), true);
          // A small padlock hanging at the tag's right end.
          iconPadlock(cr, kTag.x + kTag.w - 2, kTag.y + 4, 26);
        },
        group);
  });
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kItems + "item_priceBtn.png", kSlot, [](cairo_t* cr) { drawTag(cr, rgb(0x9fe3ff), true); }, group);
  });
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kItems + "item_unlocked.png", kSlot,
        [](cairo_t* cr) {
          drawTag(cr, palette::buttonGreen, false);
          iconCheck(cr, kTag.cx(), kTag.cy(), 34);
          // A stamp on the picture's corner as well.
          cairo_new_path(cr);
          cairo_arc(cr, kWell.x + kWell.w - 14, kWell.y + 14, 15, 0, 2 * M_PI);
          fillOutlined(cr, palette::buttonGreen);
          iconCheck(cr, kWell.x + kWell.w - 14, kWell.y + 14, 20);
        },
        group);
  });
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kItems + "topMenu/item_menuBadge.png", kSlot,
        [](cairo_t* cr) {
          cairo_new_path(cr);
          cairo_arc(cr, 116, 146, 23, 0, 2 * M_PI);
          fillGradientOutlined(cr, 123, 169, rgb(0xfff4dc), rgb(0xffd9a0));
          cairo_new_path(cr);
          cairo_arc(cr, 116, 146, 19, 0, 2 * M_PI);
          cairo_set_line_width(cr, 1.5);
          setColor(cr, rgb(0xda521f, 0.8));
          cairo_stroke(cr);
        },
        group);
  });
  // Sections: a picture and a name each.
  struct Section {
    const char* content;
    const char* label;
    Words name;
  };
  const Section sections[] = {
      {"item_menuThemes.png", "item_menuThemesName.png", {"Worlds", "Welten"}},
      {"item_menuPets.png", "item_menuPetsName.png", {"Dogs", "Hunde"}},
      {"item_menuExtras.png", "item_menuExtrasName.png", {"Extras", "Extras"}},
  };
  for (const Section& s : sections) {
    tasks.push_back([&ctx, group, s] {
      const auto draw = [&](cairo_t* cr, Lang lang) {
        TextStyle t;
        t.size = 30;
        t.fill = colors::orange;
        t.outlineWidth = 2;
        t.shadow = true;
        drawTextInBox(cr, s.name(lang), 14, 176, 118, 46, t, false);
      };
      // A name that German shares needs no German copy.
      if (std::string_view(s.name.en) == s.name.de) {
        plainPicture(
            ctx, kItems + "topMenu/" + s.label, kSlot, [&](cairo_t* cr) { draw(cr, Lang::en); }, group);
      } else {
        wordedPicture(ctx, kItems + "topMenu/" + s.label, kSlot, draw, group);
      }
    });
  }
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kItems + "topMenu/item_menuThemes.png", kSlot,
        [&ctx](cairo_t* cr) {
          wellBackdrop(cr, rgb(0x8fd3ff));
          // The catalogue's first three themes, the first one at the back.
          const auto ids = ctx.catalogue().themeIds();
          const double angles[] = {-0.2, 0.0, 0.2};
          const std::string picks[] = {ids.at(1), ids.at(2), ids.at(0)};
          for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, kWell.cx() + (i - 1) * 22, kWell.cy() + 4 - (i == 1 ? 8 : 0));
            cairo_rotate(cr, angles[i]);
            themeMiniature(cr, picks[i], {-42, -32, 84, 62});
            cairo_restore(cr);
          }
        },
        group);
  });
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kItems + "topMenu/item_menuPets.png", kSlot,
        [](cairo_t* cr) {
          wellBackdrop(cr, rgb(0xffd28a));
          cairo_save(cr);
          clipWell(cr);
          dogPortrait(cr, Breed::collie, kWell.cx() - 22, kWell.y + 92, 0.62);
          dogPortrait(cr, Breed::corgi, kWell.cx() + 20, kWell.y + 116, 0.62);
          cairo_restore(cr);
        },
        group);
  });
  tasks.push_back([&ctx, group] {
    plainPicture(
        ctx, kItems + "topMenu/item_menuExtras.png", kSlot,
        [](cairo_t* cr) {
          wellBackdrop(cr, rgb(0xc9b6ff));
          portalStack(cr, 1);
        },
        group);
  });
  // The theme items, named as the item tree names them.
  const std::pair<const char*, const char*> themes[] = {
      {"shanghai", "item_shanghai.png"}, {"medieval", "item_medieval.png"}, {"mountains", "item_alpine.png"},
      {"night", "item_night.png"},       {"space", "item_space.png"},       {"train", "item_pacific.png"}};
  for (const auto& [theme, file] : themes) {
    tasks.push_back([&ctx, group, theme = std::string(theme), file = std::string(file)] {
      plainPicture(
          ctx, kItems + "themes/" + file, kSlot,
          [&](cairo_t* cr) {
            themeMiniature(cr, theme, {kWell.x, kWell.y + 14, kWell.w, 98});
          },
          group);
    });
  }
  const std::pair<Breed, const char*> dogs[] = {{Breed::jackRussell, "item_jrt.png"},
                                                {Breed::corgi, "item_corgi.png"},
                                                {Breed::collie, "item_collie.png"},
                                                {Breed::boxer, "item_boxer.png"}};
  for (const auto& [breed, file] : dogs) {
    tasks.push_back([&ctx, group, breed = breed, file = std::string(file)] {
      plainPicture(
          ctx, kItems + "pets/" + file, kSlot,
          [&](cairo_t* cr) {
            wellBackdrop(cr, rgb(0xffd28a));
            cairo_save(cr);
            clipWell(cr);
            dogPortrait(cr, breed, kWell.cx(), kWell.y + 112, 0.82);
            cairo_restore(cr);
          },
          group);
    });
  }
  const std::pair<int, const char*> packs[] = {
      {1, "item_teleport5.png"}, {2, "item_teleport20.png"}, {3, "item_teleport100.png"}};
  for (const auto& [count, file] : packs) {
    tasks.push_back([&ctx, group, count = count, file = std::string(file)] {
      plainPicture(
          ctx, kItems + "extras/" + file, kSlot,
          [&](cairo_t* cr) {
            wellBackdrop(cr, rgb(0xc9b6ff));
            portalStack(cr, count);
          },
          group);
    });
  }
  for (const bool pressed : {false, true}) {
    tasks.push_back([&ctx, group, pressed] {
      plainPicture(
          ctx, kItems + (pressed ? "extras/questionMarkSel.png" : "extras/questionMark.png"), kSlot,
          [&](cairo_t* cr) { iconQuestion(cr, 127, 24, 34, pressed); }, group);
    });
  }
}

}  // namespace

void addShopTasks(Context& ctx, Tasks& tasks) {
  addScreen(ctx, tasks);
  addItemViews(ctx, tasks);
}

}  // namespace assetgen::ui
