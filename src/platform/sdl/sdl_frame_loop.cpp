#include "platform/sdl/sdl_frame_loop.hpp"

#include <SDL.h>

#include <utility>

#include "platform/runtime.hpp"
#include "platform/viewport.hpp"

namespace platform {
namespace {

constexpr int kTouchId = 1;

class SdlFrameLoopImpl final : public SdlFrameLoop {
 public:
  SdlFrameLoopImpl(SdlWindow& window, FrameLoopOptions options)
      : window_(window), options_(std::move(options)), viewport_(options_.viewport.get()) {}

  bool pumpEvents(Runtime& runtime) override {
    if (done_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      if (!handle(runtime, e)) return false;
    }
    return true;
  }

  int run(Platform& platform) override {
    Runtime& runtime = platform.runtime();
    if (!options_.viewport) viewport_ = &platform.viewport();
    runtime.injectSystem(SystemEventType::Start);
    const double fps = platform.viewport().config().fps > 0 ? platform.viewport().config().fps : 60;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto period = static_cast<Uint64>(static_cast<double>(frequency) / fps);
    Uint64 deadline = SDL_GetPerformanceCounter() + period;
    std::int64_t frame = 0;

    while (pumpEvents(runtime)) {
      // Resizing keeps the letterbox: the platform's viewport is told, and all that maps content follows it.
      const Size drawable = window_.drawableSize();
      const Viewport& viewport = platform.viewport();
      if (drawable.width > 0 && drawable.height > 0 &&
          (drawable.width != viewport.pixelWidth() || drawable.height != viewport.pixelHeight())) {
        platform.setPixelSize(drawable.width, drawable.height);
      }
      platform.step();
      platform.draw();
      ++frame;
      if (options_.frames && frame >= *options_.frames) {
        const bool shot = options_.screenshot.empty() || window_.saveScreenshot(options_.screenshot);
        window_.present();
        quit(runtime);
        return shot ? 0 : 1;
      }
      window_.present();

      // Frame pacing also when vsync holds present(): a faster display must not run the game faster.
      const Uint64 now = SDL_GetPerformanceCounter();
      if (now < deadline) {
        SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / frequency));
        deadline += period;
      } else {
        deadline = now + period;  // fell behind: no burst of catch-up frames
      }
    }
    return 0;
  }

 private:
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
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace

std::unique_ptr<SdlFrameLoop> makeSdlFrameLoop(SdlWindow& window, FrameLoopOptions options) {
  return std::make_unique<SdlFrameLoopImpl>(window, std::move(options));
}

}  // namespace platform
