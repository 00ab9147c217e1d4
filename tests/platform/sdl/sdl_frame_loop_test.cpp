// Window events turned into runtime input: mouse as touch 1 through the letterbox, Escape as the Android back
// key, and the application life cycle; the pacing rules of the frame loop's timer.
#include "platform/sdl/sdl_frame_loop.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/display_metrics.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_audio_device.hpp"
#include "platform/timers.hpp"
#include "platform/viewport.hpp"
#include "sdl_test_support.hpp"

using sdltest::near;

namespace platform {
namespace {

// Fourteen significant digits hide the last bits of rounding, so 250.00000000000003 prints as
// "250". The longest result, with sign, point and a three-digit exponent, is 21 characters and
// fits the buffer.
std::string number(double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 14);
  return std::string(buf, r.ptr);
}

// x and y are window positions, not content units; the loop under test does the mapping.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The mask of held buttons stays zero even for a drag, so the loop has to know from the earlier
// button events whether a touch is down.
SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

// Serves for key-down and key-up alike, with no modifiers; repeat imitates a key that is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Events go through SDL's real queue into a bare runtime, without a platform or a renderer, and
// the listeners write down what comes out in the order it arrives.
class SdlHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sdltest::useHeadlessDrivers(); }

  // Each test calls this before feeding events. The runtime outlives a second call, so listeners_
  // has to be cleared first or each event would be logged twice.
  void open(int w, int h, DeviceProfile profile) {
    window_ = openSdlWindow(WindowOptions{.width = w, .height = h, .softwareRenderer = true, .hidden = true});
    FrameLoopOptions options;
    options.profile = profile;
    // The viewport is measured in drawable pixels, which need not equal the window size asked for.
    const Size drawable = window_->drawableSize();
    viewport_ = std::make_shared<Viewport>(DisplayConfig{}, drawable.width, drawable.height);
    options.viewport = viewport_;
    host_ = makeSdlFrameLoop(*window_, options);
    // Pumping first moves pending events into the queue, where the flush can reach them.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what opening the window reported
    listeners_.push_back(runtime_.addTouchListener([this](const TouchEvent& e) {
      log_.push_back("touch " + std::string(nameOf(e.phase)) + " " + std::to_string(e.id) + " " + number(e.x) +
                     " " + number(e.y));
      return false;
    }));
    listeners_.push_back(runtime_.addKeyListener([this](const KeyEvent& e) {
      log_.push_back("key " + std::string(nameOf(e.phase)) + " " + e.keyName);
      return true;
    }));
    listeners_.push_back(runtime_.addSystemListener(
        [this](const SystemEvent& e) { log_.push_back("system " + std::string(nameOf(e.type))); }));
  }

  // Pushes the events and lets the host translate them; returns what pumpEvents answered.
  bool feed(std::vector<SDL_Event> events) {
    // The whole sequence is queued before a single pump, so the host sees it in one pass and in
    // order. The vector is taken by value because SDL_PushEvent needs mutable events.
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    return host_->pumpEvents(runtime_);
  }

  // The runtime is built from the clock and the stage, so both have to be declared before it. The
  // host comes after the window for the same reason and is destroyed before it.
  VirtualClock clock_;
  std::shared_ptr<Stage> stage_ = Stage::create();
  Runtime runtime_{clock_, *stage_};
  std::unique_ptr<SdlWindow> window_;
  std::shared_ptr<Viewport> viewport_;
  std::unique_ptr<SdlFrameLoop> host_;
  std::vector<Handle> listeners_;
  std::vector<std::string> log_;
};

TEST_F(SdlHostTest, LeftButtonIsTouchOneInContentCoordinates) {
  // 960 × 640 is exactly twice the content area, so there are no bars and positions are simply
  // halved: 500, 330 becomes 250, 165.
  open(960, 640, DeviceProfile::Desktop);
  EXPECT_TRUE(feed({mouseMotion(10, 10),  // no touch while no button is held
                    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 480, 320), mouseMotion(500, 330),
                    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 330),
                    mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 500, 330),
                    mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 520, 340)}));
  EXPECT_EQ(log_,
            (std::vector<std::string>{"touch began 1 240 160", "touch moved 1 250 165", "touch ended 1 260 170"}));
}

