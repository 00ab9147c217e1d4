#pragma once
// A ready-made slide show: basic layout, input and slide managers with a step of the width (horizontal) or the
// height (vertical) and the default slide duration. It dispatches every "slide" event of its inner slide show
// again with itself as the target.
#include <functional>
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "platform/listener_list.hpp"
#include "vandrel/ui/BasicScreenInputManager.hpp"
#include "vandrel/ui/BasicScreenLayoutManager.hpp"
#include "vandrel/ui/BasicScreenSlideManager.hpp"
#include "vandrel/ui/IScreenSlideShowController.hpp"
#include "vandrel/ui/Orientation.hpp"
#include "vandrel/ui/ScreenSlideShow.hpp"

namespace vandrel::ui {

class BasicScreenSlideShow final : public platform::Group, public IScreenSlideShowController {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<BasicScreenSlideShow> create(double width, double height, Orientation orientation);
  explicit BasicScreenSlideShow(Token) {}

  void slideToScreen(int index) override { show_->slideToScreen(index); }
  void stopSliding() override { show_->stopSliding(); }
  [[nodiscard]] int getMaxIndex() const override { return show_->getMaxIndex(); }
  [[nodiscard]] double getPosition() const override { return show_->getPosition(); }
  void setPosition(double position) override { show_->setPosition(position); }
  [[nodiscard]] double getStep() const override { return show_->getStep(); }
  void insertScreenAt(std::shared_ptr<platform::DisplayObject> screen, int index) override {
    show_->insertScreenAt(std::move(screen), index);
  }
  void removeScreenFrom(int index) override { show_->removeScreenFrom(index); }
  [[nodiscard]] int getSelectedScreenIndex() const override { return show_->getSelectedScreenIndex(); }
  void setSelectedScreenIndex(int index, bool animated) override {
    show_->setSelectedScreenIndex(index, animated);
  }

  [[nodiscard]] platform::Handle addSlideListener(std::function<void(const SlideEvent&)> listener);
  [[nodiscard]] const std::shared_ptr<ScreenSlideShow>& slideShow() const { return show_; }

 private:
  std::shared_ptr<ScreenSlideShow> show_;
  platform::Handle relay_;
  platform::ListenerList<void(const SlideEvent&)> listeners_;
};

}  // namespace vandrel::ui
