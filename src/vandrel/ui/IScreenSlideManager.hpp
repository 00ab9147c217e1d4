#pragma once
// Animates a slide show's position to a screen.
#include <functional>
#include <memory>

#include "vandrel/ui/IScreenSlideShowController.hpp"

namespace vandrel::ui {

class IScreenSlideManager {
 public:
  virtual ~IScreenSlideManager() = default;

  virtual void setScreenSlideShowController(std::weak_ptr<IScreenSlideShowController> controller) = 0;
  virtual void slideToScreen(int index) = 0;
  // Stops a running slide where it is and reports it to the stopped callback.
  virtual void stopSliding() = 0;
  // Stops a running slide without any report (its owner is going away, or a new slide replaces it).
  virtual void abandonSliding() = 0;
  // Each callback receives the slide's target index.
  virtual void registerSlidingStartedCallback(std::function<void(int)> callback) = 0;
  virtual void registerSlidingFinishedCallback(std::function<void(int)> callback) = 0;
  virtual void registerSlidingStoppedCallback(std::function<void(int)> callback) = 0;
};

}  // namespace vandrel::ui
