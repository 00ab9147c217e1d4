#pragma once
// Moves a content object (x, y its top-left corner) inside a view rectangle: follows drag steps (at half speed
// beyond the view's edges), lets released content glide with constant deceleration, springs it back into the
// view, and steers a release to a stop point when there are stop points and exactly one axis is enabled.
//
// Its per-frame step runs from construction to destroy, at rest too. Positions stay on whole units. destroy
// (and the destructor) also cancels the running transitions, so nothing moves or calls back afterwards.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/geom/Rect.hpp"
#include "vandrel/geom/Vector2.hpp"
#include "vandrel/ui/EdgeState.hpp"
#include "vandrel/ui/IScrollable.hpp"

namespace vandrel::ui {

class ContentPositionController final : public IScrollable,
                                        public std::enable_shared_from_this<ContentPositionController> {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr double snapSpeedThreshold = 200;  // units/s: below it a release snaps to the nearest point
  static constexpr double minAnimationTime = 300;    // ms
  static constexpr double deceleration = 2000;       // units/s²
  static constexpr double bounceTime = 1000;         // ms

  // Places the content at the view's corner, rounded, and starts the per-frame step.
  static std::shared_ptr<ContentPositionController> create(std::shared_ptr<platform::DisplayObject> content,
                                                           Rect view, bool horizontal, bool vertical);
  ContentPositionController(Token, std::shared_ptr<platform::DisplayObject> content, Rect view, bool horizontal,
                            bool vertical);
  ~ContentPositionController() override;

  void scrollByDelta(double dx, double dy, bool flag = false) override;
  void scrollByVelocity(double vx, double vy, bool flag = false) override;
  // Cancels both transitions, ends free motion and the steering to a stop point; calls nothing.
  void stopScrolling() override;
  void setScrollStopPoints(std::optional<std::vector<double>> points) override;
  void scrollToStopPoint(double point, bool animated) override;
  void registerStopPointSelectedCallback(std::function<void(double)> callback) override;
  void registerContentMoveFinishedCallback(std::function<void()> callback) override;
  void destroy();

  // The lengths scrolled in place of the content's width and height (a list sets them); nullopt: its own.
  void setScrollableWidth(std::optional<double> width) { scrollableWidth_ = width; }
  void setScrollableHeight(std::optional<double> height) { scrollableHeight_ = height; }

  [[nodiscard]] EdgeState getXState() const { return xState_; }
  [[nodiscard]] EdgeState getYState() const { return yState_; }
  [[nodiscard]] bool isGliding() const { return direction_.has_value(); }
  [[nodiscard]] bool isSnapping() const { return snapping_; }
  [[nodiscard]] bool isAnimating() const { return xTransition_.active() || yTransition_.active(); }
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& content() const { return content_; }
  [[nodiscard]] const Rect& view() const { return view_; }

  // The stop-point searches over a descending list; nullopt when they find nothing.
  static std::optional<double> downwardSearch(const std::vector<double>& descending, double t);
  static std::optional<double> upwardSearch(const std::vector<double>& ascending, double t);
  static std::optional<double> nearestSearch(const std::vector<double>& descending, double t);

 private:
  void start();
  void frame();
  void bounceX();
  void bounceY();
  void updateXState();
  void updateYState();
  [[nodiscard]] double contentWidth() const;
  [[nodiscard]] double contentHeight() const;
  [[nodiscard]] bool hasStopPoints() const { return stopPoints_ && !stopPoints_->empty(); }
  [[nodiscard]] std::optional<double> chooseStopPoint(const Vector2& velocity) const;
  platform::Handle transitionTo(platform::Property property, double target, double timeMs,
                                double (*ease)(double, double, double, double), std::function<void()> done);
  void moveFinished();
  // One drag step on an axis: the content goes to the exact position plus the move, rounded; returns the new
  // exact position. The fraction a step leaves is kept for the next, so slow drags lose and double nothing.
  static double dragTo(platform::DisplayObject& content, platform::Property axis, double exact, double move);

  std::shared_ptr<platform::DisplayObject> content_;
  Rect view_;
  bool horizontal_;
  bool vertical_;
  std::optional<double> scrollableWidth_, scrollableHeight_;

  double lastFrameTime_ = 0;
  double dragX_ = 0, dragY_ = 0;      // where the drag steps put the content before rounding
  std::optional<Vector2> direction_;  // free motion; nullopt when there is none
  double initialSpeed_ = 0;
  double speed_ = 0;
  double motionTime_ = 0;  // seconds
  EdgeState xState_ = EdgeState::Inside;
  EdgeState yState_ = EdgeState::Inside;
  platform::Handle xTransition_;
  platform::Handle yTransition_;
  std::optional<std::vector<double>> stopPoints_;
  std::vector<double> reversedStopPoints_;
  std::optional<double> targetStopPoint_;
  bool snapping_ = false;
  std::function<void(double)> stopPointSelected_;
  std::function<void()> moveFinished_;
  platform::Handle frameListener_;
  bool destroyed_ = false;
};

}  // namespace vandrel::ui
