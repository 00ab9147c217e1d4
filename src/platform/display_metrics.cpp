/*
 * Fits the content area into the device's pixels with one scale, centres it, and then trims the
 * visible screen to the shown area if there is one. The trim changes only the screen origin and
 * viewable size; scale and pixel origin keep their values, so the mapping between pixels and
 * content is the same with or without it.
 */
#include "platform/display_metrics.hpp"

#include <algorithm>
#include <cmath>

#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

DisplayMetrics computeDisplayMetrics(const DisplayConfig& config, double pixelWidth, double pixelHeight,
                                     const std::optional<Bounds>& shownArea) {
  const double cw = config.contentWidth, ch = config.contentHeight;
  if (!(cw > 0 && ch > 0 && pixelWidth > 0 && pixelHeight > 0)) {
    throw ContractError(errors::kMetricsNoSize);
  }
  // As the shown area holds the content area, the trim below can never cut into the content.
  if (shownArea &&
      !(shownArea->xMin <= 0 && shownArea->yMin <= 0 && shownArea->xMax >= cw && shownArea->yMax >= ch)) {
    throw ContractError(errors::kMetricsShownArea);
  }
  DisplayMetrics m;
  m.pixelWidth = static_cast<int>(std::lround(pixelWidth));
  m.pixelHeight = static_cast<int>(std::lround(pixelHeight));
  // The axis that fits first keeps the content size exactly; the other one gets the extra space.
  if (pixelWidth * ch <= pixelHeight * cw) {
    m.scale = pixelWidth / cw;
    m.viewableWidth = cw;
    m.viewableHeight = pixelHeight * cw / pixelWidth;
  } else {
    // For 480 × 320 content on 1136 × 640 pixels the scale is 2 and the viewable width 568, so the
    // left origin becomes (480 - 568) / 2 = -44.
    m.scale = pixelHeight / ch;
    m.viewableHeight = ch;
    m.viewableWidth = pixelWidth * ch / pixelHeight;
  }
  m.contentScaleX = m.contentScaleY = 1 / m.scale;
  m.pixelOriginX = m.screenOriginX = (cw - m.viewableWidth) / 2;
  m.pixelOriginY = m.screenOriginY = (ch - m.viewableHeight) / 2;
  if (shownArea) {
    // Right and bottom are taken before the origin moves, since they are measured from the old
    // one. With an origin of -44, a width of 568 and a shown area from -20 to 500, right is 500,
    // the origin -20 and the width 520.
    const double right = std::min(m.screenOriginX + m.viewableWidth, shownArea->xMax);
    const double bottom = std::min(m.screenOriginY + m.viewableHeight, shownArea->yMax);
    m.screenOriginX = std::max(m.screenOriginX, shownArea->xMin);
    m.screenOriginY = std::max(m.screenOriginY, shownArea->yMin);
    m.viewableWidth = right - m.screenOriginX;
    m.viewableHeight = bottom - m.screenOriginY;
  }
  return m;
}

bool useDoubleResolution(const DisplayMetrics& metrics, const DisplayConfig& config) {
  return metrics.scale >= config.imageSuffixScale;
}

}  // namespace platform
