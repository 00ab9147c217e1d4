// The desktop's own conventions in the window build: fullscreen keys with the letterbox kept, Ctrl+Q and the
// close button through the exit path; and the input script that drives the program for the end-to-end suite.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_frame_loop.hpp"
#include "platform/sdl/sdl_input_script.hpp"
#include "platform/silent_audio_device.hpp"
#include "platform/viewport.hpp"
#include "sdl_test_support.hpp"

namespace platform {
namespace {

// A platform on a virtual clock drawing into a hidden software window, and what reaches its listeners.
class DesktopTest : public ::testing::Test {
 protected:
  // gtest runs this once before the first SetUp, so the drivers are chosen before any window is
  // opened.
  static void SetUpTestSuite() { sdltest::useHeadlessDrivers(); }

  // One viewport goes to both the render backend and the platform. A size change recorded in it is
  // therefore seen by drawing, layout and touch mapping alike, and the tests can read it from
  // here.
  void SetUp() override {
    window = openSdlWindow(WindowOptions{.width = 960, .height = 640, .softwareRenderer = true, .hidden = true});
    viewport = std::make_shared<Viewport>(DisplayConfig{}, 960, 640);
    Backends backends;
    backends.clock = std::make_unique<VirtualClock>();
    backends.audioDevice = makeSilentAudioDevice();
    backends.shell = std::make_unique<RecordingShell>();
    backends.renderer = window->createRenderBackend(dir.path(), viewport);
    PlatformOptions options;
    options.resourceDir = options.documentsDir = dir.path();
    options.viewport = viewport;
    platform = std::make_unique<Platform>(std::move(options), std::move(backends));
    handles.push_back(
        platform->runtime().addSystemListener([this](const SystemEvent& e) { log.emplace_back(nameOf(e.type)); }));
    // Coordinates are cut to whole numbers toward zero, so the expected strings in the tests hold
    // integers such as "began -40 10".
    handles.push_back(platform->runtime().addTouchListener([this](const TouchEvent& e) {
      log.push_back(std::string(nameOf(e.phase)) + " " + std::to_string(static_cast<int>(e.x)) + " " +
                    std::to_string(static_cast<int>(e.y)));
      return false;
    }));
    // Opening the window queues events of its own. Pumping first brings them into SDL's queue,
    // where the flush can remove them; without both steps they would mix with the events a test
    // pushes.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // Runs the script to its end; returns the exit status.
  int runScript(const std::string& text, std::int64_t maxFrames = 600) {
    // The constructor parses the text and throws std::invalid_argument when it is malformed. The
    // script is kept as a member so that a test can read failure() after the run.
    script = std::make_shared<SdlInputScript>(text, dir.path());
    FrameLoopOptions options;
    // A script that never finished would otherwise keep the loop running; the limit bounds it.
    options.frames = maxFrames;
    options.observer = script;
    return makeSdlFrameLoop(*window, options)->run(*platform);
  }

  // A file that is missing reads as an empty string, because the iterator over an unopened stream
  // is at its end from the start.
  [[nodiscard]] std::string output(const std::string& name) const {
    std::ifstream in(dir.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Members are destroyed in reverse order: the listener handles go before the platform they were
  // taken from, and the platform before the viewport and the window it draws with.
  sdltest::TempDir dir;
  std::unique_ptr<SdlWindow> window;
  std::shared_ptr<Viewport> viewport;
  std::unique_ptr<Platform> platform;
  std::shared_ptr<SdlInputScript> script;
  std::vector<Handle> handles;
  std::vector<std::string> log;
};

// Fields not set here stay zero. SDL marks the key-downs of a held key with repeat, which the last
// argument imitates.
SDL_Event keyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST_F(DesktopTest, F11AndAltEnterToggleFullscreenAndOtherKeysDoNot) {
  FrameLoopOptions options;
  options.viewport = viewport;
  auto host = makeSdlFrameLoop(*window, options);
  struct Case {
    SDL_Event event;
    bool fullscreenAfter;
  };
  // The cases run in order on one window and each builds on the state the last one left. Starting
  // windowed, the states are on, on, on, off, on, off, so an ignored key shows as an unchanged
  // value.
  const Case cases[] = {
      {keyDown(SDLK_F11), true},
      {keyDown(SDLK_F11, KMOD_NONE, true), true},  // held down: one toggle only
      {keyDown(SDLK_RETURN), true},                // Enter alone is no desktop key
      {keyDown(SDLK_RETURN, KMOD_LALT), false},
      {keyDown(SDLK_KP_ENTER, KMOD_RALT), true},
      {keyDown(SDLK_F11, KMOD_LSHIFT), false},
  };
  for (const Case& c : cases) {
    // SDL_PushEvent wants a pointer to a mutable event and copies it into the queue, so a local
    // copy of the const case is enough.
    SDL_Event e = c.event;
    SDL_PushEvent(&e);
    EXPECT_TRUE(host->pumpEvents(platform->runtime()));
    EXPECT_EQ(window->isFullscreen(), c.fullscreenAfter) << "key " << c.event.key.keysym.sym;
  }
  // applicationStart is absent as well, since it comes from run() and this test only pumps events.
  EXPECT_EQ(log, std::vector<std::string>{});  // none of them reaches the game
}

TEST_F(DesktopTest, FullscreenKeepsTheLetterboxForTheNewDrawableSize) {
  ASSERT_EQ(runScript("key f11\nwait 2\nfullscreen on\nkey return alt\nwait 2\nfullscreen off\n"), 0)
      << script->failure();
  // Back in the window: the viewport follows what is drawn into, the content area fitted and centred.
  const Size drawable = window->drawableSize();
  // runScript hands the loop no viewport, so these figures arrive through the one shared by the
  // platform and the render backend.
  EXPECT_EQ(viewport->pixelWidth(), drawable.width);
  EXPECT_EQ(viewport->pixelHeight(), drawable.height);

  // Started fullscreen, the first frame is already laid out for the fullscreen drawable.
  auto full = openSdlWindow(
      WindowOptions{.width = 960, .height = 640, .softwareRenderer = true, .hidden = true, .fullscreen = true});
  EXPECT_TRUE(full->isFullscreen());
  const Size size = full->drawableSize();
  const DisplayMetrics m = computeDisplayMetrics(DisplayConfig{}, size.width, size.height);
  // The content area is 480 × 320, and the smaller ratio is the one at which it fits whole: a
  // drawable of 1200 × 640 gives 2.
  EXPECT_DOUBLE_EQ(m.scale, std::min(size.width / 480, size.height / 320));
  // Half of the spare width lies on each side, so the left screen edge is negative in content
  // units: at 1200 pixels and scale 2, -(600 - 480) / 2 = -60.
  EXPECT_DOUBLE_EQ(m.screenOriginX, -(size.width / m.scale - 480) / 2);
}

TEST_F(DesktopTest, CtrlQAndTheCloseButtonEndThroughTheExitPath) {
  for (const char* ending : {"key q ctrl", "close"}) {
    SCOPED_TRACE(ending);
    // Both rounds use the same platform and window, so the log has to be emptied for the exact
    // comparison below.
    log.clear();
    // A plain q is nothing; the ending key stops the loop long before the frame limit.
    EXPECT_EQ(runScript(std::string("key q\nwait 3\n") + ending + "\nwait 100\n", 1000), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"applicationStart", "applicationExit"}));
  }
}

TEST_F(DesktopTest, TerminationAndHangUpSignalsEndThroughTheExitPath) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    log.clear();
    // Both signals end a process by default, so the loop has to exist before one is raised. The
    // first pump also shows that nothing is left pending from the previous round.
    auto host = makeSdlFrameLoop(*window, FrameLoopOptions{});
    EXPECT_TRUE(host->pumpEvents(platform->runtime()));
    ASSERT_EQ(std::raise(signal), 0);
    // The signal itself only leaves a mark; this next pump turns it into applicationExit and
    // answers false to end the loop.
    EXPECT_FALSE(host->pumpEvents(platform->runtime()));
    EXPECT_EQ(log, std::vector<std::string>{"applicationExit"});
  }
}

TEST_F(DesktopTest, ScriptTapsShownTextsThroughTheLetterboxAndChecksWhatIsShown) {
  window->resize(1136, 640);  // letterboxed: scale 2, the content area starts 88 px from the left
  auto hello = Text::create("Hello", 100, 200, "", 16);
  platform->stage().insert(hello);
  // The text inside is itself visible and only its group is hidden, so the script has to take the
  // parents into account when it decides what is shown.
  auto hidden = Group::create();
  hidden->insert(Text::create("Hidden", 10, 10, "", 16));
  hidden->setVisible(false);
  platform->stage().insert(hidden);
  const auto b = *hello->contentBounds();
  // The centre is cut to whole numbers just as the touch listener does it, so the strings can be
  // compared exactly.
  const int cx = static_cast<int>((b.xMin + b.xMax) / 2), cy = static_cast<int>((b.yMin + b.yMax) / 2);

  ASSERT_EQ(runScript("until Hello\nexpect \"Hello\"\nabsent Hidden\ntap Hello\nclick -40 10\n"
                      "swipe 10 20 110 20 4\ndump texts\nshot frame\n"),
            0)
      << script->failure();
  // run() logs applicationStart first and applicationExit last; what lies between them are the
  // touches.
  const std::vector<std::string> touches(log.begin() + 1, log.end() - 1);
  // The swipe covers 100 units in 4 moves of 25 each, from 10 to 35, 60, 85 and 110, and then
  // lifts where it stands. The click at -40 lies in the left bar, which reaches to -44 (88 pixels
  // at scale 2), and is delivered all the same.
  EXPECT_EQ(touches, (std::vector<std::string>{"began " + std::to_string(cx) + " " + std::to_string(cy),
                                               "ended " + std::to_string(cx) + " " + std::to_string(cy),
                                               "began -40 10", "ended -40 10", "began 10 20", "moved 35 20",
                                               "moved 60 20", "moved 85 20", "moved 110 20", "ended 110 20"}));
  EXPECT_EQ(output("texts.txt"), "Hello\n");
  const auto shot = sdltest::Picture::load(dir.path() / "frame.png");
  ASSERT_TRUE(shot.valid());
  // The picture covers the whole drawable in pixels, bars included, not just the content area.
  EXPECT_EQ(shot.width(), 1136);
}

// The program's player plays beside the blocking commands after it, for its frames only, and a touch it left
// down is lifted after them; `cpu` writes its stretch of frames.
TEST_F(DesktopTest, AutoplayPlaysBesideTheCommandsThatFollowAndCpuWritesItsStretch) {
  for (const bool heldAtEnd : {false, true}) {
    SCOPED_TRACE(heldAtEnd);
    log.clear();
    int calls = 0;
    // The script is built here and not by runScript, because the player has to be lent to it
    // before the loop runs. The wait of 8 frames outlasts the 6 of autoplay, so the player is done
    // before the cpu stretch begins.
    script = std::make_shared<SdlInputScript>("wait 2\nautoplay 6\nwait 8\ncpu 3 stretch\n", dir.path());
    script->setAutoplayer([&](const std::function<void(bool)>& press) {
      ++calls;
      if (calls == 2) press(true);
      // When heldAtEnd is set the player never lifts, and the "ended" expected below has to come
      // from the script.
      if (calls == 4 && !heldAtEnd) press(false);
    });
    FrameLoopOptions options;
    options.frames = 100;
    options.observer = script;
    ASSERT_EQ(makeSdlFrameLoop(*window, options)->run(*platform), 0) << script->failure();
    EXPECT_EQ(calls, 6);
    const std::vector<std::string> touches(log.begin() + 1, log.end() - 1);
    // The player only says down or up; the place, 240 200, is the script's. Both rounds must give
    // the same two touches.
    EXPECT_EQ(touches, (std::vector<std::string>{"began 240 200", "ended 240 200"}));
  }
  const std::string cpu = output("cpu.txt");
  double wall = -1, process = -1, main = -1, player = -1;
  // sscanf stops at the first literal that differs, so four conversions also prove the label and
  // the frame count. Only the first round's line is read.
  ASSERT_EQ(
      std::sscanf(cpu.c_str(), "stretch frames 3 wall_ms %lf process_cpu_ms %lf main_cpu_ms %lf autoplay_ms %lf\n",
                  &wall, &process, &main, &player),
      4)
      << cpu;
  EXPECT_GT(wall, 0);
  EXPECT_GT(process, 0);
  EXPECT_GT(main, 0);
  // Zero is allowed here, as the player's six frames are over when the stretch starts.
  EXPECT_GE(player, 0);
  EXPECT_EQ(std::count(cpu.begin(), cpu.end(), '\n'), 2) << "one line a run, appended";
}

// A name whose words stay inside the output folder may still lead out through a link there: nothing is
// written through it.
TEST_F(DesktopTest, OutputThroughALinkLeadingOutOfTheOutputFolderFails) {
  const sdltest::TempDir outside;
  std::filesystem::create_directory_symlink(outside.path(), dir.path() / "out");
  for (const char* line : {"shot out/frame", "dump out/texts"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(runScript(std::string(line) + "\n"), 3);
    // Both commands are five characters long with their space, so line + 5 is the name. The
    // message for a shot carries the .png that is added to it.
    EXPECT_EQ(script->failure(), "script:1: " + std::string(line + 5) + (line[0] == 's' ? ".png" : "") +
                                     " leads out of the output folder");
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
  }
}

TEST_F(DesktopTest, AFailedCheckEndsTheProgramWithStatusThree) {
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"wait 1\nexpect Nowhere\nwait 500\n", "script:2: \"Nowhere\" is not shown"},
      {"until Nowhere 5\n", "script:1: \"Nowhere\" not shown after 5 frames"},
      {"tap Nowhere\n", "script:1: no shown text \"Nowhere\""},
      {"file .session.dat\n", "script:1: player's file .session.dat missing or empty"},
      {"lag 10 10 running\n", "script:1: no shown sprite playing \"running\""},
      {"xlag 1 running jumpingUp 5\n", "script:1: real clicks need the X11 video driver"},
      {"autoplay 5\n", "script:1: the program lends no player"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    log.clear();
    EXPECT_EQ(runScript(c.script), 3);
    EXPECT_EQ(script->failure(), c.failure);
    // A failed check still takes the normal way out, so the program hears of its end.
    EXPECT_EQ(log.back(), "applicationExit");
  }
}

TEST(SdlInputScriptTest, MalformedScriptsAreRefusedWithTheirLine) {
  const char* bad[] = {"wait\n",        "frobnicate 3\n", "click 1 x\n",          "tap \"open\n",
                       "remove ../x\n", "file /etc/x\n",  "key f11 alt ctrl x\n", "until Hello soon\n"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    try {
      SdlInputScript script(std::string("wait 1\n") + text, ".");
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
      // wording open.
      EXPECT_EQ(std::string(e.what()).rfind("script:2: ", 0), 0U) << e.what();
    }
  }
}

TEST(SdlInputScriptTest, NumbersOutOfTheirRangeAndNamesLeavingTheOutputFolderAreRefusedWithTheirLine) {
  struct Case {
    const char* line;
    const char* error;  // after "script:2: "; empty: accepted
  };
  // Accepted values sit beside refused ones to pin the limits: 4294967295 is the largest 32-bit
  // seed, and sub/x stays inside the folder while a/../../x starts inside and climbs out.
  const Case cases[] = {
      {"wait nan", "not a finite number: nan"},
      {"wait inf", "not a finite number: inf"},
      {"wait 1e300", "frame count out of range: 1e300"},
      {"wait -1", "frame count out of range: -1"},
      {"wait 5184000", ""},  // a day at 60 fps
      {"pacing infinity", "not a finite number: infinity"},
      {"until Hello 1e300", "frame count out of range: 1e300"},
      {"hold 10 10 1e12", "frame count out of range: 1e12"},
      {"click 1e300 10", "coordinate out of range: 1e300"},
      {"click 10 -inf", "not a finite number: -inf"},
      {"click -40 10", ""},
      {"swipe 0 0 nan 0 4", "not a finite number: nan"},
      {"lag 1e9 0 running", "coordinate out of range: 1e9"},
      {"xlag nan running jumpingUp", "not a finite number: nan"},
      {"xlag 60 running jumpingUp -1", "frame count out of range: -1"},
      {"xlag 60 running jumpingUp 300", ""},
      {"monkey 10 -1", "seed out of range: -1"},
      {"monkey 10 1.5", "seed out of range: 1.5"},
      {"monkey 10 4294967295", ""},
      {"shot /tmp/x", "not a name inside the output folder: /tmp/x"},
      {"shot ..", "not a name inside the output folder: .."},
      {"shot ../x", "not a name inside the output folder: ../x"},
      {"dump a/../../x", "not a name inside the output folder: a/../../x"},
      {"dump \"\"", "not a name inside the output folder: "},
      {"shot sub/x", ""},
      {"autoplay nan", "not a finite number: nan"},
      {"cpu 1e300 run", "frame count out of range: 1e300"},
      {"cpu 10 \"two words\"", "not one word: two words"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      SdlInputScript script(std::string("wait 1\n") + c.line + "\n", ".");
      EXPECT_STREQ(c.error, "") << "accepted";
    } catch (const std::invalid_argument& e) {
      // A case that should be accepted but throws fails here too, as its empty text leaves only
      // the bare prefix to compare with.
      EXPECT_EQ(e.what(), std::string("script:2: ") + c.error);
    }
  }
}

}  // namespace
}  // namespace platform
