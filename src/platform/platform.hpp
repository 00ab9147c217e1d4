#pragma once
// The platform as one object: every facility the framework and the game use, wired together by the
// composition root (the host program or a test fixture) from the backends it picks.
//
// Game and framework code reach the running platform through platform::current(); a Platform installs itself
// as current for its lifetime (the newest one wins, the previous one comes back when it is destroyed), so each
// test builds a fresh one.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/display_config.hpp"
#include "platform/handle.hpp"
#include "platform/render_backend.hpp"

namespace platform {

class Clock;
struct DisplayMetrics;
class Viewport;
class Stage;
class Runtime;
class Timers;
class Transitions;
class Random;
class Audio;
class AudioDevice;
class SpriteAnimator;
class Files;
class DataModules;
class System;
class Alerts;
class Shell;
class GameNetwork;
class SocialNetwork;

// What the outside services are built over; they need facilities that live inside the Platform.
struct ServiceContext {
  Files& files;
  Stage& stage;
  TextMeasurer& textMeasurer;
  Timers& timers;
  Bounds screen;  // the visible screen in content coordinates
};

struct Backends {
  std::unique_ptr<Clock> clock;                // required
  std::unique_ptr<AudioDevice> audioDevice;    // required (a silent one where there is no sound)
  std::unique_ptr<Shell> shell;                // required: open URL, status bar, system information
  std::unique_ptr<RenderBackend> renderer;     // may be null: nothing is drawn
  std::unique_ptr<TextMeasurer> textMeasurer;  // null: the built-in fixed metrics
  // Empty: the local implementations (records kept in the documents folder).
  std::function<std::unique_ptr<GameNetwork>(const ServiceContext&)> makeGameNetwork;
  std::function<std::unique_ptr<SocialNetwork>(const ServiceContext&)> makeSocialNetwork;
};

struct PlatformOptions {
  DisplayConfig display;
  std::filesystem::path resourceDir;   // the resource root (data modules, graphics, sound, fonts)
  std::filesystem::path documentsDir;  // the player's files
  double pixelWidth = 960;             // the window's (or device's) drawable size in pixels
  double pixelHeight = 640;
  // Shared with the backends that map content to the screen; when set, it gives the display configuration
  // and the pixel size above. Null: the platform makes its own from them.
  std::shared_ptr<Viewport> viewport;
};

class Platform final {
 public:
  Platform(PlatformOptions options, Backends backends);
  // Empties the stage and its overlay and ends the outside services while this platform is still current (so
  // that their destructors may use it), then stops being current and ends the rest.
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // One frame: take the snapshot, fire due timers, step transitions, advance sprites and audio fades, call
  // per-frame listeners in registration order. Drawing is separate (draw()), done by the host after step().
  void step();
  void draw();
  // The clock time until which steps change nothing by themselves, so the frames up to it need not be run
  // (input aside): the clock's now while something moves every frame (frame listeners, transitions, playing
  // sprites, a volume fade, end reports to give), else the next timer's due time, at most 50 ms ahead while a
  // sound plays or a file write is under way (their ends are noticed by stepping); +infinity when nothing is
  // pending at all.
  [[nodiscard]] double quietUntil();

  Clock& clock();
  Stage& stage();
  Runtime& runtime();
  Timers& timers();
  Transitions& transitions();
  Random& random();
  Audio& audio();
  SpriteAnimator& sprites();
  Files& files();
  DataModules& data();
  System& system();
  Alerts& alerts();
  Shell& shell();
  GameNetwork& gameNetwork();
  SocialNetwork& socialNetwork();
  TextMeasurer& textMeasurer();
  RenderBackend* renderer();
  [[nodiscard]] const PlatformOptions& options() const;
  // The display's live figures, shared with the backends.
  [[nodiscard]] Viewport& viewport();
  // Letterbox figures for the current pixel size (scale, content scale per axis, visible screen's origin).
  [[nodiscard]] const DisplayMetrics& metrics() const;
  // The visible screen in content coordinates (wider or taller than the content area under letterbox).
  [[nodiscard]] Bounds screenBounds() const;
  // The window (or device) changed size: the viewport, the alerts and the game network's overlay follow.
  void setPixelSize(double pixelWidth, double pixelHeight);
  // Nothing beyond `area` (content coordinates, holding the content area) is ever shown: the visible screen,
  // and with it the picture, stops there at any screen shape; beyond it the screen stays dark.
  void limitShownArea(const Bounds& area);
  // Called after every change of the visible screen (a resize, a new limit), once the platform follows it.
  [[nodiscard]] Handle addScreenListener(std::function<void()> listener);

 private:
  friend Platform& current();
  friend bool hasCurrent();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  // The platforms alive form a list through their own links, newest at the head: the head is current.
  Platform* older_ = nullptr;
  Platform* newer_ = nullptr;
  static inline Platform* newest_ = nullptr;
};

// The platform installed most recently and still alive. Calling it with none alive is a contract error.
Platform& current();
bool hasCurrent();

}  // namespace platform
