/*
 * Runs the game's platform inside a test: the constructor builds it on a virtual clock with
 * recording backends and a temporary documents folder, and the destructor takes both down again.
 * Tests then act as the user by injecting touches, keys and system events, and look at the outcome
 * through searches of the display tree. Within the driver, time moves only in tick(), which the
 * waits and the gestures share. The bare touch(), back() and the system events inject without
 * ticking, so the caller decides when the next frame runs. The pointers kept to the clock, audio,
 * shell and networks are borrowed from objects handed to the platform.
 */
#include "support/headless_driver.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "platform/audio_device.hpp"
#include "platform/clock.hpp"
#include "platform/fixed_text_measurer.hpp"
#include "platform/game_network.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_game_network.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/headless/recording_social_network.hpp"
#include "platform/runtime.hpp"
#include "platform/social_network.hpp"
#include "platform/system.hpp"

namespace testsupport {

namespace fs = std::filesystem;

std::filesystem::path resourceRoot() { return fs::path(DOGRUN_RES_DIR); }

namespace {

// The process id keeps parallel test processes apart and the counter keeps drivers within one
// process apart. create_directory() returns false for a folder that already exists, so one left
// behind under the same id is passed over and the next number tried.
fs::path makeTempDocuments() {
  static std::atomic<unsigned> counter{0};
  const fs::path base = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path dir = base / ("dogrun-docs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    if (fs::create_directory(dir, ec)) return dir;
  }
  throw std::runtime_error("cannot create a temporary documents folder");
}

// Walks depth first and adds a parent before its descendants, going on below an object that
// matched. The starting group itself isn't tested.
void collect(const platform::Group& group, const std::function<bool(const platform::DisplayObject&)>& match,
             std::vector<std::shared_ptr<platform::DisplayObject>>& out) {
  for (const auto& child : group.children()) {
    if (match(*child)) out.push_back(child);
    if (const auto* g = child->asGroup()) collect(*g, match, out);
  }
}

}  // namespace

HeadlessDriver::HeadlessDriver(DriverOptions options) : documentsDir_(makeTempDocuments()) {
  // Written before the platform is built, so that it finds the files already there when it starts.
  for (const auto& [name, content] : options.documents) {
    std::ofstream(documentsDir_ / name, std::ios::binary) << content;
  }
  auto clock = std::make_unique<platform::VirtualClock>(60.0);
  // The plain pointer is taken before ownership moves into the backends; moving a unique_ptr
  // leaves the object where it is, so the pointer stays good. The audio device and the shell are
  // handled the same way.
  clock_ = clock.get();
  auto audio = std::make_unique<platform::RecordingAudioDevice>(*clock_);
  audio_ = audio.get();
  auto shell = std::make_unique<platform::RecordingShell>();
  shell->setPlatformName(options.platformName);
  shell->setLocaleIdentifier(options.localeIdentifier);
  shell->setLanguage(options.language);
  shell_ = shell.get();

  platform::Backends backends;
  backends.clock = std::move(clock);
  backends.audioDevice = std::move(audio);
  backends.shell = std::move(shell);
  backends.textMeasurer = std::make_unique<platform::FixedTextMeasurer>();
  if (options.makeRenderer) backends.renderer = options.makeRenderer();
  // A given factory replaces the fixed measurer set above; the renderer has no such default and
  // stays unset without a factory.
  if (options.makeTextMeasurer) backends.textMeasurer = options.makeTextMeasurer();
  if (options.recordingServices) {
    // The network is created when the platform calls this factory, and gameNetwork_ is set then.
    // The lambda holds `this`, so the driver must stay at its address.
    backends.makeGameNetwork = [this](const platform::ServiceContext&) {
      auto gn = std::make_unique<platform::RecordingGameNetwork>();
      gameNetwork_ = gn.get();
      return std::unique_ptr<platform::GameNetwork>(std::move(gn));
    };
    backends.makeSocialNetwork = [this](const platform::ServiceContext& ctx) {
      auto sn = std::make_unique<platform::RecordingSocialNetwork>(ctx.timers);
      socialNetwork_ = sn.get();
      return std::unique_ptr<platform::SocialNetwork>(std::move(sn));
    };
  }

  platform::PlatformOptions popts;
  popts.resourceDir = options.resourceDir;
  popts.documentsDir = documentsDir_;
  popts.pixelWidth = options.pixelWidth;
  popts.pixelHeight = options.pixelHeight;
  platform_ = std::make_unique<platform::Platform>(std::move(popts), std::move(backends));
}

HeadlessDriver::~HeadlessDriver() {
  // The platform goes first, so that nothing of it still uses the folder when it is deleted. The
  // error code keeps a failed removal from throwing out of the destructor, which would end the
  // process.
  platform_.reset();
  std::error_code ec;
  fs::remove_all(documentsDir_, ec);
}

double HeadlessDriver::now() const { return clock_->now(); }

// The clock moves first so that step() already works with the new time, and drawing comes last to
// show what the step changed.
void HeadlessDriver::tick() {
  clock_->advanceFrames(1);
  platform_->step();
  platform_->draw();
}

void HeadlessDriver::runFrames(int n) {
  for (int i = 0; i < n; ++i) tick();
}

// Runs whole frames, so it may end up to a frame late; zero or a negative time runs none.
void HeadlessDriver::runFor(double ms) {
  const double end = now() + ms;
  while (now() < end) tick();
}

// Asks before each tick, so a condition that already holds costs no frame, and once more after the
// last one. With maxFrames at 0 it still asks once.
bool HeadlessDriver::runUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    tick();
  }
  return done();
}

