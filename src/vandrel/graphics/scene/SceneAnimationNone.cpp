/*
 * Moves nothing and passes done to a timer action that runs once with a delay of 0, the closure
 * keeping the animation alive until then.
 */
#include "vandrel/graphics/scene/SceneAnimationNone.hpp"

#include <utility>

#include "vandrel/core/Function.hpp"
#include "vandrel/core/action/ActionPerformWithDelay.hpp"

namespace vandrel {

void SceneAnimationNone::start(std::shared_ptr<Scene>, std::shared_ptr<Scene>, Done done) {
  auto call = Function<>::create([self = shared_from_this(), done = std::move(done)] {
    if (done) done->call(*self);
  });
  ActionPerformWithDelay::create(0, std::move(call), 1)->run();
}

}  // namespace vandrel
