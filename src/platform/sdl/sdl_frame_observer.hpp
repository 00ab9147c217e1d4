#pragma once
// Something that watches the window build's frames from inside the frame loop: automation scripts and
// measurements. Every hook has a default that does nothing.
#include <cstdint>

namespace platform {

class Platform;
class SdlWindow;

class SdlFrameObserver {
 public:
  virtual ~SdlFrameObserver() = default;

  // Before frame `frame` (counted from 0) reads the window events: events pushed here are read in this frame.
  virtual void beforeEvents(Platform& platform, SdlWindow& window, std::int64_t frame) {
    (void)platform, (void)window, (void)frame;
  }
  // The frame has been stepped and drawn and is about to be presented (a screenshot now shows it).
  virtual void beforePresent(Platform& platform, SdlWindow& window, std::int64_t frame) {
    (void)platform, (void)window, (void)frame;
  }
  // The frame was presented at `counter` (SDL's performance counter). Not called for a frame that showed
  // nothing new (a still screen's).
  virtual void afterPresent(Platform& platform, std::int64_t frame, std::uint64_t counter) {
    (void)platform, (void)frame, (void)counter;
  }
  // False while the loop may leave out the frames of a quiet still screen (it then waits for input or a
  // timer); frames are counted, so an observer counting them needs every frame.
  [[nodiscard]] virtual bool needsEveryFrame() const { return true; }
  // True once the program should end (through the exit path, as a closed window does).
  [[nodiscard]] virtual bool finished() const { return false; }
  // The program's exit status when it ends; non-zero tells an automation run failed.
  [[nodiscard]] virtual int exitStatus() const { return 0; }
};

}  // namespace platform