TEST_F(SdlHostTest, TouchesFollowTheLetterbox) {
  // 1200 × 640: scale 2, bars of 120 px, so the window's left edge is 60 units left of the content area.
  open(1200, 640, DeviceProfile::Desktop);
  // x = 0 gives 0 / 2 - 60 = -60 and x = 120 gives 0; y = 640 gives 320. A press in the bar is
  // passed on with its negative coordinate, neither dropped nor clamped.
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0),
        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 640)});
  EXPECT_EQ(log_, (std::vector<std::string>{"touch began 1 -60 0", "touch ended 1 0 320"}));
}

TEST_F(SdlHostTest, LeavingTheWindowWhilePressedEndsTheTouch) {
  open(960, 640, DeviceProfile::Desktop);
  // A touch can end in two ways here. Motion to -20 is outside the window and ends it there, at
  // -10; the later motion and release add nothing. The leave event carries no position, so the
  // second touch ends where it was last seen.
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100), mouseMotion(50, 100), mouseMotion(-20, 100),
        mouseMotion(-40, 100), mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -40, 100),
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 200), windowEvent(SDL_WINDOWEVENT_LEAVE),
        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 200)});
  EXPECT_EQ(log_, (std::vector<std::string>{"touch began 1 50 50", "touch moved 1 25 50", "touch ended 1 -10 50",
                                            "touch began 1 100 100", "touch ended 1 100 100"}));
}

TEST_F(SdlHostTest, LosingFocusOrMinimisingWhilePressedCancelsTheTouch) {
  for (const auto lost : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    SCOPED_TRACE(static_cast<int>(lost));
    // The runtime and the log are shared by both rounds; the old listeners go before open() adds
    // new ones.
    listeners_.clear();
    log_.clear();
    open(960, 640, DeviceProfile::Desktop);
    // The release happens in another window; the next press here starts a new touch.
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100), windowEvent(lost), mouseMotion(120, 100),
          windowEvent(SDL_WINDOWEVENT_RESTORED), mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 200),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 200)});
    // The cancel comes before the suspend and at the last known position. The motion to 120 while
    // the focus is away leaves no trace.
    EXPECT_EQ(log_, (std::vector<std::string>{"touch began 1 50 50", "touch cancelled 1 50 50",
                                              "system applicationSuspend", "system applicationResume",
                                              "touch began 1 100 100", "touch ended 1 100 100"}));
  }
}

TEST_F(SdlHostTest, EscapeIsTheBackKeyUnderTheAndroidProfileOnly) {
  struct Case {
    DeviceProfile profile;
    std::vector<std::string> expected;
  };
  // Under Android the held key's repeat is swallowed, leaving one down and one up. Space is
  // reported under none of the three profiles.
  const Case cases[] = {{DeviceProfile::Android, {"key down back", "key up back"}},
                        {DeviceProfile::Desktop, {}},
                        {DeviceProfile::IPhone, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.profile));
    listeners_.clear();
    log_.clear();
    open(480, 320, c.profile);
    feed({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, true), key(SDL_KEYDOWN, SDLK_SPACE),
          key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_EQ(log_, c.expected);
  }
}

TEST_F(SdlHostTest, SuspendAndResumeAreSentOncePerChangeAndCloseExits) {
  open(480, 320, DeviceProfile::Desktop);
  // Focus loss and minimising often come in pairs, as do restoring and regaining focus. Only the
  // first of each pair changes the state, so six events give suspend, resume, suspend.
  EXPECT_TRUE(feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),  // already running: nothing
                    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                    windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                    windowEvent(SDL_WINDOWEVENT_MINIMIZED)}));
  // Closing while suspended goes straight to the exit, with no resume in between.
  EXPECT_FALSE(feed({windowEvent(SDL_WINDOWEVENT_CLOSE)}));
  EXPECT_EQ(log_, (std::vector<std::string>{"system applicationSuspend", "system applicationResume",
                                            "system applicationSuspend", "system applicationExit"}));
}

