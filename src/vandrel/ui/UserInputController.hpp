#pragma once
// Follows one touch on an input rectangle and drives a scrollable with it: drag steps while the finger moves,
// and on release a velocity measured over the last five touch samples at most. It never consumes a touch.
// A touch that loses the stage focus to another object arrives as "cancelled" and is released like an end.
#include <functional>
#include <memory>
#include <optional>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/geom/Point2D.hpp"
#include "vandrel/ui/IScrollable.hpp"
#include "vandrel/ui/PlatformInput.hpp"
#include "vandrel/ui/Touch.hpp"
#include "vandrel/util/Queue.hpp"

namespace vandrel::ui {

class UserInputController final : public std::enable_shared_from_this<UserInputController> {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr std::size_t historySize = 5;

  static std::shared_ptr<UserInputController> create(std::weak_ptr<IScrollable> scrollable,
                                                     std::shared_ptr<platform::DisplayObject> inputRect);
  UserInputController(Token, std::weak_ptr<IScrollable> scrollable,
                      std::shared_ptr<platform::DisplayObject> inputRect);
  ~UserInputController();

  // Called with every handled touch event, after the controller's own step.
  void registerTouchEventCallback(std::function<void(const TouchEvent&)> callback);
  // Called first thing whenever a tracked touch begins.
  void registerContentMoveStartedCallback(std::function<void()> callback);
  // Releases a tracked touch at its last point; nothing without one.
  void cancelScrolling();
  // Releases the stage focus it holds and stops listening.
  void destroy();

  [[nodiscard]] bool isTracking() const { return tracking_; }
  [[nodiscard]] bool isDragging() const { return dragging_; }

 private:
  void listen();
  void handle(const TouchEvent& event);
  void began(const Point2D& point);
  void moved(const Point2D& point);
  void release(const Point2D& point);

  std::weak_ptr<IScrollable> scrollable_;
  std::shared_ptr<platform::DisplayObject> rect_;
  platform::Handle listener_;
  bool tracking_ = false;
  int touchId_ = 0;
  bool dragging_ = false;
  Point2D lastPoint_;
  Queue<Touch> history_;
  std::function<void(const TouchEvent&)> touchCallback_;
  std::function<void()> moveStarted_;
};

}  // namespace vandrel::ui
