/*
 * Hands done to a zero-delay action, so that it is called after start has returned and delayed_ is
 * set.
 */
#include "vandrel/ui/DialogAnimationNone.hpp"

#include <utility>

#include "vandrel/core/Function.hpp"

namespace vandrel::ui {

void DialogAnimationNone::start(const std::shared_ptr<Dialog>&, Done done) {
  // The pending call holds only a weak pointer, so it does not keep the animation alive.
  std::weak_ptr<DialogAnimation> weak = shared_from_this();
  delayed_ = ActionPerformWithDelay::create(0, Function<>::create([weak, done = std::move(done)] {
                                              if (auto self = weak.lock()) {
                                                if (done) done(*self);
                                              }
                                            }));
  delayed_->run();
}

void DialogAnimationNone::destroy() {
  if (delayed_) delayed_->cancel();
  delayed_.reset();
  DialogAnimation::destroy();
}

}  // namespace vandrel::ui