// A platform drawing into `window` with a backend of its own viewport, on `clock`, at 480 × 320 to begin with.
Platform windowPlatform(SdlWindow& window, const std::filesystem::path& dir, std::unique_ptr<Clock> clock) {
  Backends backends;
  backends.clock = std::move(clock);
  backends.audioDevice = makeSilentAudioDevice();
  backends.shell = std::make_unique<RecordingShell>();
  // Given a DisplayConfig instead of a viewport, the backend keeps its own. The platform then has
  // to be told its starting size below and must hear of later changes from the loop.
  backends.renderer = window.createRenderBackend(dir, DisplayConfig{});
  PlatformOptions platformOptions;
  platformOptions.resourceDir = platformOptions.documentsDir = dir;
  platformOptions.pixelWidth = 480;
  platformOptions.pixelHeight = 320;
  // Built directly in the caller's variable, so the Platform is not moved after construction.
  return Platform(std::move(platformOptions), std::move(backends));
}

TEST(SdlHostRunTest, RunsTheFrameCountThenWritesTheScreenshotAndExits) {
  // These tests do not use the fixture, so each chooses the drivers itself before it opens a
  // window.
  sdltest::useHeadlessDrivers();
  sdltest::TempDir dir;
  // Opened at 480 × 320 and grown to 960 × 640 before the loop starts: the platform hears of the new size.
  auto window =
      openSdlWindow(WindowOptions{.width = 480, .height = 320, .softwareRenderer = true, .hidden = true});
  Platform platform = windowPlatform(*window, dir.path(), std::make_unique<VirtualClock>());
  auto red = Rect::create(0, 0, 20, 20);
  red->setFillColor({1, 0, 0, 1});
  platform.stage().insert(red);

  std::vector<std::string> log;
  auto frames = platform.runtime().addFrameListener([&](const FrameEvent&) { log.push_back("frame"); });
  auto system =
      platform.runtime().addSystemListener([&](const SystemEvent& e) { log.emplace_back(nameOf(e.type)); });

  const auto shot = dir.path() / "last.png";
  FrameLoopOptions hostOptions;
  hostOptions.frames = 3;
  hostOptions.screenshot = shot;
  // The loop is made while the window is still small, so the new size cannot come from anything it
  // read at construction.
  auto host = makeSdlFrameLoop(*window, hostOptions);
  window->resize(960, 640);
  EXPECT_EQ(host->run(platform), 0);
  // The frame limit counts exactly: three frames between start and exit, none before the start is
  // announced.
  EXPECT_EQ(log, (std::vector<std::string>{"applicationStart", "frame", "frame", "frame", "applicationExit"}));
  EXPECT_EQ(platform.metrics().scale, 2);

  const auto picture = sdltest::Picture::load(shot);
  ASSERT_TRUE(picture.valid());
  EXPECT_EQ(picture.width(), 960);
  // At scale 2 the 20-unit square covers 40 pixels, so pixel 20 is inside it and pixel 60 is
  // background. Colours are 0 to 1 on the shape and 0 to 255 in the picture.
  EXPECT_TRUE(near(picture.at(20, 20), {255, 0, 0}));
  EXPECT_TRUE(near(picture.at(60, 20), {0, 0, 0}));
}

