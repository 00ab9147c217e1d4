#pragma once
// How the content area maps onto the screen: scaled uniformly to fit (letterbox) and centred.
#include "platform/platform.hpp"

namespace platform {

struct DisplayMetrics {
  double scale = 1;                             // device pixels per content unit
  double contentScaleX = 1, contentScaleY = 1;  // content units per device pixel
  double screenOriginX = 0,
         screenOriginY = 0;  // content coordinates of the screen's top-left corner, 0 or negative
  double viewableWidth = 0, viewableHeight = 0;  // the whole screen, in content units
  int pixelWidth = 0, pixelHeight = 0;
};

// A screen of no area (or a content area of none) is a contract error.
DisplayMetrics computeDisplayMetrics(const DisplayConfig& config, double pixelWidth, double pixelHeight);

// Whether images use their double-resolution twin: the scale reaches the configured suffix scale.
bool useDoubleResolution(const DisplayMetrics& metrics, const DisplayConfig& config);

}  // namespace platform
