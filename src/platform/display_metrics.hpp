#pragma once
// How the content area maps onto the screen: scaled uniformly to fit (letterbox) and centred.
#include "platform/display_config.hpp"
#include "platform/platform.hpp"  // the running platform's metrics: current().metrics()
#include "platform/types.hpp"

namespace platform {

struct DisplayMetrics {
  double scale = 1;                             // device pixels per content unit
  double contentScaleX = 1, contentScaleY = 1;  // content units per device pixel
  double screenOriginX = 0,
         screenOriginY = 0;  // content coordinates of the screen's top-left corner, 0 or negative
  double viewableWidth = 0, viewableHeight = 0;  // the whole screen, in content units
  int pixelWidth = 0, pixelHeight = 0;

  // The visible screen in content coordinates (wider or taller than the content area under letterbox).
  [[nodiscard]] Bounds screenBounds() const {
    return {screenOriginX, screenOriginY, screenOriginX + viewableWidth, screenOriginY + viewableHeight};
  }
  // Content coordinates -> device pixels (top-left of the screen is pixel 0, 0).
  [[nodiscard]] Affine contentToPixels() const {
    return {scale, 0, 0, scale, -screenOriginX * scale, -screenOriginY * scale};
  }
  [[nodiscard]] Point pixelsToContent(Point pixel) const {
    return {screenOriginX + pixel.x * contentScaleX, screenOriginY + pixel.y * contentScaleY};
  }
  friend bool operator==(const DisplayMetrics&, const DisplayMetrics&) = default;
};

// The one place the letterbox is computed. A screen of no area (or a content area of none) is a contract error.
DisplayMetrics computeDisplayMetrics(const DisplayConfig& config, double pixelWidth, double pixelHeight);

// Whether images use their double-resolution twin: the scale reaches the configured suffix scale.
bool useDoubleResolution(const DisplayMetrics& metrics, const DisplayConfig& config);

}  // namespace platform
