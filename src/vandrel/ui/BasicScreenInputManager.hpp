#pragma once
// Follows one touch on an invisible rectangle centred on the slide show's origin: drags the screens (at half
// speed beyond either end) and, on release, slides to the screen the position and the finger's speed at the
// release point to. It never consumes a touch.
#include <deque>
#include <functional>
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/ui/IScreenInputManager.hpp"
#include "vandrel/ui/Orientation.hpp"

namespace vandrel::ui {

class BasicScreenInputManager final : public IScreenInputManager {
 public:
  // Above this speed (units per second along the axis) a release is a fling.
  static constexpr double flingSpeed = 280;
  // The speed at a release is the finger's movement over this many milliseconds before it (over the whole
  // touch when it is younger), so a finger that rested before lifting has none.
  static constexpr double speedWindow = 100;

  BasicScreenInputManager(double width, double height, Orientation orientation);

  void setScreenSlideShowController(std::weak_ptr<IScreenSlideShowController> controller) override;
  // The first call makes the touch rectangle; every call inserts it into the container.
  void setInteractiveContainer(platform::Group& container) override;
  // Called with every handled touch event after the manager's own step; an empty function is ignored.
  void setTouchEventCallback(std::function<void(const TouchEvent&)> callback) override;

  [[nodiscard]] const std::shared_ptr<platform::Rect>& touchRect() const { return rect_; }
  [[nodiscard]] bool isTracking() const { return tracking_; }

 private:
  bool handle(const TouchEvent& event);
  void began(IScreenSlideShowController& c, double coordinate);
  void moved(IScreenSlideShowController& c, double coordinate);
  void released(IScreenSlideShowController& c);
  [[nodiscard]] double axisOf(const TouchEvent& event) const;

  double width_, height_;
  Orientation orientation_;
  std::shared_ptr<platform::Rect> rect_;
  platform::Handle listener_;
  std::function<void(const TouchEvent&)> callback_;
  std::weak_ptr<IScreenSlideShowController> controller_;

  bool tracking_ = false;
  int touchId_ = 0;
  struct Sample {
    double time;
    double coordinate;
  };
  // The touch's start and its movements within the speed window, with the last one before it.
  std::deque<Sample> samples_;
  double lastCoordinate_ = 0;
  // Expires with the manager: a slide it starts may end in a listener that destroys the slide show.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace vandrel::ui
