/*
 * Builds the parts of a modal overlay and turns touches on them into the index of a button that
 * acts. Each event goes to onButtonTouch() with the button under the finger, or to
 * onBackdropTouch() when it is over none. Both read pressed_ and pressingTouch_, so one touch is
 * followed from button to button and out over the backdrop.
 */
#include "platform/overlay_widgets.hpp"

namespace platform::overlay {

std::shared_ptr<Rect> addBackdrop(Group& group, Bounds screen) {
  auto backdrop = Rect::create(screen.xMin, screen.yMin, screen.width(), screen.height());
  backdrop->setFillColor(kBackdrop);
  backdrop->setHitTestable(true);
  group.insert(backdrop);
  return backdrop;
}

std::shared_ptr<RoundedRect> addPanel(Group& group, double left, double top, double width, double height,
                                      Color fill) {
  auto panel = RoundedRect::create(left, top, width, height, kPanelRadius);
  panel->setFillColor(fill);
  group.insert(panel);
  return panel;
}

std::shared_ptr<RoundedRect> OverlayButtons::add(Group& group, double left, double top, double width,
                                                 double height, double radius, const std::string& label,
                                                 const TextStyle& labelStyle, Color labelColor) {
  auto button = RoundedRect::create(left, top, width, height, radius);
  button->setFillColor(kButtonFill);
  group.insert(button);
  buttons_.push_back(button);
  auto text = Text::create(label, 0, 0, labelStyle.font, labelStyle.size);
  text->setTextColor(labelColor);
  text->setX(left + width / 2);
  text->setY(top + height / 2);
  group.insert(text);
  return button;
}

// Index 0 matches no button, since i + 1 starts at 1, so setPressed(0) ends the press and paints
// every button as released.
void OverlayButtons::setPressed(int index) {
  pressed_ = index;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setFillColor(static_cast<int>(i) + 1 == index ? kButtonPressed : kButtonFill);
  }
}

int OverlayButtons::onButtonTouch(int index, const TouchEvent& event) {
  if (event.phase == TouchPhase::Began) {
    if (pressed_ == 0) {
      pressingTouch_ = event.id;
      setPressed(index);
    }
  } else if (event.id == pressingTouch_ && pressed_ != 0) {
    if (event.phase == TouchPhase::Moved) {
      // The held button is repainted, not the touched one: with 2 held and the finger over 3,
      // button 2 looks released but stays in pressed_, so sliding back lights it again.
      buttons_[pressed_ - 1]->setFillColor(pressed_ == index ? kButtonPressed : kButtonFill);
    } else if (event.phase == TouchPhase::Ended && pressed_ == index) {
      setPressed(0);
      return index;
    } else if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
      setPressed(0);
    }
  }
  return 0;
}

void OverlayButtons::onBackdropTouch(const TouchEvent& event) {
  if (pressed_ != 0 && event.id == pressingTouch_) {
    if (event.phase == TouchPhase::Moved) {
      buttons_[pressed_ - 1]->setFillColor(kButtonFill);
    } else if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
      setPressed(0);
    }
  }
}

}  // namespace platform::overlay
