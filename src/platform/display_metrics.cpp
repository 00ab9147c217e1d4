#include "platform/display_metrics.hpp"

#include <cmath>

#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

DisplayMetrics computeDisplayMetrics(const DisplayConfig& config, double pixelWidth, double pixelHeight) {
  const double cw = config.contentWidth, ch = config.contentHeight;
  if (!(cw > 0 && ch > 0 && pixelWidth > 0 && pixelHeight > 0)) {
    throw ContractError(errors::kMetricsNoSize);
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
    m.scale = pixelHeight / ch;
    m.viewableHeight = ch;
    m.viewableWidth = pixelWidth * ch / pixelHeight;
  }
  m.contentScaleX = m.contentScaleY = 1 / m.scale;
  m.screenOriginX = (cw - m.viewableWidth) / 2;
  m.screenOriginY = (ch - m.viewableHeight) / 2;
  return m;
}

bool useDoubleResolution(const DisplayMetrics& metrics, const DisplayConfig& config) {
  return metrics.scale >= config.imageSuffixScale;
}

}  // namespace platform