void HeadlessDriver::touch(platform::TouchPhase phase, double x, double y, int id) {
  platform_->runtime().injectTouch(phase, id, x, y);
}

void HeadlessDriver::touch(std::string_view phase, double x, double y, int id) {
  const auto typed = platform::touchPhaseNamed(phase);
  if (!typed) throw std::logic_error("unknown touch phase \"" + std::string(phase) + "\"");
  touch(*typed, x, y, id);
}

// The tick in between puts press and lift into separate frames; the one at the end lets the game
// react before the caller checks.
void HeadlessDriver::tap(double x, double y, int id) {
  touch(platform::TouchPhase::Began, x, y, id);
  tick();
  touch(platform::TouchPhase::Ended, x, y, id);
  tick();
}

namespace {

// True for the same object, an ancestor or a descendant, but not for siblings. A hit on a button's
// picture thus counts for the button's group, and the other way round.
bool related(const platform::DisplayObject& a, const platform::DisplayObject& b) {
  for (const platform::DisplayObject* p = &a; p != nullptr; p = p->parent())
    if (p == &b) return true;
  for (const platform::DisplayObject* p = &b; p != nullptr; p = p->parent())
    if (p == &a) return true;
  return false;
}

std::string describe(const platform::DisplayObject& object) {
  if (!object.name().empty()) return "\"" + object.name() + "\"";
  if (const auto* text = dynamic_cast<const platform::Text*>(&object)) return "text \"" + text->text() + "\"";
  if (const auto* image = dynamic_cast<const platform::Image*>(&object)) return "image " + image->path();
  return "an unnamed object";
}

}  // namespace

// Goes through the objects under the point in the order hitTestStage() gives them and picks the
// first that listens for touches or taps; nullptr if none does.
std::shared_ptr<platform::DisplayObject> HeadlessDriver::takerAt(platform::Point p) const {
  for (const auto& candidate : platform::hitTestStage(platform_->stage(), p))
    if (candidate->hasTouchListener() || candidate->hasTapListener()) return candidate;
  return nullptr;
}

