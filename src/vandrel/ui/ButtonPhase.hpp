#pragma once
// The phases of a "button" event. None is the phase of a fresh record.
#include <string_view>

namespace vandrel::ui {

enum class ButtonPhase { None, Began, Over, Moved, Out, Ended, Selected, Cancelled, Activated, Deactivated };

// The phase's text: "began", "over", ..., "" for None.
std::string_view toString(ButtonPhase phase);

}  // namespace vandrel::ui
