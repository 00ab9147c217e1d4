#pragma once
// A display group with a default view and an over view that turns the touches on it into "button" events.
//
// It follows one touch at a time. With switch mode a selection toggles it between active and inactive and the
// views show only that state; with list mode a scrolling list hands it the touches and the first movement
// ends the press. Listeners may remove or drop the button from inside their call: the button keeps itself
// alive until its step is over.
#include <functional>
#include <memory>
#include <optional>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "platform/listener_list.hpp"
#include "vandrel/ui/IButton.hpp"

namespace vandrel::ui {

class Button final : public platform::Group, public IButton {
  struct Token {
    explicit Token() = default;
  };

 public:
  // Each view may be null. The default view is shown, the over view hidden; the hit area goes on top,
  // invisible and still hit-testable, and receives the touches in place of the button.
  static std::shared_ptr<Button> create(std::shared_ptr<platform::DisplayObject> defaultView = nullptr,
                                        std::shared_ptr<platform::DisplayObject> overView = nullptr,
                                        std::shared_ptr<platform::DisplayObject> hitArea = nullptr);
  Button(Token, std::shared_ptr<platform::DisplayObject> defaultView,
         std::shared_ptr<platform::DisplayObject> overView, std::shared_ptr<platform::DisplayObject> hitArea);

  [[nodiscard]] bool isSwitchButton() const override { return switchMode_; }
  // Either way, shows the default view and hides the over view.
  void setSwitchButton(bool on) override;
  [[nodiscard]] bool isSwitchActive() const override { return switchActive_; }
  // Shows the state's view; dispatches nothing.
  void setSwitchActive(bool active) override;
  void setUserDeactivationEnabled(bool on) override { userDeactivation_ = on; }
  [[nodiscard]] bool isEnabled() const { return enabled_; }
  // A disabled button consumes every touch and dispatches nothing.
  void setEnabled(bool on) override { enabled_ = on; }
  void setMultitouchSupported(bool on) override { multitouch_ = on; }
  [[nodiscard]] bool isMultitouchSupported() const override { return multitouch_; }
  void setTouchPropagationEnabled(bool on) override { propagation_ = on; }
  [[nodiscard]] bool isTouchPropagationEnabled() const override { return propagation_; }
  // A "moved" event in list mode is dispatched wherever it is; any other event only when its point lies
  // strictly inside the touch receiver. nullopt: not handled.
  std::optional<bool> touch(const TouchEvent& event) override;
  void setScrollListBehaviour(bool on) override { listMode_ = on; }
  [[nodiscard]] bool isScrollListBehaviour() const { return listMode_; }

  [[nodiscard]] platform::Handle addButtonListener(std::function<void(const ButtonEvent&)> listener) override;

  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& defaultView() const { return defaultView_; }
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& overView() const { return overView_; }
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& hitArea() const { return hitArea_; }
  [[nodiscard]] bool isTracking() const { return tracking_; }

 private:
  void attachListener();
  std::optional<bool> dispatchTouch(const TouchEvent& event);
  void beganStep(const TouchEvent& event);
  void movedStep(const TouchEvent& event);
  void endedStep(const TouchEvent& event);
  void cancelledStep(const TouchEvent& event);
  void toggle(const TouchEvent& event);
  void releaseFocus(int touchId);
  void showOver(bool over);
  void emit(ButtonPhase phase, const TouchEvent& event);
  [[nodiscard]] bool isInside(double x, double y) const;
  [[nodiscard]] platform::DisplayObject& touchReceiver();

  std::shared_ptr<platform::DisplayObject> defaultView_;
  std::shared_ptr<platform::DisplayObject> overView_;
  std::shared_ptr<platform::DisplayObject> hitArea_;
  platform::Handle touchListener_;
  platform::ListenerList<void(const ButtonEvent&)> listeners_;

  bool enabled_ = true;
  bool switchMode_ = false;
  bool switchActive_ = false;
  bool userDeactivation_ = true;
  bool listMode_ = false;
  bool multitouch_ = false;
  bool propagation_ = false;

  bool tracking_ = false;
  int touchId_ = 0;
  bool inside_ = false;
};

}  // namespace vandrel::ui
