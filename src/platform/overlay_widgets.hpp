#pragma once
// Internal to the platform: the pieces of the modal overlays it draws itself (native alerts, the game
// network's dashboard) on the stage's overlay. A dim backdrop covers the visible screen and swallows every
// touch, a rounded panel holds the content, and pressable buttons act as phone buttons do.
#include <memory>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/events.hpp"
#include "platform/render_backend.hpp"
#include "platform/types.hpp"

namespace platform::overlay {

inline constexpr Color kBackdrop{0, 0, 0, 0.5f};
inline constexpr Color kButtonFill{0.86f, 0.89f, 0.96f, 1};
inline constexpr Color kButtonPressed{0.58f, 0.66f, 0.86f, 1};
inline constexpr double kPanelRadius = 10;

// A hit-testable dim rectangle over `screen`, added on top of `group`.
std::shared_ptr<Rect> addBackdrop(Group& group, Bounds screen);

// A rounded panel of `fill`, added on top of `group`.
std::shared_ptr<RoundedRect> addPanel(Group& group, double left, double top, double width, double height,
                                      Color fill);

// The buttons of one overlay and their press. A touch that begins on a button presses it (one press at a
// time); while that touch is off the button, the button looks released; the button acts when the touch ends
// over it. Ending elsewhere, or a cancel, releases it without acting. Other touches change nothing.
class OverlayButtons final {
 public:
  // Adds a button with `label` centred on it, on top of `group`; its 1-based index is the number of buttons
  // added so far.
  std::shared_ptr<RoundedRect> add(Group& group, double left, double top, double width, double height,
                                   double radius, const std::string& label, const TextStyle& labelStyle,
                                   Color labelColor);

  // A touch on button `index`; returns `index` when the button acts (it is released first), otherwise 0.
  [[nodiscard]] int onButtonTouch(int index, const TouchEvent& event);
  // A touch on the backdrop.
  void onBackdropTouch(const TouchEvent& event);
  // Releases a held button without acting.
  void release() { setPressed(0); }

 private:
  void setPressed(int index);

  std::vector<std::shared_ptr<RoundedRect>> buttons_;
  int pressed_ = 0;  // 1-based index of the button held down, 0 for none
  int pressingTouch_ = 0;
};

}  // namespace platform::overlay
