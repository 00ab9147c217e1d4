#include "gui/dialogs/DialogLayout.hpp"

#include "platform/platform.hpp"
#include "platform/system.hpp"

namespace game::dialog_layout {

double contentWidth() { return platform::current().options().display.contentWidth; }
double contentHeight() { return platform::current().options().display.contentHeight; }
double centreX() { return contentWidth() / 2; }
double centreY() { return contentHeight() / 2; }
platform::Bounds visibleScreen() { return platform::current().screenBounds(); }
// The panel is 313 × 192 and each button 163 × 55: side by side with a small gap they reach a little beyond
// the panel's sides, their lower edges 6 units above its bottom.
namespace {
constexpr double kButtonHalfGap = 3;
constexpr double kButtonWidth = 163;
constexpr double kButtonsY = 192.0 / 2 - 6 - 55.0 / 2;
}  // namespace

platform::Point commonLeftButton() {
  return {centreX() - kButtonHalfGap - kButtonWidth / 2, centreY() + kButtonsY};
}
platform::Point commonRightButton() {
  return {centreX() + kButtonHalfGap + kButtonWidth / 2, centreY() + kButtonsY};
}

bool onAndroid() { return platform::current().system().platformName() == "Android"; }

}  // namespace game::dialog_layout
