/*
 * Keeps the screen's pixel size, an optional shown area and the metrics derived from them. Both
 * setters end in recompute, which returns false and tells nobody when the metrics come out equal.
 */
#include "platform/viewport.hpp"

#include <utility>

namespace platform {

Viewport::Viewport(DisplayConfig config, double pixelWidth, double pixelHeight)
    : config_(std::move(config)),
      pixelWidth_(pixelWidth),
      pixelHeight_(pixelHeight),
      metrics_(computeDisplayMetrics(config_, pixelWidth, pixelHeight)) {}

bool Viewport::resize(double pixelWidth, double pixelHeight) {
  // Negated so that a NaN size is refused as well as zero and negative ones.
  if (!(pixelWidth > 0 && pixelHeight > 0)) return false;
  if (pixelWidth == pixelWidth_ && pixelHeight == pixelHeight_) return false;
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  return recompute();
}

bool Viewport::limitShownArea(const Bounds& area) {
  computeDisplayMetrics(config_, pixelWidth_, pixelHeight_, area);  // an area that cuts the content throws here
  shownArea_ = area;
  return recompute();
}

Handle Viewport::addChangeListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }

bool Viewport::recompute() {
  const DisplayMetrics next = computeDisplayMetrics(config_, pixelWidth_, pixelHeight_, shownArea_);
  if (next == metrics_) return false;
  // Stored before the dispatch, so listeners read the new metrics and revision.
  metrics_ = next;
  ++revision_;
  listeners_.dispatch();
  return true;
}

}  // namespace platform