TEST(SdlHostRunTest, AResizedWindowMovesEveryConsumerOfTheDisplayMetrics) {
  sdltest::useHeadlessDrivers();
  sdltest::TempDir dir;
  auto window =
      openSdlWindow(WindowOptions{.width = 960, .height = 640, .softwareRenderer = true, .hidden = true});
  // One viewport for the platform, the backend, the text measurer and the pointer mapping.
  auto viewport = std::make_shared<Viewport>(DisplayConfig{}, 960, 640);
  Backends backends;
  backends.clock = std::make_unique<VirtualClock>();
  backends.audioDevice = makeSilentAudioDevice();
  backends.shell = std::make_unique<RecordingShell>();
  backends.renderer = window->createRenderBackend(dir.path(), viewport);
  backends.textMeasurer = window->createTextMeasurer(dir.path(), viewport);
  PlatformOptions platformOptions;
  platformOptions.resourceDir = platformOptions.documentsDir = dir.path();
  platformOptions.viewport = viewport;
  Platform platform(std::move(platformOptions), std::move(backends));
  // The red square lies in the content area from 0 to 20, the green one from -50 to -30, which is
  // visible only once the window has a bar on the left.
  for (const auto& [left, colour] : {std::pair{0.0, Color{1, 0, 0, 1}}, std::pair{-50.0, Color{0, 1, 0, 1}}}) {
    auto r = Rect::create(left, 0, 20, 20);
    r->setFillColor(colour);
    platform.stage().insert(r);
  }

  window->resize(1200, 640);  // scale 2 with bars of 120 px: the screen's left edge is content x = -60
  const auto shot = dir.path() / "resized.png";
  FrameLoopOptions loopOptions;
  loopOptions.frames = 1;
  loopOptions.screenshot = shot;
  // With a single frame, the new size has to be taken over before that frame is laid out and
  // drawn.
  ASSERT_EQ(makeSdlFrameLoop(*window, loopOptions)->run(platform), 0);

  EXPECT_EQ(viewport->pixelWidth(), 1200);
  EXPECT_EQ(platform.metrics().screenOriginX, -60);
  // The right edge is 1200 / 2 - 60 = 540: 600 units are visible, 60 of them on each side of the
  // content.
  EXPECT_EQ(platform.screenBounds(), (Bounds{-60, 0, 540, 320}));
  const auto picture = sdltest::Picture::load(shot);
  ASSERT_TRUE(picture.valid());
  EXPECT_EQ(picture.width(), 1200);
  // A content x becomes pixel (x + 60) * 2, so 10 lands on 140 and -40 on 40. Pixel 100 is content
  // -10, between the two squares.
  EXPECT_TRUE(near(picture.at(140, 20), {255, 0, 0})) << "content (10, 10)";
  EXPECT_TRUE(near(picture.at(40, 20), {0, 255, 0})) << "content (-40, 10), in the bar";
  EXPECT_TRUE(near(picture.at(100, 20), {0, 0, 0})) << "the bar";

  // The pointer is mapped through the same figures.
  std::vector<std::string> touches;
  auto listener = platform.runtime().addTouchListener([&](const TouchEvent& e) {
    touches.push_back(std::string(nameOf(e.phase)) + " " + number(e.x) + " " + number(e.y));
    return false;
  });
  // Events left over from the resize and the first run are dropped, so that the second loop sees
  // only the two below.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  FrameLoopOptions pointerOptions;
  pointerOptions.viewport = viewport;
  // This loop never runs; it only translates events, and so is handed the viewport explicitly.
  auto pointer = makeSdlFrameLoop(*window, pointerOptions);
  // The two corners of the content area: 120 / 2 - 60 = 0 and 1080 / 2 - 60 = 480, with 640 / 2 =
  // 320 below.
  for (SDL_Event e : {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 0),
                      mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1080, 640)}) {
    SDL_PushEvent(&e);
  }
  EXPECT_TRUE(pointer->pumpEvents(platform.runtime()));
  EXPECT_EQ(touches, (std::vector<std::string>{"began 0 0", "ended 480 320"}));
}