// Taps the centre of the object's bounds, but only if the object can be hit there and no unrelated
// listener comes first. Otherwise it records a test failure, sends no touch and returns false. An
// object without any listener is still tapped.
bool HeadlessDriver::tap(const platform::DisplayObject& object, int id) {
  const auto b = object.contentBounds();
  if (!b) {
    ADD_FAILURE() << "tap(" << describe(object) << "): it has no bounds";
    return false;
  }
  const platform::Point c{(b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2};
  const auto candidates = platform::hitTestStage(platform_->stage(), c);
  const bool underItsCentre = std::any_of(candidates.begin(), candidates.end(),
                                          [&](const auto& candidate) { return related(*candidate, object); });
  if (!underItsCentre) {
    ADD_FAILURE() << "tap(" << describe(object) << "): not under its own centre (" << c.x << ", " << c.y
                  << "): hidden, masked, off the screen or below the overlay";
    return false;
  }
  if (const auto taker = takerAt(c); taker && !related(*taker, object)) {
    ADD_FAILURE() << "tap(" << describe(object) << "): " << describe(*taker) << " on top would take the tap";
    return false;
  }
  tap(c.x, c.y, id);
  return true;
}

void HeadlessDriver::hold(double x, double y, double ms, int id) {
  touch(platform::TouchPhase::Began, x, y, id);
  runFor(ms);
  touch(platform::TouchPhase::Ended, x, y, id);
  tick();
}

// Moves in a straight line by elapsed time: from x 100 to 300, half of `ms` gives t = 0.5 and x =
// 200. The frame that passes the end is capped at t = 1, so the finger doesn't overshoot. With
// `ms` at 0 there is no move at all, just press and lift.
void HeadlessDriver::swipe(platform::Point from, platform::Point to, double ms, int id) {
  touch(platform::TouchPhase::Began, from.x, from.y, id);
  const double start = now();
  const double end = start + ms;
  while (now() < end) {
    tick();
    const double t = ms > 0 ? std::min(1.0, (now() - start) / ms) : 1.0;
    touch(platform::TouchPhase::Moved, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, id);
  }
  touch(platform::TouchPhase::Ended, to.x, to.y, id);
  tick();
}

void HeadlessDriver::drag(const std::vector<DragPoint>& points, int id) {
  if (points.empty()) throw std::logic_error("drag: no points");
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i].ms < points[i - 1].ms) throw std::logic_error("drag: the times go back");
  // Finds the first segment that ends at or after `t` and interpolates in it: between x 100 at 0
  // ms and x 300 at 100 ms, t = 25 gives x = 150.
  const auto at = [&](double t) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (t > points[i].ms) continue;
      const auto& a = points[i - 1];
      const auto& b = points[i];
      // Two points may share a time; taking the later one avoids a division by zero.
      const double f = b.ms > a.ms ? (t - a.ms) / (b.ms - a.ms) : 1.0;
      return platform::Point{a.at.x + (b.at.x - a.at.x) * f, a.at.y + (b.at.y - a.at.y) * f};
    }
    return points.back().at;
  };
  // Shifts the start so that `t` runs on the points' own times: a path whose first point is at 500
  // ms begins at once instead of waiting.
  const double start = now() - points.front().ms;
  touch(platform::TouchPhase::Began, points.front().at.x, points.front().at.y, id);
  const double last = points.back().ms;
  while (!platform::isDue(start + last, now())) {
    tick();
    const double t = now() - start;
    // Leaves the end to the lines below, which send the last point exactly and once.
    if (platform::isDue(start + last, now())) break;
    const platform::Point p = at(t);
    touch(platform::TouchPhase::Moved, p.x, p.y, id);
  }
  if (points.size() > 1) touch(platform::TouchPhase::Moved, points.back().at.x, points.back().at.y, id);
  touch(platform::TouchPhase::Ended, points.back().at.x, points.back().at.y, id);
  tick();
}

bool HeadlessDriver::back() {
  const bool consumed = platform_->runtime().injectKey(platform::KeyPhase::Down, "back");
  // Down and up are sent without a frame in between. The caller gets the answer to the down; the
  // answer to the up is kept separately.
  backUpConsumed_ = platform_->runtime().injectKey(platform::KeyPhase::Up, "back");
  return consumed;
}

