// Screens, dialogs, buttons and the pictures that carry words, in English and German.
#include <string>

#include "canvas.hpp"
#include "colour.hpp"
#include "generators.hpp"
#include "parallel.hpp"
#include "ui_parts.hpp"
#include "ui_style.hpp"

namespace assetgen {

namespace ui {

void labelButton(Tasks& tasks, Context& ctx, const std::string& path, const std::string& pressed, PictureSize size,
                 Words label, Rgba color, IconFn icon, const std::string& group, bool iconRight) {
  // The task runs later, in runParallel, so it copies every argument: references to the caller's
  // strings would be dead by then. Only ctx is held by reference and must outlive the run.
  tasks.push_back([&ctx, path, pressed, size, label, color, icon, group, iconRight] {
    buttonPictures(
        ctx, path, pressed, size, true,
        [&](cairo_t* cr, Lang lang, bool down) {
          drawIconLabelButton(cr, size.width, size.height, color, down, label(lang), icon, iconRight);
        },
        group);
  });
}

void iconButton(Tasks& tasks, Context& ctx, const std::string& path, const std::string& pressed, int diameter,
                Rgba color, IconFn icon, const std::string& group, double iconScale) {
  tasks.push_back([&ctx, path, pressed, diameter, color, icon, group, iconScale] {
    buttonPictures(
        ctx, path, pressed, {diameter, diameter}, false,
        [&](cairo_t* cr, Lang, bool down) {
          // The icon is centred on the rectangle drawRoundButton returns, not on the picture, and
          // sized from its width: a 50-unit face at scale 0.62 gives a 31-unit icon.
          const Rect face = drawRoundButton(cr, diameter, color, down);
          icon(cr, face.cx(), face.cy(), face.w * iconScale);
        },
        group);
  });
}

}  // namespace ui

void generateUi(Context& ctx) {
  ui::Tasks tasks;
  ui::addDialogTasks(ctx, tasks);
  ui::addScreenTasks(ctx, tasks);
  ui::addShopTasks(ctx, tasks);
  // The calls above only queue closures; the drawing happens here, so ctx has to stay valid until
  // this returns.
  runParallel(std::move(tasks));
}

}  // namespace assetgen
