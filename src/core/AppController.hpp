#pragma once
// The application module: start-up in its fixed order, the display hierarchy every screen, banner, dialog and
// overlay lives in, the first-frame step, the life-cycle handlers, and the global services as module fields
// that the rest of the game reaches. It also offers the game's one logging function.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/handle.hpp"
#include "vandrel/core/NumberText.hpp"

namespace platform {
class Group;
}

namespace game {
class ScreenController;
class WindowController;
class AchievementPanel;
class ResourceManager;
class PetShopState;
class LoadingScreen;
class PerformanceOutput;
class Console;
class Catalogues;
}  // namespace game

namespace game::AppController {

// The settings and the dog and theme catalogues, read once at start-up (Catalogues::load) and held for the
// program's life; reach them through game::catalogues().
inline std::shared_ptr<const Catalogues> catalogues;  // appInit, first

// The global services: empty until start-up sets them, then unchanged for the life of the program.
inline std::shared_ptr<ScreenController> screenController;  // appStart
inline std::shared_ptr<WindowController> windowController;  // appStart
inline std::shared_ptr<AchievementPanel> achievementPanel;  // appStart
inline std::shared_ptr<ResourceManager> resourceManager;    // appInit
inline std::shared_ptr<PetShopState> petShopState;          // appInit

// The start-up sequence, once, from `main`: session, launch count, inventory, language, achievement definitions,
// loading overlay, sound, life-cycle handlers, appStart, and the first-frame step registered.
void appInit();
// The layers (screens, banner, dialogs, and the debug group when `debug` is set) and the menu.
void appStart();
// Forwarded to the loading overlay.
void showLoadingScreen(const std::string& text = "");
void hideLoadingScreen();

// The root group (centred on the content area), the loading group above it, and the overlay; null before
// start-up.
[[nodiscard]] std::shared_ptr<platform::Group> rootGroup();
[[nodiscard]] std::shared_ptr<platform::Group> loadingGroup();
[[nodiscard]] std::shared_ptr<platform::Group> bannerLayer();
[[nodiscard]] std::shared_ptr<platform::Group> debugGroup();
// With `debug`: the performance readout and the console of the debug overlay; null otherwise.
[[nodiscard]] std::shared_ptr<PerformanceOutput> performanceOutput();
[[nodiscard]] std::shared_ptr<Console> debugConsole();
[[nodiscard]] std::shared_ptr<LoadingScreen> loadingScreen();

// Forgets everything start-up built and registered, and the module state of the services it started (sound,
// achievements, session), so that a test can start up again on a fresh platform.
void reset();

// One argument of `log`: a text or a number (numbers as decimal text). Nothing else converts, so a setting
// kept as a Secret cannot reach a log line.
class LogArgument final {
 public:
  LogArgument(const char* text) : text_(text) {}
  LogArgument(std::string_view text) : text_(text) {}
  LogArgument(const std::string& text) : text_(text) {}
  LogArgument(bool value) : text_(value ? "true" : "false") {}
  template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>) LogArgument(N value)
      : text_(vandrel::numberToText(static_cast<double>(value))) {}

  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Whether `log` writes: `Setup::debug` of the held settings, unless a test fixed it with setDebug.
bool debugEnabled();
void setDebug(std::optional<bool> debug);

// With `debug` set: one line, "> " and the arguments joined by single spaces, to the console output and to
// every log listener. Without it: nothing at all, not even the joining.
void logLine(std::initializer_list<LogArgument> arguments);
template <class... Args>
void log(const Args&... args) {
  if (!debugEnabled()) return;
  logLine({LogArgument(args)...});
}

// Receives every line `log` writes (the on-screen debug console appends them); the handle unregisters.
platform::Handle addLogListener(std::function<void(std::string_view line)> listener);

}  // namespace game::AppController
