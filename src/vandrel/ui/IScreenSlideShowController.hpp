#pragma once
// The operations a slide show offers its owner and its managers.
#include <memory>

namespace platform {
class DisplayObject;
}

namespace vandrel::ui {

class IScreenSlideShowController {
 public:
  virtual ~IScreenSlideShowController() = default;

  virtual void slideToScreen(int index) = 0;
  virtual void stopSliding() = 0;
  [[nodiscard]] virtual int getMaxIndex() const = 0;
  [[nodiscard]] virtual double getPosition() const = 0;
  virtual void setPosition(double position) = 0;
  [[nodiscard]] virtual double getStep() const = 0;
  virtual void insertScreenAt(std::shared_ptr<platform::DisplayObject> screen, int index) = 0;
  virtual void removeScreenFrom(int index) = 0;
  // The nearest whole number to position ÷ step, plus 1; not clamped to the screens there are.
  [[nodiscard]] virtual int getSelectedScreenIndex() const = 0;
  // Animated: slideToScreen with its events. Otherwise the position jumps at once and nothing is dispatched.
  virtual void setSelectedScreenIndex(int index, bool animated) = 0;
};

}  // namespace vandrel::ui
