#pragma once
// The display's live figures: its configuration and the metrics for the screen's current size. One is shared
// by everything that maps content to the screen (the platform, its alerts and overlays, the frame loop's
// pointer mapping, the render backend, the text measurer), so a resize told here reaches them all.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/display_metrics.hpp"
#include "platform/handle.hpp"
#include "platform/listener_list.hpp"

namespace platform {

class Viewport final {
 public:
  // A screen of no area is a contract error.
  Viewport(DisplayConfig config, double pixelWidth, double pixelHeight);

  [[nodiscard]] const DisplayConfig& config() const { return config_; }
  [[nodiscard]] const DisplayMetrics& metrics() const { return metrics_; }
  // The screen now has this size in pixels; a size of no area is ignored (a minimised window). Returns whether
  // the metrics changed.
  bool resize(double pixelWidth, double pixelHeight);
  // Nothing beyond `area` (content coordinates, holding the content area) is shown, whatever the screen's
  // shape; the visible screen stops at it. Returns whether the metrics changed.
  bool limitShownArea(const Bounds& area);
  [[nodiscard]] const std::optional<Bounds>& shownArea() const { return shownArea_; }
  // Called after each change of the metrics, oldest listener first (on the thread that made the change).
  [[nodiscard]] Handle addChangeListener(std::function<void()> listener);
  // Counts the changes of the metrics, so a consumer can tell that it must follow.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }
  [[nodiscard]] double pixelWidth() const { return pixelWidth_; }
  [[nodiscard]] double pixelHeight() const { return pixelHeight_; }
  [[nodiscard]] bool useDoubleResolution() const { return platform::useDoubleResolution(metrics_, config_); }

 private:
  bool recompute();

  DisplayConfig config_;
  double pixelWidth_, pixelHeight_;
  std::optional<Bounds> shownArea_;
  DisplayMetrics metrics_;
  std::uint64_t revision_ = 0;
  ListenerList<void()> listeners_;
};

}  // namespace platform
