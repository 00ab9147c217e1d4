#include "platform/sdl/sdl_frame_loop.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/viewport.hpp"

namespace platform {

FramePacer::FramePacer(std::uint64_t frequency, double fps)
    : period_(static_cast<std::uint64_t>(std::llround(static_cast<double>(frequency) / fps))) {}

void FramePacer::start(std::uint64_t now) { deadline_ = now + period_; }

void FramePacer::release(std::uint64_t now) {
  deadline_ = now > deadline_ + period_ ? now + period_ : deadline_ + period_;
}

std::uint64_t FramePacer::startOfWork() const { return deadline_ > lead_ ? deadline_ - lead_ : 0; }

void FramePacer::worked(std::uint64_t ticks) {
  work_[workCount_ % kWorkSamples] = ticks;
  ++workCount_;
  const int n = std::min(workCount_, kWorkSamples);
  std::uint64_t sorted[kWorkSamples];
  std::copy(work_, work_ + n, sorted);
  std::nth_element(sorted, sorted + n * 9 / 10, sorted + n);
  lead_ = std::min(period_, sorted[n * 9 / 10] + margin_);
}

bool FramePacer::presentedUnderVsync(std::uint64_t presented) {
  const bool shortPresent = lastPresent_ != 0 && presented - lastPresent_ < period_ * 3 / 4;
  lastPresent_ = presented;
  shortPresents_ = shortPresent ? shortPresents_ + 1 : 0;
  if (shortPresents_ <= 10) return false;
  start(presented);
  return true;
}

namespace {

constexpr int kTouchId = 1;

// Set by the hang-up handler; the frame loop reads it with the window's events.
volatile std::sig_atomic_t hangUp = 0;

extern "C" void onHangUp(int /*signal*/) { hangUp = 1; }

class SdlFrameLoopImpl final : public SdlFrameLoop {
 public:
  SdlFrameLoopImpl(SdlWindow& window, FrameLoopOptions options)
      : window_(window), options_(std::move(options)), viewport_(options_.viewport.get()) {
    // SDL turns SIGTERM and SIGINT into its quit event; a hang-up (the terminal or the session closing) would
    // end the program unsaved. It takes the same way out, unless the caller chose to ignore it (nohup).
    struct sigaction action {};
    action.sa_handler = onHangUp;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGHUP, nullptr, &previousHangUp_) == 0 && previousHangUp_.sa_handler == SIG_DFL) {
      hangUp = 0;
      hangUpCaught_ = sigaction(SIGHUP, &action, nullptr) == 0;
    }
  }

  ~SdlFrameLoopImpl() override {
    if (hangUpCaught_) sigaction(SIGHUP, &previousHangUp_, nullptr);
  }
  SdlFrameLoopImpl(const SdlFrameLoopImpl&) = delete;
  SdlFrameLoopImpl& operator=(const SdlFrameLoopImpl&) = delete;

  bool pumpEvents(Runtime& runtime) override {
    if (done_) return false;
    if (hangUp != 0) {
      hangUp = 0;
      return quit(runtime);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      if (!handle(runtime, e)) return false;
    }
    return true;
  }

