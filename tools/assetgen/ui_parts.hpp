#pragma once
// The parts of the screens-and-dialogs generator. Each adds one task per picture so that the pictures are
// drawn in parallel; every task writes its own files only.
#include <functional>
#include <vector>

#include "generators.hpp"

namespace assetgen::ui {

using Tasks = std::vector<std::function<void()>>;

void addDialogTasks(Context& ctx, Tasks& tasks);  // the seven dialogs and the achievement banner's bar
void addScreenTasks(Context& ctx, Tasks& tasks);  // menu, information, selections, run HUD, loading overlay
void addShopTasks(Context& ctx, Tasks& tasks);    // the pet shop screen and its item views

}  // namespace assetgen::ui
