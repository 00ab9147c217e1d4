#pragma once
// The look of an IOSScrollbar.
#include "vandrel/geom/Color.hpp"

namespace vandrel::ui {

struct IOSScrollbarSettings {
  // Insets of the knob's travel: top and bottom for a vertical bar, left and right for a horizontal one.
  double paddingLeft = 5, paddingRight = 5, paddingTop = 5, paddingBottom = 5;
  double minSize = 6;          // shortest knob during overscroll
  double thickness = 6;        // knob width across the axis
  double roundedCorners = 2;   // corner radius
  bool alwaysVisible = false;  // opaque and never fading
  Color color{0, 0, 0, 120};
};

}  // namespace vandrel::ui
