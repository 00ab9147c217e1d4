/*
 * An interface for the part of a slide show that holds its position, step and screens; the slide
 * show forwards its own calls of the same names here. The controller is handed over before the
 * container.
 */
#pragma once
// Places a slide show's screens and moves them as a whole.
#include <memory>

#include "vandrel/ui/IScreenSlideShowController.hpp"

namespace platform {
class DisplayObject;
class Group;
}  // namespace platform

namespace vandrel::ui {

class IScreenLayoutManager {
 public:
  virtual ~IScreenLayoutManager() = default;

  virtual void setScreenSlideShowController(std::weak_ptr<IScreenSlideShowController> controller) = 0;
  [[nodiscard]] virtual int getMaxIndex() const = 0;
  // Screen n rests at (n − 1) × step, so with a step of 300 screen 3 is at 600.
  virtual void setPosition(double position) = 0;
  [[nodiscard]] virtual double getPosition() const = 0;
  // The slide show divides the position by this to find the selected screen; for 0 it reports
  // screen 1.
  [[nodiscard]] virtual double getStep() const = 0;
  virtual void insertScreenAt(std::shared_ptr<platform::DisplayObject> screen, int index) = 0;
  virtual void removeScreenFrom(int index) = 0;
  virtual void setScreensContainer(platform::Group& container) = 0;
};

}  // namespace vandrel::ui
