#pragma once
// The achievement icons: 50 x 50 badges, one design per achievement number (1 to 20 without 10).
#include <cairo.h>

namespace assetgen {

void drawAchievementIcon(cairo_t* cr, int number);

}  // namespace assetgen
