#pragma once
// What the two shift animations share: the area the body moves across (content coordinates), the duration,
// the direction the body moves in, and the eases; two ActionTransitionTo at once, the body's x and y and the
// background's alpha, with done after the later of the two.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.hpp"
#include "vandrel/core/action/ActionTransitionTo.hpp"
#include "vandrel/core/action/ease/Ease.hpp"
#include "vandrel/geom/Rect.hpp"
#include "vandrel/graphics/scene/ShiftDirection.hpp"
#include "vandrel/ui/DialogAnimation.hpp"

namespace platform {
class DisplayObject;
}

namespace vandrel::ui {

class DialogAnimationShiftBody : public DialogAnimation {
 public:
  static constexpr double defaultDuration = 250;

  void setDuration(double ms) { duration_ = ms; }
  // One of the ShiftDirection values; another one makes the next start raise.
  void setDirection(std::string_view direction) { direction_ = direction; }
  void setEase(std::shared_ptr<const Ease> ease) { bodyEase_ = std::move(ease); }
  void setBgEase(std::shared_ptr<const Ease> ease) { bgEase_ = std::move(ease); }

  // Raises "Hodnota \"<direction>\" neni podporovana." for a direction outside the four, before moving.
  void start(const std::shared_ptr<Dialog>& dialog, Done done) final;
  // The body at its position, and the background at its alpha, from when start was called.
  void revertDialog() final;
  // Cancels every action it started.
  void destroy() final;

 protected:
  DialogAnimationShiftBody(const Rect& area, std::shared_ptr<const Ease> bodyEase,
                           std::shared_ptr<const Ease> bgEase);
  // Show: the body comes in from outside the area to where it stands; dismiss: it leaves the area.
  [[nodiscard]] virtual bool showing() const = 0;

 private:
  void animate(const std::shared_ptr<platform::DisplayObject>& target,
               std::vector<std::pair<platform::Property, double>> values, std::shared_ptr<const Ease> ease,
               bool body);
  void oneDone(bool body);

  Rect area_;
  double duration_ = defaultDuration;
  std::string direction_{ShiftDirection::ShiftDirection_Right};
  std::shared_ptr<const Ease> bodyEase_;
  std::shared_ptr<const Ease> bgEase_;
  std::shared_ptr<platform::DisplayObject> body_;
  std::shared_ptr<platform::DisplayObject> background_;
  platform::Point bodyStart_;
  double backgroundAlpha_ = 1;
  bool bodyDone_ = false, backgroundDone_ = false;
  std::vector<std::shared_ptr<ActionTransitionTo>> actions_;
  Done done_;
};

}  // namespace vandrel::ui
