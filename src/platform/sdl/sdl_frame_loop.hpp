#pragma once
// The window build's frame loop: window events become runtime input, then step, draw and present at 60 fps.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/platform.hpp"
#include "platform/sdl/sdl_frame_observer.hpp"
#include "platform/sdl/sdl_shell.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace platform {

class Runtime;
class Viewport;

struct FrameLoopOptions {
  DeviceProfile profile = DeviceProfile::Desktop;  // Escape is the "back" key under the Android profile only
  // The display's live figures the pointer is mapped by; null: the platform's, from run() on (before that,
  // pointer positions pass as they are).
  std::shared_ptr<const Viewport> viewport;
  std::optional<std::int64_t> frames;          // exit after this many frames (automation)
  std::filesystem::path screenshot;            // when set, a PNG of the last frame is written there
  std::shared_ptr<SdlFrameObserver> observer;  // automation or measurement; may be null
};

// How frames are spaced: by vsync (present() waits for the display) or by the loop's own precise timer.
enum class FramePacing { Vsync, Timer };

// The frame loop's timing rules, apart from any clock: times are counter ticks (`frequency` a second).
//  - A deadline is the moment a frame is to be shown. Deadlines are absolute and advance by a fixed period, so
//    a frame shown late does not shift the ones after it; one more than a period late starts the cadence afresh
//    instead of a burst of catch-up frames.
//  - A frame reads its input as late as it can: it starts its work a lead before its deadline, the lead being
//    what the frame's work (input, step, draw, present) took at the 90th percentile of the last 60 frames plus
//    a margin, at most a period.
//  - Vsync is trusted until present() comes back well inside a period more than 10 times in a row: a driver
//    that grants vsync without holding present() back would otherwise let the game run as fast as it draws.
//    A single short present (the one after a slow frame meets the next refresh early) does not count against
//    it for good.
class FramePacer {
 public:
  FramePacer(std::uint64_t frequency, double fps);

  [[nodiscard]] std::uint64_t period() const { return period_; }
  // The moment the coming frame is to be shown.
  [[nodiscard]] std::uint64_t deadline() const { return deadline_; }
  // Starts the cadence: the first deadline is a period after `now`.
  void start(std::uint64_t now);
  // The coming frame is to be shown as soon as it is drawn (input woke a still screen): the deadline is `now`.
  void restart(std::uint64_t now) { deadline_ = now; }
  // The frame was done (shown, or found unchanged) at `now`: the next deadline.
  void release(std::uint64_t now);
  // When the coming frame starts its work: its deadline less the lead.
  [[nodiscard]] std::uint64_t startOfWork() const;
  // A frame's work took `ticks` (from its start to its present); `margin` is added to the lead.
  void worked(std::uint64_t ticks);
  void setMargin(std::uint64_t margin) { margin_ = margin; }
  [[nodiscard]] std::uint64_t lead() const { return lead_; }
  // Under vsync, a present came back at `presented`. True once vsync is to be dropped for the timer (the
  // cadence then starts at `presented`).
  bool presentedUnderVsync(std::uint64_t presented);

 private:
  static constexpr int kWorkSamples = 60;
  std::uint64_t period_;
  std::uint64_t deadline_ = 0;
  std::uint64_t margin_ = 0;
  std::uint64_t lead_ = 0;
  std::uint64_t work_[kWorkSamples] = {};
  int workCount_ = 0;
  std::uint64_t lastPresent_ = 0;
  int shortPresents_ = 0;  // in a row
};

class SdlFrameLoop {
 public:
  virtual ~SdlFrameLoop() = default;

  // Turns the pending window events into runtime input: the left mouse button is touch 1 ("began", "moved",
  // "ended"; leaving the window while pressed ends it), Escape is the "back" key under the Android profile,
  // minimising or losing focus is "applicationSuspend", restoring or regaining it "applicationResume" (each
  // sent once per change), closing the window "applicationExit". The desktop's own keys, under every profile:
  // F11 and Alt+Enter toggle fullscreen (the letterbox follows the new drawable size), Ctrl+Q ends the program
  // as closing the window does, and so do SIGTERM, SIGINT and SIGHUP (while a loop exists; a SIGHUP ignored
  // when the loop was made stays ignored). False once the program should end.
  virtual bool pumpEvents(Runtime& runtime) = 0;

  // Sends "applicationStart", then runs frames (events, step, draw, present) at the frame rate of the
  // platform's display configuration until the window closes, the frame count is reached or the observer is
  // finished; tells the platform when the drawable size changes (its viewport, and with it every consumer of
  // the display metrics, follows); writes the screenshot after the last frame and sends "applicationExit"
  // before it returns. Pacing: vsync when the renderer grants it and the display refreshes at the frame rate
  // (a vsync that turns out not to hold present() back is dropped), otherwise a timer that sleeps to each
  // frame's start of work (FramePacer) with the renderer's vsync turned off. A frame waits first, then reads
  // its input, steps, draws and presents at once, so a touch is shown as soon as a frame can show it.
  // Still screens: a frame drawn exactly as the one shown is not presented again (SdlWindow's skipping), and
  // while the platform is quiet (Platform::quietUntil) the loop sleeps until the next window event or timer,
  // at most a quarter second at a time, instead of running frames; an observer that needs every frame
  // (SdlFrameObserver::needsEveryFrame) and a frame count keep the frames running.
  // Returns the exit status: the observer's, else 0, or 1 when the screenshot could not be written.
  virtual int run(Platform& platform) = 0;

  // The pacing in force (decided by run()).
  [[nodiscard]] virtual FramePacing pacing() const = 0;
};

std::unique_ptr<SdlFrameLoop> makeSdlFrameLoop(SdlWindow& window, FrameLoopOptions options);

}  // namespace platform
