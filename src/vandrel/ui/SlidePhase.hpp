#pragma once
// The phases of a "slide" event. None is the phase of a fresh record.
#include <string_view>

namespace vandrel::ui {

enum class SlidePhase { None, Started, Canceled, Finished };

// "started", "canceled", "finished", "" for None.
constexpr std::string_view toString(SlidePhase phase) {
  switch (phase) {
    case SlidePhase::Started:
      return "started";
    case SlidePhase::Canceled:
      return "canceled";
    case SlidePhase::Finished:
      return "finished";
    case SlidePhase::None:
      break;
  }
  return "";
}

}  // namespace vandrel::ui
