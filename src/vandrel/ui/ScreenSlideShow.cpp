/*
 * Joins three managers into one slide show: layout holds the position and screens, input receives
 * the touch container, and slide runs the animations. Public calls are forwarded to the layout or
 * slide manager, and the managers call back through a weak controller pointer. Slide reports come
 * back as callbacks and go out to listeners as events. Construction takes two steps, the
 * constructor and then wire.
 */
#include "vandrel/ui/ScreenSlideShow.hpp"

#include <cmath>
#include <utility>

namespace vandrel::ui {

std::shared_ptr<ScreenSlideShow> ScreenSlideShow::create(std::shared_ptr<IScreenLayoutManager> layout,
                                                         std::shared_ptr<IScreenInputManager> input,
                                                         std::shared_ptr<IScreenSlideManager> slide) {
  auto show = std::make_shared<ScreenSlideShow>(Token{}, std::move(layout), std::move(input), std::move(slide));
  // Wiring needs shared_from_this, which throws inside the constructor because no shared pointer
  // owns the object yet.
  show->wire();
  return show;
}

ScreenSlideShow::ScreenSlideShow(Token, std::shared_ptr<IScreenLayoutManager> layout,
                                 std::shared_ptr<IScreenInputManager> input,
                                 std::shared_ptr<IScreenSlideManager> slide)
    : screensContainer_(platform::Group::create()),
      interactiveContainer_(platform::Group::create()),
      layout_(std::move(layout)),
      input_(std::move(input)),
      slide_(std::move(slide)) {
  // The screens go in first, so the interactive container lies above them.
  insert(screensContainer_);
  insert(interactiveContainer_);
}

ScreenSlideShow::~ScreenSlideShow() { destroy(); }

void ScreenSlideShow::wire() {
  auto self = std::static_pointer_cast<ScreenSlideShow>(shared_from_this());
  // The slide show owns its managers, so strong pointers back to it would form a cycle and nothing
  // would be freed.
  std::weak_ptr<IScreenSlideShowController> controller =
      std::static_pointer_cast<IScreenSlideShowController>(self);
  layout_->setScreenSlideShowController(controller);
  input_->setScreenSlideShowController(controller);
  slide_->setScreenSlideShowController(controller);
  layout_->setScreensContainer(*screensContainer_);
  input_->setInteractiveContainer(*interactiveContainer_);
  std::weak_ptr<ScreenSlideShow> weak = self;
  slide_->registerSlidingStartedCallback([weak](int target) {
    if (auto s = weak.lock()) s->dispatchSlide(SlidePhase::Started, target);
  });
  slide_->registerSlidingStoppedCallback([weak](int target) {
    if (auto s = weak.lock()) s->dispatchSlide(SlidePhase::Canceled, target);
  });
  slide_->registerSlidingFinishedCallback([weak](int target) {
    if (auto s = weak.lock()) s->dispatchSlide(SlidePhase::Finished, target);
  });
}

void ScreenSlideShow::destroy() {
  // Abandoning makes no report, whereas stopSliding would send listeners a Canceled event.
  if (slide_) slide_->abandonSliding();
}

void ScreenSlideShow::dispatchSlide(SlidePhase phase, int targetIndex) {
  // Holds the slide show alive until dispatch returns, even if a listener drops the last outside
  // reference.
  auto self = shared_from_this();
  SlideEvent e;
  e.target = self;
  e.phase = phase;
  // Taken from the position at this moment, so in the middle of a slide it can differ from the
  // target.
  e.currentIndex = getSelectedScreenIndex();
  e.targetIndex = targetIndex;
  listeners_.dispatch(e);
}

platform::Handle ScreenSlideShow::addSlideListener(std::function<void(const SlideEvent&)> listener) {
  return listeners_.add(std::move(listener));
}

void ScreenSlideShow::slideToScreen(int index) { slide_->slideToScreen(index); }
void ScreenSlideShow::stopSliding() { slide_->stopSliding(); }
int ScreenSlideShow::getMaxIndex() const { return layout_->getMaxIndex(); }
double ScreenSlideShow::getPosition() const { return layout_->getPosition(); }
void ScreenSlideShow::setPosition(double position) { layout_->setPosition(position); }
double ScreenSlideShow::getStep() const { return layout_->getStep(); }
void ScreenSlideShow::insertScreenAt(std::shared_ptr<platform::DisplayObject> screen, int index) {
  layout_->insertScreenAt(std::move(screen), index);
}
void ScreenSlideShow::removeScreenFrom(int index) { layout_->removeScreenFrom(index); }

// With a step of 300, position 449 gives screen 2 and 450 gives 3; a position of -200, dragged
// before the first screen, gives 0.
int ScreenSlideShow::getSelectedScreenIndex() const {
  const double step = getStep();
  // Avoids a division by zero, whose result could not be converted to an int.
  if (step == 0) return 1;
  // An exact half rounds towards the larger index.
  return static_cast<int>(std::floor(getPosition() / step + 0.5)) + 1;
}

void ScreenSlideShow::setSelectedScreenIndex(int index, bool animated) {
  if (animated) {
    slideToScreen(index);
  } else {
    // Indices start at 1, so screen 1 maps to position 0. The index is not checked against the
    // number of screens here.
    setPosition((index - 1) * getStep());
  }
}

}  // namespace vandrel::ui
