#pragma once
// The toolkit's modal dialog: a background and a body in a display group, shown on the stage or inside a
// group. While it is shown, an invisible blocker under it swallows every touch and tap on the area it covers;
// while it animates in or out, a second one over the body keeps the body's own controls from being touched.
//
// A dismiss while the show animation still runs ends that animation (its shown callback never comes) and
// dismisses from wherever the body is at that moment.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "vandrel/geom/Rect.hpp"
#include "vandrel/ui/DialogAnimation.hpp"

namespace vandrel::ui {

class Dialog final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  using Callback = std::function<void(Dialog&)>;

  // Without a background an empty group stands in for it.
  static std::shared_ptr<Dialog> create(std::shared_ptr<platform::DisplayObject> body,
                                        std::shared_ptr<platform::DisplayObject> background = nullptr);
  Dialog(Token, std::shared_ptr<platform::DisplayObject> body,
         std::shared_ptr<platform::DisplayObject> background);
  ~Dialog() override;

  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& getBody() const { return body_; }
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& getBackground() const { return background_; }

  // On the stage, the blocker covering `area` (content coordinates); `shown` comes when the animation is done.
  void show(const Rect& area, std::shared_ptr<DialogAnimation> animation, Callback shown = nullptr);
  // Inside `group`, the blocker covering the group; the dialog keeps the screen position its coordinates gave.
  void showAboveGroup(platform::Group& group, std::shared_ptr<DialogAnimation> animation,
                      Callback shown = nullptr);
  // When the animation is done: the blocker goes, `dismissed` is called, the dialog is destroyed and removed.
  void dismiss(std::shared_ptr<DialogAnimation> animation, Callback dismissed = nullptr);
  // Disabled, the body's controls receive no touches.
  void setEnabled(bool enabled);
  // Destroys the current animation.
  void destroy();

  [[nodiscard]] const std::shared_ptr<platform::Rect>& blocker() const { return blocker_; }
  [[nodiscard]] const std::shared_ptr<platform::Rect>& disabler() const { return disabler_; }
  [[nodiscard]] bool isShowing() const { return showing_; }

 private:
  static std::shared_ptr<platform::Rect> makeCatcher(std::vector<platform::Handle>& handles);
  static void cover(platform::Rect& rect, double left, double top, double width, double height);
  void animate(bool showing);
  void onShown();
  void onDismissed();

  std::shared_ptr<platform::DisplayObject> body_;
  std::shared_ptr<platform::DisplayObject> background_;
  std::shared_ptr<platform::Rect> blocker_;
  std::shared_ptr<platform::Rect> disabler_;
  std::vector<platform::Handle> handles_;
  std::shared_ptr<DialogAnimation> animation_;
  Callback shown_;
  Callback dismissed_;
  bool showing_ = false;  // the show animation runs
};

}  // namespace vandrel::ui