// A still screen with nothing moving costs no frames: the loop waits for the timer that changes it, and the
// frame that shows the change is the first presented after the first.
TEST(SdlHostRunTest, AQuietStillScreenWaitsForItsTimerAndShowsTheChangeWhenItIsDue) {
  sdltest::useHeadlessDrivers();
  sdltest::TempDir dir;
  auto window =
      openSdlWindow(WindowOptions{.width = 480, .height = 320, .softwareRenderer = true, .hidden = true});
  // Real time is needed here, since the test is about the loop waiting while the clock goes on.
  Platform platform = windowPlatform(*window, dir.path(), std::make_unique<SteadyClock>());
  auto red = Rect::create(0, 0, 20, 20);
  red->setFillColor({1, 0, 0, 1});
  platform.stage().insert(red);
  constexpr double kDelay = 600;
  // Read before the timer is set, as the earliest moment at which the change may show.
  const double due = platform.clock().now() + kDelay;
  auto turn = platform.timers().performWithDelay(kDelay, [&](const TimerEvent&) {
    red->setFillColor({0, 0, 1, 1});
  });

  // Tells frames run from frames presented: frames follows the highest frame number seen before a
  // present, while presents gains an entry only when one took place.
  struct Watcher final : SdlFrameObserver {
    Rect* rect = nullptr;
    std::int64_t frames = 0;
    std::vector<std::pair<std::int64_t, bool>> presents;  // (frame, blue)
    // Answering true would ask for each frame and defeat the wait that is tested here.
    bool needsEveryFrame() const override { return false; }
    void beforePresent(Platform&, SdlWindow&, std::int64_t frame) override { frames = frame + 1; }
    void afterPresent(Platform&, std::int64_t frame, std::uint64_t) override {
      presents.emplace_back(frame, rect->fillColor().b > 0.5f);
    }
    // No frame limit is set, so this is what ends the run: the first present that shows blue.
    bool finished() const override { return !presents.empty() && presents.back().second; }
  };
  auto watcher = std::make_shared<Watcher>();
  // A plain pointer is enough, because red is held by this test until after the run.
  watcher->rect = red.get();
  FrameLoopOptions options;
  options.observer = watcher;
  ASSERT_EQ(makeSdlFrameLoop(*window, options)->run(platform), 0);

  // Exactly two: a third would mean that an unchanged picture was presented again.
  ASSERT_EQ(watcher->presents.size(), 2U) << "the first frame and the change";
  EXPECT_FALSE(watcher->presents[0].second);
  EXPECT_TRUE(watcher->presents[1].second);
  EXPECT_GE(platform.clock().now(), due);
  // Running frames the while would have taken 36 of them.
  EXPECT_LE(watcher->frames, 8) << "frames run over " << kDelay << " ms of a still screen";
}

// The pacer's clock below counts microseconds and frames are 20 ms apart (50 fps).
constexpr std::uint64_t kMs = 1000;

TEST(FramePacerTest, DeadlinesKeepTheirCadenceUnlessAFrameIsMoreThanAPeriodLate) {
  // The first argument is the clock's ticks per second, the second the frame rate: 1 000 000 / 50
  // gives the period of 20 000.
  FramePacer pacer(1000 * kMs, 50);
  ASSERT_EQ(pacer.period(), 20 * kMs);
  pacer.start(1000 * kMs);
  EXPECT_EQ(pacer.deadline(), 1020 * kMs);
  struct Case {
    std::int64_t releasedAfterDeadline;  // µs; negative: before it (a spin that ended early)
    std::uint64_t nextDeadline;          // relative to the deadline the frame had
  };
  // Up to a full period late, the next deadline is the old one plus 20 ms. One microsecond more
  // and the count restarts from the release: 20 001 + 20 000 = 40 001, and 95 ms late gives 115
  // ms.
  for (const Case& c : {Case{0, 20 * kMs}, Case{300, 20 * kMs}, Case{-50, 20 * kMs}, Case{15 * kMs, 20 * kMs},
                        Case{20 * kMs, 20 * kMs}, Case{20 * kMs + 1, 40 * kMs + 1}, Case{95 * kMs, 115 * kMs}}) {
    // The cases share one pacer, so each is measured from the deadline the previous one left.
    const std::uint64_t deadline = pacer.deadline();
    // Adding a negative offset to the unsigned deadline wraps round to the right result, so -50 is
    // a release 50 µs early.
    pacer.release(deadline + c.releasedAfterDeadline);
    EXPECT_EQ(pacer.deadline(), deadline + c.nextDeadline) << "released " << c.releasedAfterDeadline << " µs late";
  }
  // A thousand punctual frames later the deadline has not drifted from its fixed step.
  const std::uint64_t from = pacer.deadline();
  // Releases are 0 to 600 µs late in turn; if lateness were carried over, the sum would show after
  // a thousand frames.
  for (int i = 0; i < 1000; ++i) pacer.release(pacer.deadline() + (i % 7) * 100);
  EXPECT_EQ(pacer.deadline(), from + 1000 * 20 * kMs);
}

