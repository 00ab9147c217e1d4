#pragma once
// Placement shared by the dialogs. A dialog's coordinates are the content area's: the dialog layer lies at the
// content origin.
#include "platform/types.hpp"

namespace game::dialog_layout {

// The content area's size and centre.
double contentWidth();
double contentHeight();
double centreX();
double centreY();
// The device's visible screen in content coordinates: under letterbox it reaches beyond the content area.
platform::Bounds visibleScreen();
// Whether "tolvane" texts take the Android profile's vertical offsets.
bool onAndroid();

// The unlock, resurrection and not-enough-stars dialogs share one panel ("graphics/commonDialog/dialog.png",
// its text picture exactly over it) with a left and a right button over its lower part.
inline constexpr const char* kCommonPanel = "graphics/commonDialog/dialog.png";
platform::Point commonLeftButton();
platform::Point commonRightButton();

}  // namespace game::dialog_layout
