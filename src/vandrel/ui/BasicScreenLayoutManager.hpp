#pragma once
// Lines screens up along one axis at a fixed step in a container of its own, and moves the container by the
// position: screen i lies at (i − 1) × step, so position (i − 1) × step shows it at the slide show's origin.
#include <map>
#include <memory>

#include "platform/display.hpp"
#include "vandrel/ui/IScreenLayoutManager.hpp"
#include "vandrel/ui/Orientation.hpp"

namespace vandrel::ui {

class BasicScreenLayoutManager final : public IScreenLayoutManager {
 public:
  BasicScreenLayoutManager(Orientation orientation, double step);

  void setScreenSlideShowController(std::weak_ptr<IScreenSlideShowController> controller) override;
  // The highest index holding a screen, 0 with none.
  [[nodiscard]] int getMaxIndex() const override;
  void setPosition(double position) override;
  [[nodiscard]] double getPosition() const override { return position_; }
  [[nodiscard]] double getStep() const override { return step_; }
  // A screen that held the index before is forgotten but stays in the container.
  void insertScreenAt(std::shared_ptr<platform::DisplayObject> screen, int index) override;
  // Forgets the screen; removing its display object is its owner's business.
  void removeScreenFrom(int index) override;
  void setScreensContainer(platform::Group& container) override;
  // Replaces the extra offset; the container moves by the difference on both axes.
  void setPositionDelta(double dx, double dy);

  [[nodiscard]] std::shared_ptr<platform::DisplayObject> screenAt(int index) const;
  [[nodiscard]] const std::shared_ptr<platform::Group>& container() const { return container_; }

 private:
  Orientation orientation_;
  double step_;
  double position_ = 0;
  std::map<int, std::shared_ptr<platform::DisplayObject>> screens_;
  std::shared_ptr<platform::Group> container_;
  double dx_ = 0, dy_ = 0;
  std::weak_ptr<IScreenSlideShowController> controller_;
};

}  // namespace vandrel::ui
