#pragma once
// The platform's typed events and their listeners. Each kind of event has its own record and listener type;
// names (the ones a by-name events manager registers under) map to them through the helpers at the end.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class KeyPhase { Down, Up };
// The application's life cycle.
enum class SystemEventType { Start, Suspend, Resume, Exit };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  int id = 0;                     // touch id
  double x = 0, y = 0;            // content coordinates
  double xStart = 0, yStart = 0;  // where the touch began
  double time = 0;                // the platform clock's milliseconds when the event was made
  // The display object the event is delivered to (set before each call; empty for runtime listeners).
  std::weak_ptr<DisplayObject> target;
};

struct TapEvent {
  int id = 0;
  double x = 0, y = 0;
  double xStart = 0, yStart = 0;
  int numTaps = 1;
  double time = 0;
  std::weak_ptr<DisplayObject> target;
};

struct KeyEvent {
  KeyPhase phase = KeyPhase::Down;
  std::string keyName;  // "back", ...
  double time = 0;
};

struct SystemEvent {
  SystemEventType type = SystemEventType::Start;
  double time = 0;
};

struct MemoryWarningEvent {
  double time = 0;
};

struct FrameEvent {
  double time = 0;  // the frame's clock time
};

struct TimerEvent {
  int count = 0;  // the 1-based number of this firing
  double time = 0;
};

// Touch, tap and key listeners return true to consume the event: an unconsumed one goes on to the next
// candidate. The others are told, all of them.
using TouchListener = std::function<bool(TouchEvent&)>;
using TapListener = std::function<bool(TapEvent&)>;
using KeyListener = std::function<bool(const KeyEvent&)>;
using SystemListener = std::function<void(const SystemEvent&)>;
using MemoryWarningListener = std::function<void(const MemoryWarningEvent&)>;
using FrameListener = std::function<void(const FrameEvent&)>;
using TimerListener = std::function<void(const TimerEvent&)>;

// "began" "moved" "ended" "cancelled"; "down" "up"; "applicationStart" "applicationSuspend" "applicationResume"
// "applicationExit".
std::string_view nameOf(TouchPhase phase);
std::string_view nameOf(KeyPhase phase);
std::string_view nameOf(SystemEventType type);
// The inverses; nullopt for any other text.
std::optional<TouchPhase> touchPhaseNamed(std::string_view name);
std::optional<KeyPhase> keyPhaseNamed(std::string_view name);
std::optional<SystemEventType> systemEventNamed(std::string_view name);

}  // namespace platform
