#pragma once
// The base of scene animations: start moves the incoming and the outgoing scene (either may be absent) and
// calls done with the animation exactly once, when it has ended; revertScenes puts the scenes back where they
// were when start began.
#include <memory>

#include "vandrel/core/Callable.hpp"
#include "vandrel/graphics/scene/Scene.hpp"

namespace vandrel {

class SceneAnimation : public std::enable_shared_from_this<SceneAnimation> {
 public:
  using Done = std::shared_ptr<const Callable<void(SceneAnimation&)>>;

  virtual ~SceneAnimation() = default;
  SceneAnimation(const SceneAnimation&) = delete;
  SceneAnimation& operator=(const SceneAnimation&) = delete;

  virtual void start(std::shared_ptr<Scene> newScene, std::shared_ptr<Scene> oldScene, Done done) = 0;
  virtual void revertScenes() = 0;

 protected:
  SceneAnimation() = default;
};

}  // namespace vandrel
