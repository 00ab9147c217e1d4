#include "platform/viewport.hpp"

#include <utility>

namespace platform {

Viewport::Viewport(DisplayConfig config, double pixelWidth, double pixelHeight)
    : config_(std::move(config)),
      pixelWidth_(pixelWidth),
      pixelHeight_(pixelHeight),
      metrics_(computeDisplayMetrics(config_, pixelWidth, pixelHeight)) {}

bool Viewport::resize(double pixelWidth, double pixelHeight) {
  if (!(pixelWidth > 0 && pixelHeight > 0)) return false;
  if (pixelWidth == pixelWidth_ && pixelHeight == pixelHeight_) return false;
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  metrics_ = computeDisplayMetrics(config_, pixelWidth, pixelHeight);
  ++revision_;
  return true;
}

}  // namespace platform
