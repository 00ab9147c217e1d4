#pragma once
// The run's invisible touch layer over the safe zone: reports a touch going down, going up, and a flick (a drag
// of more than 50 units from where the touch began). It never consumes a touch, so the objects below it get
// every touch as well.
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"

namespace game {

class TouchLayerListener {
 public:
  virtual ~TouchLayerListener() = default;
  virtual void onTouchDown(const platform::TouchEvent& event) = 0;
  virtual void onTouchUp(const platform::TouchEvent& event) = 0;
  virtual void onFlick(const platform::TouchEvent& event) = 0;
};

class UserInputController final {
 public:
  static constexpr double kFlickThreshold = 50;

  // The listener must outlive the layer's touches (its owner removes the layer first).
  explicit UserInputController(TouchLayerListener& listener);
  UserInputController(const UserInputController&) = delete;
  UserInputController& operator=(const UserInputController&) = delete;

  // The layer's display group; the owner inserts it.
  [[nodiscard]] const std::shared_ptr<platform::Group>& group() const { return group_; }
  // Disarms the flick for the touch in progress.
  void cancelFlickTracking() { flickArmed_ = false; }

 private:
  bool onTouch(const platform::TouchEvent& event);

  TouchLayerListener& listener_;
  std::shared_ptr<platform::Group> group_;
  std::shared_ptr<platform::Rect> area_;
  platform::Handle touchHandle_;
  double startX_ = 0, startY_ = 0;
  bool started_ = false;
  bool flickArmed_ = false;
};

}  // namespace game
