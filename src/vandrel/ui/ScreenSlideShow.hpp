#pragma once
// The toolkit's carousel: screens lined up along one axis at a fixed step, dragged by a finger and slid to a
// screen on release, built from exchangeable layout, input and slide managers.
//
// Destroying the slide show (or calling destroy) stops a running slide and its per-frame copying silently:
// a screen may be switched away in the middle of a slide.
#include <functional>
#include <memory>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "platform/listener_list.hpp"
#include "vandrel/ui/IScreenInputManager.hpp"
#include "vandrel/ui/IScreenLayoutManager.hpp"
#include "vandrel/ui/IScreenSlideManager.hpp"
#include "vandrel/ui/IScreenSlideShowController.hpp"
#include "vandrel/ui/SlideEvent.hpp"

namespace vandrel::ui {

class ScreenSlideShow final : public platform::Group, public IScreenSlideShowController {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<ScreenSlideShow> create(std::shared_ptr<IScreenLayoutManager> layout,
                                                 std::shared_ptr<IScreenInputManager> input,
                                                 std::shared_ptr<IScreenSlideManager> slide);
  ScreenSlideShow(Token, std::shared_ptr<IScreenLayoutManager> layout, std::shared_ptr<IScreenInputManager> input,
                  std::shared_ptr<IScreenSlideManager> slide);
  ~ScreenSlideShow() override;

  void slideToScreen(int index) override;
  void stopSliding() override;
  [[nodiscard]] int getMaxIndex() const override;
  [[nodiscard]] double getPosition() const override;
  void setPosition(double position) override;
  [[nodiscard]] double getStep() const override;
  void insertScreenAt(std::shared_ptr<platform::DisplayObject> screen, int index) override;
  void removeScreenFrom(int index) override;
  [[nodiscard]] int getSelectedScreenIndex() const override;
  void setSelectedScreenIndex(int index, bool animated) override;

  // Stops a running slide without a "canceled" event.
  void destroy();

  // "slide" events: "started", "canceled", "finished".
  [[nodiscard]] platform::Handle addSlideListener(std::function<void(const SlideEvent&)> listener);

  [[nodiscard]] const std::shared_ptr<IScreenLayoutManager>& layoutManager() const { return layout_; }
  [[nodiscard]] const std::shared_ptr<IScreenInputManager>& inputManager() const { return input_; }
  [[nodiscard]] const std::shared_ptr<IScreenSlideManager>& slideManager() const { return slide_; }

 private:
  void wire();
  void dispatchSlide(SlidePhase phase, int targetIndex);

  std::shared_ptr<platform::Group> screensContainer_;
  std::shared_ptr<platform::Group> interactiveContainer_;
  std::shared_ptr<IScreenLayoutManager> layout_;
  std::shared_ptr<IScreenInputManager> input_;
  std::shared_ptr<IScreenSlideManager> slide_;
  platform::ListenerList<void(const SlideEvent&)> listeners_;
};

}  // namespace vandrel::ui
