// Screens, dialogs, buttons and the pictures that carry words, in English and German.
#include "common.hpp"
#include "generators.hpp"
#include "ui_parts.hpp"

namespace assetgen {

void generateUi(Context& ctx) {
  ui::Tasks tasks;
  ui::addDialogTasks(ctx, tasks);
  ui::addScreenTasks(ctx, tasks);
  ui::addShopTasks(ctx, tasks);
  runParallel(std::move(tasks));
}

}  // namespace assetgen
