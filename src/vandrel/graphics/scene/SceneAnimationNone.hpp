#pragma once
// Changes scenes without motion: done comes on the next timer tick.
#include <memory>

#include "vandrel/graphics/scene/SceneAnimation.hpp"

namespace vandrel {

class SceneAnimationNone final : public SceneAnimation {
 public:
  static std::shared_ptr<SceneAnimationNone> create() { return std::make_shared<SceneAnimationNone>(); }

  void start(std::shared_ptr<Scene> newScene, std::shared_ptr<Scene> oldScene, Done done) override;
  void revertScenes() override {}
};

}  // namespace vandrel