  int run(Platform& platform) override {
    Runtime& runtime = platform.runtime();
    if (!options_.viewport) viewport_ = &platform.viewport();
    SdlFrameObserver* observer = options_.observer.get();
    runtime.injectSystem(SystemEventType::Start);
    const double fps = platform.viewport().config().fps > 0 ? platform.viewport().config().fps : 60;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    FramePacer pacer(frequency, fps);
    const int refresh = window_.refreshRate();
    pacing_ = window_.vsyncActive() && refresh > 0 && std::abs(refresh - fps) <= 1 ? FramePacing::Vsync
                                                                                   : FramePacing::Timer;
    // Paced by the timer, a vsync the display cannot be trusted with must not hold present() as well: two
    // clocks out of step would now and then cost a whole frame.
    if (pacing_ == FramePacing::Timer && window_.vsyncActive()) window_.setVsync(false);
    // The lead's margin covers a sleep's lateness; under vsync a frame ready late waits a whole refresh.
    pacer.setMargin(pacing_ == FramePacing::Timer ? frequency / 2000 : frequency / 500);
    window_.setSkipUnchangedFrames(true);
    pacer.start(SDL_GetPerformanceCounter());
    std::int64_t frame = 0;
    bool shown = true;  // the last frame presented something new

    while (true) {
      const bool everyFrame = options_.frames.has_value() || (observer != nullptr && observer->needsEveryFrame());
      bool extra = false;  // started by input ahead of its deadline
      if (!shown && !everyFrame && waitWhileQuiet(platform, pacer)) {
        pacer.restart(SDL_GetPerformanceCounter());
      } else {
        const Wait wait = waitForWork(runtime, pacer.startOfWork(), extraTaken_ || options_.frames.has_value());
        if (wait == Wait::Quit) break;
        extra = wait == Wait::Input;
      }
      const Uint64 start = SDL_GetPerformanceCounter();
      if (observer != nullptr) observer->beforeEvents(platform, window_, frame);
      if (!pumpEvents(runtime)) break;
      // Resizing keeps the letterbox: the platform's viewport is told, and all that maps content follows it.
      const Size drawable = window_.drawableSize();
      const Viewport& viewport = platform.viewport();
      if (drawable.width > 0 && drawable.height > 0 &&
          (drawable.width != viewport.pixelWidth() || drawable.height != viewport.pixelHeight())) {
        platform.setPixelSize(drawable.width, drawable.height);
      }
      platform.step();
      platform.draw();
      if (observer != nullptr) observer->beforePresent(platform, window_, frame);
      ++frame;
      if (options_.frames && frame >= *options_.frames) {
        const bool shot = options_.screenshot.empty() || window_.saveScreenshot(options_.screenshot);
        window_.present();
        quit(runtime);
        return shot ? exitStatus() : 1;
      }
      shown = window_.frameDrawn();
      if (shown) {
        const Uint64 drawn = SDL_GetPerformanceCounter();
        window_.present();
        const Uint64 presented = SDL_GetPerformanceCounter();
        if (pacing_ == FramePacing::Vsync) {
          // present() waited for the refresh: the work is what came before it, the next refresh a period on.
          pacer.worked(drawn - start);
          // A driver may grant vsync without ever holding present() back (virtual displays do): then the
          // timer paces, or the game would run as fast as the machine draws.
          if (pacer.presentedUnderVsync(presented)) {
            pacing_ = FramePacing::Timer;
            window_.setVsync(false);
            pacer.setMargin(frequency / 2000);
          } else {
            pacer.start(presented);
          }
        } else {
          pacer.worked(presented - start);
          // A frame that input started early is one more: the frame due at the deadline still comes then.
          if (!extra || presented > pacer.deadline()) pacer.release(presented);
        }
        extraTaken_ = extra;
        if (observer != nullptr) observer->afterPresent(platform, frame - 1, presented);
      } else {
        pacer.release(SDL_GetPerformanceCounter());
        extraTaken_ = false;
      }
      if (observer != nullptr && observer->finished()) {
        quit(runtime);
        break;
      }
    }
    return exitStatus();
  }

  FramePacing pacing() const override { return pacing_; }

 private:
  int exitStatus() const { return options_.observer ? options_.observer->exitStatus() : 0; }

