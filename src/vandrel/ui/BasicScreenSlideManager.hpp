#pragma once
// Slides a slide show's position to a screen with an ease-out curve over a fixed duration: a tween animates a
// value and a per-frame listener copies it into the position while the slide runs.
#include <functional>
#include <memory>

#include "platform/handle.hpp"
#include "vandrel/ui/IScreenSlideManager.hpp"

namespace vandrel::ui {

class BasicScreenSlideManager final : public IScreenSlideManager {
 public:
  static constexpr double defaultDuration = 800;

  explicit BasicScreenSlideManager(double durationMs = defaultDuration);
  ~BasicScreenSlideManager() override;

  void setScreenSlideShowController(std::weak_ptr<IScreenSlideShowController> controller) override;
  // Replaces a running slide silently; reports "started" with the index, later "finished".
  void slideToScreen(int index) override;
  void stopSliding() override;
  void abandonSliding() override;
  void registerSlidingStartedCallback(std::function<void(int)> callback) override;
  void registerSlidingFinishedCallback(std::function<void(int)> callback) override;
  void registerSlidingStoppedCallback(std::function<void(int)> callback) override;

  [[nodiscard]] bool isSliding() const { return sliding_; }
  [[nodiscard]] double getDuration() const { return duration_; }
  [[nodiscard]] int getTargetIndex() const { return targetIndex_; }

 private:
  void completed();

  double duration_;
  int targetIndex_ = 0;
  double targetPosition_ = 0;
  bool sliding_ = false;
  double value_ = 0;
  platform::Handle transition_;
  platform::Handle copying_;
  std::function<void(int)> started_, finished_, stopped_;
  std::weak_ptr<IScreenSlideShowController> controller_;
  // Expires with the manager: callbacks may destroy it.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace vandrel::ui
