#pragma once
// The game window, its SDL renderer and the render backend that draws into it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/display_config.hpp"
#include "platform/render_backend.hpp"
#include "platform/text_measurer.hpp"
#include "platform/types.hpp"

namespace platform {

class Viewport;

struct WindowOptions {
  int width = 960;  // window size in screen coordinates
  int height = 640;
  std::string title = "Dog Run";
  // Forces SDL's software renderer (tests, benchmarks against it); otherwise SDL's default accelerated renderer
  // is used, falling back to software where there is none.
  bool softwareRenderer = false;
  bool vsync = true;  // asked for; whether the renderer grants it is vsyncActive()
  bool hidden = false;
  bool fullscreen = false;  // starts covering the desktop (the letterbox is kept)
};

class SdlWindow {
 public:
  virtual ~SdlWindow() = default;

  // The drawable size in pixels (differs from windowSize() on high-density screens).
  [[nodiscard]] virtual Size drawableSize() const = 0;
  // The size in the coordinates mouse events use.
  [[nodiscard]] virtual Size windowSize() const = 0;
  // Asks for a new window size (screen coordinates), as the user's dragging would.
  virtual void resize(int width, int height) = 0;
  [[nodiscard]] virtual bool vsyncActive() const = 0;
  // Turns vsync on or off where the renderer lets it (SDL_RenderSetVSync); vsyncActive() says what holds.
  virtual void setVsync(bool on) = 0;
  // Covering the whole desktop (SDL's desktop fullscreen: no mode switch) or back to the window it was.
  virtual void setFullscreen(bool on) = 0;
  [[nodiscard]] virtual bool isFullscreen() const = 0;
  // The refresh rate of the display the window is on, in Hz; 0 when the driver does not say.
  [[nodiscard]] virtual int refreshRate() const = 0;
  // SDL's id of the window (what its events carry).
  [[nodiscard]] virtual std::uint32_t windowId() const = 0;
  [[nodiscard]] virtual std::string rendererName() const = 0;

  // A backend drawing into this window: content coordinates letterboxed and centred as `viewport` says (the
  // frame loop resizes it with the window), bars outside the content area black, nothing drawn beyond the
  // visible screen, images and fonts read from `resourceDir`. It shares the renderer, so it may outlive the
  // window object safely.
  virtual std::unique_ptr<RenderBackend> createRenderBackend(std::filesystem::path resourceDir,
                                                             std::shared_ptr<const Viewport> viewport) = 0;
  // The same with a viewport of its own that follows the renderer's output size (for use without a frame loop).
  virtual std::unique_ptr<RenderBackend> createRenderBackend(std::filesystem::path resourceDir,
                                                             DisplayConfig config) = 0;
  // Text metrics from the same fonts as the backends' text, at the viewport's current scale.
  virtual std::unique_ptr<TextMeasurer> createTextMeasurer(std::filesystem::path resourceDir,
                                                           std::shared_ptr<const Viewport> viewport) = 0;

  // Writes what has been drawn since the last present() as a PNG; false (and the reason on stderr) on failure.
  // After a skipped frame that is the frame shown.
  virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
  virtual void present() = 0;

  // With skipping on, a backend's frame drawn exactly as the frame presented last (the same draw calls, the
  // same textures, the same target size) is not sent to the renderer; frameDrawn() then says false and there is
  // nothing new to present. Off (the default), every frame is drawn.
  virtual void setSkipUnchangedFrames(bool on) = 0;
  [[nodiscard]] virtual bool frameDrawn() const = 0;
  // The shown picture no longer stands (the window was exposed): the next frame is drawn whatever it holds.
  virtual void redrawDue() = 0;
};

// Opens the window. Throws std::runtime_error with SDL's reason when no window or renderer can be made.
std::unique_ptr<SdlWindow> openSdlWindow(const WindowOptions& options);

}  // namespace platform
