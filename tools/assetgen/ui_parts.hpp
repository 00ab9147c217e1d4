#pragma once
// The parts of the screens-and-dialogs generator. Each adds one task per picture so that the pictures are
// drawn in parallel; every task writes its own files only.
#include <functional>
#include <string>
#include <vector>

#include "canvas.hpp"
#include "colour.hpp"
#include "generators.hpp"
#include "ui_style.hpp"

namespace assetgen::ui {

using Tasks = std::vector<std::function<void()>>;

void addDialogTasks(Context& ctx, Tasks& tasks);  // the seven dialogs and the achievement banner's bar
void addScreenTasks(Context& ctx, Tasks& tasks);  // menu, information, selections, run HUD, loading overlay
void addShopTasks(Context& ctx, Tasks& tasks);    // the pet shop screen and its item views

// The button tasks the parts share. A pill button with its icon at the left (or right) end of the face and a
// label in both languages.
void labelButton(Tasks& tasks, Context& ctx, const std::string& path, const std::string& pressed, PictureSize size,
                 Words label, Rgba color, IconFn icon, const std::string& group, bool iconRight = false);
// A round button with an icon only, `iconScale` times the face's width: no words, so one picture serves both
// languages.
void iconButton(Tasks& tasks, Context& ctx, const std::string& path, const std::string& pressed, int diameter,
                Rgba color, IconFn icon, const std::string& group, double iconScale);

}  // namespace assetgen::ui
