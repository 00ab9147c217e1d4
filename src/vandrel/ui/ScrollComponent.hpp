#pragma once
// The toolkit's scrollable view: a content group dragged and flung inside a view rectangle, with an optional
// invisible touch area, iOS-style scrollbars and a mask. Layers, bottom to top: the content, the scrollbars,
// the touch area.
//
// Its owner calls destroy before letting it go: the touch listener ends, the stage focus is given up, the
// per-frame work and the running transitions stop. A touch callback may destroy the component from inside
// its own call.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display.hpp"
#include "vandrel/ui/ContentPositionController.hpp"
#include "vandrel/ui/IOSScrollbarsController.hpp"
#include "vandrel/ui/IScrollable.hpp"
#include "vandrel/ui/PlatformInput.hpp"
#include "vandrel/ui/ScrollComponentDef.hpp"
#include "vandrel/ui/UserInputController.hpp"

namespace vandrel::ui {

class ScrollComponent final : public platform::Group, public IScrollable {
  struct Token {
    explicit Token() = default;
  };

 public:
  // Validates the definition (its errors are raised before anything is built). Without maskPosition and
  // with a mask, the definition's maskPosition becomes (0, 0).
  static std::shared_ptr<ScrollComponent> create(ScrollComponentDef& def);
  static std::shared_ptr<ScrollComponent> create(ScrollComponentDef&& def) { return create(def); }
  explicit ScrollComponent(Token) {}
  ~ScrollComponent() override;

  void scrollByDelta(double dx, double dy, bool flag = false) override;
  void scrollByVelocity(double vx, double vy, bool flag = false) override;
  void stopScrolling() override;
  void setScrollStopPoints(std::optional<std::vector<double>> points) override;
  void scrollToStopPoint(double point, bool animated) override;
  void registerStopPointSelectedCallback(std::function<void(double)> callback) override;
  // Called after the scrollbars were told to hide, when the content's motion ends.
  void registerContentMoveFinishedCallback(std::function<void()> callback) override;

  // Nothing without a touch area.
  void cancelScrolling();
  void registerTouchEventCallback(std::function<void(const TouchEvent&)> callback);

  void destroy();

  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& content() const { return content_; }
  [[nodiscard]] const std::shared_ptr<ContentPositionController>& positionController() const { return position_; }
  [[nodiscard]] const std::shared_ptr<UserInputController>& inputController() const { return input_; }
  [[nodiscard]] const std::shared_ptr<IOSScrollbarsController>& scrollbars() const { return scrollbars_; }
  [[nodiscard]] const std::shared_ptr<platform::Rect>& inputRect() const { return inputRect_; }

 private:
  std::shared_ptr<platform::DisplayObject> content_;
  std::shared_ptr<ContentPositionController> position_;
  std::shared_ptr<IOSScrollbarsController> scrollbars_;
  std::shared_ptr<platform::Rect> inputRect_;
  std::shared_ptr<UserInputController> input_;
  std::function<void()> moveFinished_;
};

}  // namespace vandrel::ui
