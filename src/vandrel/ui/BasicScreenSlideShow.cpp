#include "vandrel/ui/BasicScreenSlideShow.hpp"

#include <utility>

namespace vandrel::ui {

std::shared_ptr<BasicScreenSlideShow> BasicScreenSlideShow::create(double width, double height,
                                                                   Orientation orientation) {
  auto basic = std::make_shared<BasicScreenSlideShow>(Token{});
  const double step = orientation == Orientation::VERTICAL ? height : width;
  basic->show_ = ScreenSlideShow::create(std::make_shared<BasicScreenLayoutManager>(orientation, step),
                                         std::make_shared<BasicScreenInputManager>(width, height, orientation),
                                         std::make_shared<BasicScreenSlideManager>());
  basic->insert(basic->show_);
  std::weak_ptr<BasicScreenSlideShow> weak = basic;
  basic->relay_ = basic->show_->addSlideListener([weak](const SlideEvent& inner) {
    auto self = weak.lock();
    if (!self) return;
    SlideEvent e = inner;
    e.target = self;
    self->listeners_.dispatch(e);
  });
  return basic;
}

platform::Handle BasicScreenSlideShow::addSlideListener(std::function<void(const SlideEvent&)> listener) {
  return listeners_.add(std::move(listener));
}

}  // namespace vandrel::ui