  // Sleeps to `when` (a performance counter value), to the microsecond where the system can (SDL_Delay would
  // round to whole milliseconds).
  static void sleepUntil(Uint64 when) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (when <= now) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(when - now) /
                                                              static_cast<double>(SDL_GetPerformanceFrequency())));
  }

  enum class Wait { Due, Input, Quit };

  // Waits to `when`, handling the window's events as they come; a press, a release or a key ends the wait at
  // once (unless `noEarlyStart`), so the frame that shows what it did starts without waiting for its turn.
  Wait waitForWork(Runtime& runtime, Uint64 when, bool noEarlyStart) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (Uint64 now = SDL_GetPerformanceCounter(); now < when; now = SDL_GetPerformanceCounter()) {
      const double leftMs = static_cast<double>(when - now) * 1000.0 / frequency;
      // SDL waits for events in whole milliseconds: the last ones are slept precisely.
      if (windowless_ || leftMs < 2) {
        sleepUntil(when);
        break;
      }
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, static_cast<int>(leftMs) - 1) == 0) continue;
      if (!handle(runtime, e)) return Wait::Quit;
      if (noEarlyStart) continue;
      switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          return Wait::Input;
        default:
          break;
      }
    }
    return Wait::Due;
  }

  // While nothing on the platform changes by itself before the coming frame's start of work, waits for a window
  // event, the platform's next timer or a quarter second, whichever comes first (the quarter second bounds how
  // late a hang-up is noticed). True when it waited: the frame is then due at once.
  bool waitWhileQuiet(Platform& platform, const FramePacer& pacer) {
    const double period =
        1000.0 * static_cast<double>(pacer.period()) / static_cast<double>(SDL_GetPerformanceFrequency());
    const double now = platform.clock().now();
    const double quiet = platform.quietUntil() - now;
    if (quiet <= period || hangUp != 0) return false;
    const double wait = std::min(quiet, 250.0);
    // Drivers without windows have no way to wait for an event (SDL would poll every millisecond); nothing
    // but a signal's quit comes to them, and it can wait.
    if (windowless_) {
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    } else {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait)));
    }
    return true;
  }

  void toggleFullscreen() { window_.setFullscreen(!window_.isFullscreen()); }

  // Mouse position (window coordinates) -> content coordinates under the current letterbox.
  Point toContent(int mx, int my) const {
    const Size drawable = window_.drawableSize();
    const Size win = window_.windowSize();
    if (drawable.width <= 0 || drawable.height <= 0 || win.width <= 0 || win.height <= 0) return {};
    const Point pixel{mx * drawable.width / win.width, my * drawable.height / win.height};
    return viewport_ ? viewport_->metrics().pixelsToContent(pixel) : pixel;
  }

  bool insideWindow(int mx, int my) const {
    const Size win = window_.windowSize();
    return mx >= 0 && my >= 0 && mx < win.width && my < win.height;
  }

  void touch(Runtime& runtime, TouchPhase phase, int mx, int my) {
    const Point p = toContent(mx, my);
    runtime.injectTouch(phase, kTouchId, p.x, p.y);
  }

  void endTouch(Runtime& runtime, int mx, int my) {
    pressed_ = false;
    touch(runtime, TouchPhase::Ended, mx, my);
  }

  void suspend(Runtime& runtime) {
    if (suspended_) return;
    suspended_ = true;
    runtime.injectSystem(SystemEventType::Suspend);
  }

  void resume(Runtime& runtime) {
    if (!suspended_) return;
    suspended_ = false;
    runtime.injectSystem(SystemEventType::Resume);
  }

  bool quit(Runtime& runtime) {
    done_ = true;
    runtime.injectSystem(SystemEventType::Exit);
    return false;
  }

  bool handle(Runtime& runtime, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        return quit(runtime);
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            return quit(runtime);
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button's release will go to another window: the touch held now can never end here.
            if (pressed_) {
              pressed_ = false;
              touch(runtime, TouchPhase::Cancelled, lastX_, lastY_);
            }
            suspend(runtime);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            resume(runtime);
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            window_.redrawDue();
            break;
          case SDL_WINDOWEVENT_LEAVE:
            if (pressed_) endTouch(runtime, lastX_, lastY_);
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
          pressed_ = true;
          lastX_ = e.button.x;
          lastY_ = e.button.y;
          touch(runtime, TouchPhase::Began, e.button.x, e.button.y);
        }
        break;
      case SDL_MOUSEMOTION:
        if (pressed_) {
          // While a button is held SDL keeps reporting motion outside the window: that is the finger leaving.
          if (!insideWindow(e.motion.x, e.motion.y)) {
            endTouch(runtime, e.motion.x, e.motion.y);
          } else {
            lastX_ = e.motion.x;
            lastY_ = e.motion.y;
            touch(runtime, TouchPhase::Moved, e.motion.x, e.motion.y);
          }
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) endTouch(runtime, e.button.x, e.button.y);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
          const SDL_Keycode sym = e.key.keysym.sym;
          const Uint16 mod = e.key.keysym.mod;
          if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT) != 0)) {
            toggleFullscreen();
            break;
          }
          if (sym == SDLK_q && (mod & KMOD_CTRL) != 0) return quit(runtime);
        }
        if (options_.profile == DeviceProfile::Android && e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0) {
          runtime.injectKey(e.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up, "back");
        }
        break;
      case SDL_APP_LOWMEMORY:
        runtime.injectMemoryWarning();
        break;
      default:
        break;
    }
    return true;
  }

  SdlWindow& window_;
  FrameLoopOptions options_;
  const Viewport* viewport_;
  bool pressed_ = false;
  bool suspended_ = false;
  bool done_ = false;  // "applicationExit" was sent
  FramePacing pacing_ = FramePacing::Timer;
  int lastX_ = 0, lastY_ = 0;
  struct sigaction previousHangUp_ {};
  bool hangUpCaught_ = false;
  bool extraTaken_ = false;  // the last frame was an early one: the next waits for its deadline
  bool windowless_ = [] {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    return name == "offscreen" || name == "dummy";
  }();
};

}  // namespace

std::unique_ptr<SdlFrameLoop> makeSdlFrameLoop(SdlWindow& window, FrameLoopOptions options) {
  return std::make_unique<SdlFrameLoopImpl>(window, std::move(options));
}

}  // namespace platform
