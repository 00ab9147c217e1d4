#pragma once
// How the content area maps onto the screen: scaled uniformly to fit (letterbox) and centred. What lies beyond
// the shown area (when one is given) stays dark, as bars do.
#include <optional>

#include "platform/display_config.hpp"
#include "platform/platform.hpp"  // the running platform's metrics: current().metrics()
#include "platform/types.hpp"

namespace platform {

struct DisplayMetrics {
  double scale = 1;                             // device pixels per content unit
  double contentScaleX = 1, contentScaleY = 1;  // content units per device pixel
  // The visible screen: the part of the device's screen that shows the picture, in content coordinates; its
  // top-left corner is 0 or negative, and it holds the content area whole.
  double screenOriginX = 0, screenOriginY = 0;
  double viewableWidth = 0, viewableHeight = 0;
  // Content coordinates of the device's top-left pixel (the visible screen's corner when nothing is cut off).
  double pixelOriginX = 0, pixelOriginY = 0;
  int pixelWidth = 0, pixelHeight = 0;

  // The visible screen in content coordinates (wider or taller than the content area under letterbox).
  [[nodiscard]] Bounds screenBounds() const {
    return {screenOriginX, screenOriginY, screenOriginX + viewableWidth, screenOriginY + viewableHeight};
  }
  // Content coordinates -> device pixels (top-left of the device's screen is pixel 0, 0).
  [[nodiscard]] Affine contentToPixels() const {
    return {scale, 0, 0, scale, -pixelOriginX * scale, -pixelOriginY * scale};
  }
  [[nodiscard]] Point pixelsToContent(Point pixel) const {
    return {pixelOriginX + pixel.x * contentScaleX, pixelOriginY + pixel.y * contentScaleY};
  }
  friend bool operator==(const DisplayMetrics&, const DisplayMetrics&) = default;
};

// The one place the letterbox is computed. `shownArea` (content coordinates) bounds the visible screen: where
// the device's screen reaches beyond it, nothing is shown there. A screen of no area, a content area of none,
// or a shown area that does not hold the content area is a contract error.
DisplayMetrics computeDisplayMetrics(const DisplayConfig& config, double pixelWidth, double pixelHeight,
                                     const std::optional<Bounds>& shownArea = std::nullopt);

// Whether images use their double-resolution twin: the scale reaches the configured suffix scale.
bool useDoubleResolution(const DisplayMetrics& metrics, const DisplayConfig& config);

}  // namespace platform