void HeadlessDriver::suspend() { platform_->runtime().injectSystem(platform::SystemEventType::Suspend); }
void HeadlessDriver::resume() { platform_->runtime().injectSystem(platform::SystemEventType::Resume); }
void HeadlessDriver::exitApp() { platform_->runtime().injectSystem(platform::SystemEventType::Exit); }
void HeadlessDriver::memoryWarning() { platform_->runtime().injectMemoryWarning(); }

// The overlay is searched after the stage, so the finders that return the first match prefer one
// on the stage.
std::vector<std::shared_ptr<platform::DisplayObject>> HeadlessDriver::findAll(
    const std::function<bool(const platform::DisplayObject&)>& match) const {
  std::vector<std::shared_ptr<platform::DisplayObject>> out;
  collect(platform_->stage(), match, out);
  collect(platform_->stage().overlay(), match, out);
  return out;
}

std::vector<std::shared_ptr<platform::Image>> HeadlessDriver::images(const std::string& path) const {
  std::vector<std::shared_ptr<platform::Image>> out;
  for (auto& o : findAll([&](const platform::DisplayObject& d) {
         const auto* img = dynamic_cast<const platform::Image*>(&d);
         return img != nullptr && img->path() == path;
       })) {
    out.push_back(std::static_pointer_cast<platform::Image>(o));
  }
  return out;
}

// A missing file reads as an empty string, just like an empty one.
std::string HeadlessDriver::readDocument(const std::string& name) const {
  std::ifstream in(documentsDir_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::shared_ptr<platform::Image> HeadlessDriver::findImage(const std::string& path) const {
  auto all = images(path);
  return all.empty() ? nullptr : all.front();
}

std::shared_ptr<platform::Text> HeadlessDriver::findText(const std::string& text) const {
  auto all = findAll([&](const platform::DisplayObject& d) {
    const auto* t = dynamic_cast<const platform::Text*>(&d);
    return t != nullptr && t->text() == text;
  });
  return all.empty() ? nullptr : std::static_pointer_cast<platform::Text>(all.front());
}

// Unlike findText(), passes over hidden texts, so a hidden one with the same wording that comes
// earlier doesn't get in the way.
std::shared_ptr<platform::Text> HeadlessDriver::findShownText(const std::string& text) const {
  auto all = findAll([&](const platform::DisplayObject& d) {
    const auto* t = dynamic_cast<const platform::Text*>(&d);
    return t != nullptr && t->text() == text && isShown(d);
  });
  return all.empty() ? nullptr : std::static_pointer_cast<platform::Text>(all.front());
}

std::vector<std::string> HeadlessDriver::shownTexts() const {
  std::vector<std::string> out;
  for (const auto& o : findAll([&](const platform::DisplayObject& d) {
         return dynamic_cast<const platform::Text*>(&d) != nullptr && isShown(d);
       }))
    out.push_back(static_cast<const platform::Text&>(*o).text());
  return out;
}

std::shared_ptr<platform::DisplayObject> HeadlessDriver::findByName(std::string_view name) const {
  if (auto found = platform_->stage().findByName(name)) return found;
  return platform_->stage().overlay().findByName(name);
}

// Climbs from the object to the stage or overlay and fails at the first invisible link. An object
// that is detached from both runs out of parents and counts as not shown. Transparency, masks and
// the screen's edges aren't considered.
bool HeadlessDriver::isShown(const platform::DisplayObject& object) const {
  const platform::DisplayObject* o = &object;
  const platform::Group* stage = &platform_->stage();
  const platform::Group* overlay = &platform_->stage().overlay();
  while (o != nullptr) {
    if (!o->isVisible()) return false;
    if (o == stage || o == overlay) return true;
    o = o->parent();
  }
  return false;
}

platform::Point HeadlessDriver::centreOf(const platform::DisplayObject& object) {
  const auto b = object.contentBounds();
  // Throws where tap() on an object would record a failure, since there is no point to return.
  if (!b) throw std::logic_error("object has no bounds");
  return {(b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2};
}

}  // namespace testsupport
