#pragma once
// What the scroll input calls on the thing it drives, and what a scrollable view offers its owner.
#include <functional>
#include <optional>
#include <vector>

namespace vandrel::ui {

class IScrollable {
 public:
  virtual ~IScrollable() = default;

  // A drag step (the flag is not used).
  virtual void scrollByDelta(double dx, double dy, bool flag = false) = 0;
  // A release with a velocity in units per second (the flag is not used).
  virtual void scrollByVelocity(double vx, double vy, bool flag = false) = 0;
  virtual void stopScrolling() = 0;
  // In descending order; nullopt removes them.
  virtual void setScrollStopPoints(std::optional<std::vector<double>> points) = 0;
  virtual void scrollToStopPoint(double point, bool animated) = 0;
  virtual void registerStopPointSelectedCallback(std::function<void(double)> callback) = 0;
  virtual void registerContentMoveFinishedCallback(std::function<void()> callback) = 0;
};

}  // namespace vandrel::ui
