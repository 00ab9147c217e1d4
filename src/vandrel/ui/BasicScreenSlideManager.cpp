#include "vandrel/ui/BasicScreenSlideManager.hpp"

#include <utility>

#include "platform/ease.hpp"
#include "platform/platform.hpp"
#include "platform/transitions.hpp"
#include "vandrel/ui/PlatformInput.hpp"

namespace vandrel::ui {

BasicScreenSlideManager::BasicScreenSlideManager(double durationMs) : duration_(durationMs) {}

BasicScreenSlideManager::~BasicScreenSlideManager() { abandonSliding(); }

void BasicScreenSlideManager::setScreenSlideShowController(std::weak_ptr<IScreenSlideShowController> controller) {
  controller_ = std::move(controller);
}

void BasicScreenSlideManager::registerSlidingStartedCallback(std::function<void(int)> callback) {
  started_ = std::move(callback);
}
void BasicScreenSlideManager::registerSlidingFinishedCallback(std::function<void(int)> callback) {
  finished_ = std::move(callback);
}
void BasicScreenSlideManager::registerSlidingStoppedCallback(std::function<void(int)> callback) {
  stopped_ = std::move(callback);
}

void BasicScreenSlideManager::slideToScreen(int index) {
  abandonSliding();
  auto controller = controller_.lock();
  if (!controller) return;
  targetIndex_ = index;
  const std::weak_ptr<int> life = life_;
  if (auto cb = started_) cb(index);
  if (life.expired()) return;
  targetPosition_ = (index - 1) * controller->getStep();
  value_ = controller->getPosition();
  sliding_ = true;
  platform::TransitionParams params;
  params.time = duration_;
  params.ease = platform::ease::outCubic;
  // The handles go with the manager, so `this` never outlives them.
  params.onComplete = [this] { completed(); };
  transition_ = platform::current().transitions().tween(value_, targetPosition_, std::move(params),
                                                        [this](double v) { value_ = v; });
  copying_ = input::addFrameListener([this] {
    if (auto c = controller_.lock()) c->setPosition(value_);
  });
}

void BasicScreenSlideManager::completed() {
  copying_.cancel();
  transition_.release();
  sliding_ = false;
  auto controller = controller_.lock();
  if (controller) controller->setPosition(targetPosition_);
  const int index = targetIndex_;
  // A copy: the callback may destroy the slide show and with it this manager.
  if (auto cb = finished_) cb(index);
}

void BasicScreenSlideManager::stopSliding() {
  if (!sliding_) return;
  abandonSliding();
  if (auto cb = stopped_) cb(targetIndex_);
}

void BasicScreenSlideManager::abandonSliding() {
  copying_.cancel();
  transition_.cancel();
  sliding_ = false;
}

}  // namespace vandrel::ui