TEST(FramePacerTest, WorkStartsALeadBeforeTheDeadlineThatCoversNineFramesInTenOfTheLastSixty) {
  struct Case {
    const char* name;
    std::vector<std::uint64_t> work;  // µs, oldest first
    std::uint64_t lead;               // µs, with a margin of 500 µs
  };
  // A single slow frame in sixty is ignored, but six in sixty, exactly a tenth, already raise the
  // lead to theirs.
  std::vector<std::uint64_t> oneSlow(59, 3 * kMs), tenthSlow, slowRolledOut(10, 12 * kMs);
  oneSlow.push_back(15 * kMs);
  for (int i = 0; i < 60; ++i) tenthSlow.push_back(i % 10 == 0 ? 9 * kMs : 2 * kMs);
  // Sixty newer frames push the ten slow ones out of the window of sixty, so only the 4 ms count.
  slowRolledOut.insert(slowRolledOut.end(), 60, 4 * kMs);
  // The lead is the covering work time plus the margin, 3000 + 500 = 3500, and never more than a
  // period: 30 ms of work gives 20 ms, not 30.5. With no frame measured it is 0, without the
  // margin.
  const std::vector<Case> cases{
      {"no frame yet", {}, 0},
      {"steady", std::vector<std::uint64_t>(60, 3 * kMs), 3500},
      {"one slow frame in sixty", oneSlow, 3500},
      {"a slow frame in ten", tenthSlow, 9500},
      {"slow frames sixty frames ago", slowRolledOut, 4500},
      {"work longer than a period", std::vector<std::uint64_t>(60, 30 * kMs), 20 * kMs},
  };
  for (const Case& c : cases) {
    FramePacer pacer(1000 * kMs, 50);
    pacer.setMargin(500);
    pacer.start(1000 * kMs);
    for (std::uint64_t w : c.work) pacer.worked(w);
    EXPECT_EQ(pacer.lead(), c.lead) << c.name;
    // For the steady case work starts at 1 020 000 - 3500 = 1 016 500 µs.
    EXPECT_EQ(pacer.startOfWork(), pacer.deadline() - c.lead) << c.name;
  }
}

TEST(FramePacerTest, VsyncIsDroppedOnlyAfterARunOfPresentsThatWereNotHeldBack) {
  struct Case {
    const char* name;
    std::vector<std::uint64_t> gaps;  // between presents, µs
    int droppedAt;                    // index of the present that drops vsync; -1: kept
  };
  std::vector<std::uint64_t> scattered;  // a held present, then one that met the next refresh early, ...
  // Gaps of 30 and 10 ms average one period. The short ones come singly, so no run builds up.
  for (int i = 0; i < 500; ++i) scattered.insert(scattered.end(), {30 * kMs, 10 * kMs});
  std::vector<std::uint64_t> tenShort(10, 2 * kMs), elevenShort(11, 2 * kMs);
  // One held present between the tens starts the count afresh; twenty short gaps in all are not
  // enough when they are split.
  tenShort.push_back(20 * kMs);
  tenShort.insert(tenShort.end(), 10, 2 * kMs);
  const std::vector<Case> cases{
      {"held back at the refresh rate", std::vector<std::uint64_t>(600, 20 * kMs), -1},
      {"short presents between held ones", scattered, -1},
      {"ten short, one held, ten short", tenShort, -1},
      {"eleven short in a row", elevenShort, 11},
      {"never held back", std::vector<std::uint64_t>(50, 1 * kMs), 11},
  };
  for (const Case& c : cases) {
    FramePacer pacer(1000 * kMs, 50);
    std::uint64_t at = 1000 * kMs;
    // The first present has no gap before it and is number 0; a true answer means that vsync is
    // dropped with this present.
    int dropped = pacer.presentedUnderVsync(at) ? 0 : -1;
    for (std::size_t i = 0; i < c.gaps.size() && dropped < 0; ++i) {
      at += c.gaps[i];
      // Gap i lies before present i + 1, so the eleventh short gap in a row gives 11.
      if (pacer.presentedUnderVsync(at)) dropped = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(dropped, c.droppedAt) << c.name;
    if (dropped >= 0) {
      // The timer takes over from the present that dropped vsync, one period on, with no separate
      // call to start().
      EXPECT_EQ(pacer.deadline(), at + 20 * kMs) << c.name << ": the timer starts from there";
    }
  }
}

}  // namespace
}  // namespace platform
