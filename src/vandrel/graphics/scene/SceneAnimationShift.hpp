#pragma once
// Slides the scenes across a screen rectangle (content coordinates): the incoming scene from just outside the
// rectangle, on the side the direction comes from, to where it stands; the outgoing one along with it (both
// move as one strip), or, alone, out of the rectangle in the direction. Each slide is an ActionTransitionTo
// of x and y in the action manager's root group; done comes when the later one ends.
#include <memory>
#include <string>
#include <string_view>

#include "platform/types.hpp"
#include "vandrel/core/action/ease/Ease.hpp"
#include "vandrel/geom/Rect.hpp"
#include "vandrel/graphics/scene/SceneAnimation.hpp"
#include "vandrel/graphics/scene/ShiftDirection.hpp"

namespace vandrel {

class SceneAnimationShift final : public SceneAnimation {
 public:
  static constexpr double kDefaultDuration = 500;

  static std::shared_ptr<SceneAnimationShift> create(const Rect& screen);
  explicit SceneAnimationShift(const Rect& screen);

  void setDuration(double ms) { duration_ = ms; }
  // One of the ShiftDirection values; another one makes the next start raise.
  void setDirection(std::string_view direction) { direction_ = direction; }
  void setEase(std::shared_ptr<const Ease> ease) { ease_ = std::move(ease); }

  // Neither scene raises, as does a direction outside the enumeration.
  void start(std::shared_ptr<Scene> newScene, std::shared_ptr<Scene> oldScene, Done done) override;
  void revertScenes() override;

 private:
  void slide(const std::shared_ptr<Scene>& scene, platform::Point to, bool incoming);
  void oneDone(bool incoming);

  Rect screen_;
  double duration_ = kDefaultDuration;
  std::string direction_{ShiftDirection::ShiftDirection_Left};
  std::shared_ptr<const Ease> ease_;
  std::shared_ptr<Scene> new_, old_;
  platform::Point newStart_, newEnd_, oldBegin_;
  bool newDone_ = true, oldDone_ = true;
  Done done_;
};

}  // namespace vandrel
