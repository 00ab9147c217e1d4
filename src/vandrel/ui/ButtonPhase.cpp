/*
 * Maps each button phase to its text, as views of string literals that stay valid for the whole
 * run.
 */
#include "vandrel/ui/ButtonPhase.hpp"

namespace vandrel::ui {

std::string_view toString(ButtonPhase phase) {
  switch (phase) {
    case ButtonPhase::None:
      return "";
    case ButtonPhase::Began:
      return "began";
    case ButtonPhase::Over:
      return "over";
    case ButtonPhase::Moved:
      return "moved";
    case ButtonPhase::Out:
      return "out";
    case ButtonPhase::Ended:
      return "ended";
    case ButtonPhase::Selected:
      return "selected";
    case ButtonPhase::Cancelled:
      return "cancelled";
    case ButtonPhase::Activated:
      return "activated";
    case ButtonPhase::Deactivated:
      return "deactivated";
  }
  // Reached by a value outside the enumerators, such as a cast integer; it then reads like None.
  return "";
}

}  // namespace vandrel::ui
