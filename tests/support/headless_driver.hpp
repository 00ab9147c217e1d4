#pragma once
// The shared headless test driver: a fresh Platform on a virtual clock over a temporary documents folder and the
// build's resource root, with recording backends, input injected through the real hit test, and look-ups in
// the scene graph. Every test of game behaviour runs on it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.hpp"
#include "platform/events.hpp"
#include "platform/platform.hpp"

namespace platform {
class VirtualClock;
class RecordingAudioDevice;
class RecordingShell;
class RecordingGameNetwork;
class RecordingSocialNetwork;
}  // namespace platform

namespace testsupport {

// The resource root the build generated (data modules, pictures, sounds).
std::filesystem::path resourceRoot();

struct DriverOptions {
  std::filesystem::path resourceDir = resourceRoot();
  double pixelWidth = 960;  // 960 × 640: scale 2, "@2" pictures
  double pixelHeight = 640;
  std::string platformName = "Android";
  std::string localeIdentifier = "en_US";
  std::string language = "en";
  // true: recording fakes for the game network and the social network; false: the local implementations
  // over the temporary documents folder.
  bool recordingServices = true;
  // Files copied into the documents folder before the platform starts (name → content).
  std::vector<std::pair<std::string, std::string>> documents{};
  // A real window's renderer and text measurer (window tests); none: nothing is drawn, fixed text metrics.
  std::function<std::unique_ptr<platform::RenderBackend>()> makeRenderer{};
  std::function<std::unique_ptr<platform::TextMeasurer>()> makeTextMeasurer{};
};

class HeadlessDriver final {
 public:
  explicit HeadlessDriver(DriverOptions options = {});
  ~HeadlessDriver();
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  platform::Platform& platform() { return *platform_; }
  platform::VirtualClock& clock() { return *clock_; }
  platform::RecordingAudioDevice& audioDevice() { return *audio_; }
  platform::RecordingShell& shell() { return *shell_; }
  // nullptr when the local implementations serve.
  platform::RecordingGameNetwork* gameNetwork() { return gameNetwork_; }
  platform::RecordingSocialNetwork* socialNetwork() { return socialNetwork_; }
  [[nodiscard]] const std::filesystem::path& documentsDir() const { return documentsDir_; }
  [[nodiscard]] double now() const;
  // The player's file `name` in the documents folder as it stands ("" when absent). Tests read the player's files
  // through this, so that it is the one place that learns to wait for writes still under way.
  [[nodiscard]] std::string readDocument(const std::string& name) const;

  // One frame: the clock moves on by one frame, then the platform steps (snapshot, timers, transitions,
  // sprites, audio, per-frame listeners) and draws (a no-op without a renderer).
  void tick();
  void runFrames(int n);
  // Frames until at least `ms` milliseconds have passed.
  void runFor(double ms);
  // Frames until `done` holds (checked before each frame); false when maxFrames ran out first.
  bool runUntil(const std::function<bool()>& done, int maxFrames = 60 * 60);

  // Input, through the runtime's real dispatch (focus, hit test, taps).
  void touch(platform::TouchPhase phase, double x, double y, int id = 1);
  // The phase by its name ("began", "moved", "ended", "cancelled"); any other is a logic error.
  void touch(std::string_view phase, double x, double y, int id = 1);
  // began, a frame, ended, a frame.
  void tap(double x, double y, int id = 1);
  // Taps the centre of the object, as a player aiming at it would. Fails the test (and taps nothing) when the
  // tap would not reach it: the object is not under its own centre (hidden, masked, off the screen, below the
  // overlay) or something else on top listens for touches or taps there. Returns whether it tapped.
  bool tap(const platform::DisplayObject& object, int id = 1);
  // The object that would take a touch at `p`: the first hit candidate, front to back, with a touch or tap
  // listener; nullptr when none has one.
  [[nodiscard]] std::shared_ptr<platform::DisplayObject> takerAt(platform::Point p) const;
  // began, frames for `ms`, ended, a frame.
  void hold(double x, double y, double ms, int id = 1);
  // began at `from`, moved towards `to` once per frame for `ms`, ended at `to`, a frame.
  void swipe(platform::Point from, platform::Point to, double ms, int id = 1);
  // A finger through timed points (ms after the first, which is where it goes down; ascending): once per frame
  // it moves to where the path is at that time, and it lifts at the last point exactly when its time has come,
  // then a frame. A short last leg makes a fling.
  struct DragPoint {
    platform::Point at;
    double ms = 0;
  };
  void drag(const std::vector<DragPoint>& points, int id = 1);
  // The hardware back key, down then up; returns whether the down event was consumed.
  bool back();
  // Whether the "up" of the last back() was consumed.
  [[nodiscard]] bool backUpConsumed() const { return backUpConsumed_; }
  void suspend();
  void resume();
  void exitApp();
  void memoryWarning();

  // Scene look-ups over the stage and its overlay, in drawing order.
  [[nodiscard]] std::vector<std::shared_ptr<platform::DisplayObject>> findAll(
      const std::function<bool(const platform::DisplayObject&)>& match) const;
  [[nodiscard]] std::vector<std::shared_ptr<platform::Image>> images(const std::string& path) const;
  [[nodiscard]] std::shared_ptr<platform::Image> findImage(const std::string& path) const;
  [[nodiscard]] std::shared_ptr<platform::Text> findText(const std::string& text) const;
  // The first shown text object showing exactly `text`; nullptr for none.
  [[nodiscard]] std::shared_ptr<platform::Text> findShownText(const std::string& text) const;
  // The texts shown now, in drawing order (the stage's, then the overlay's).
  [[nodiscard]] std::vector<std::string> shownTexts() const;
  // The first object named `name` (DisplayObject::setName), shown or not; nullptr for none.
  [[nodiscard]] std::shared_ptr<platform::DisplayObject> findByName(std::string_view name) const;
  // Attached to the stage (or its overlay) with itself and every ancestor visible.
  [[nodiscard]] bool isShown(const platform::DisplayObject& object) const;
  // The centre of the object's content bounds.
  [[nodiscard]] static platform::Point centreOf(const platform::DisplayObject& object);

 private:
  std::filesystem::path documentsDir_;
  platform::VirtualClock* clock_ = nullptr;
  platform::RecordingAudioDevice* audio_ = nullptr;
  platform::RecordingShell* shell_ = nullptr;
  platform::RecordingGameNetwork* gameNetwork_ = nullptr;
  platform::RecordingSocialNetwork* socialNetwork_ = nullptr;
  std::unique_ptr<platform::Platform> platform_;
  bool backUpConsumed_ = false;
};

}  // namespace testsupport
