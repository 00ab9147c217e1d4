/*
 * Parses a test script into a list of commands and plays it from inside the frame loop, imitating
 * a player by pushing SDL events and checking what the stage shows. The constructor checks the
 * text and fills the list; beforeEvents then runs the current command, so the events it pushes are
 * read in the same frame. Commands that measure or take pictures only arm state there;
 * beforePresent and afterPresent do the work, and the command sees the result in a later frame.
 * Impl holds this shared state, and the first failure recorded in it ends the script and sets the
 * exit status.
 */
#include "platform/sdl/sdl_input_script.hpp"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/display_metrics.hpp"
#include "platform/files.hpp"
#include "platform/group.hpp"
#include "platform/image.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sprite.hpp"
#include "platform/stage.hpp"
#include "platform/text.hpp"

// Real clicks carry the X server's time stamp in the X event behind them; only an X11 build of SDL hands it on.
// Included last: Xlib's macros must not reach the headers above.
#if __has_include(<X11/Xlib.h>)
#include <SDL_syswm.h>
#endif

namespace platform {
namespace {

// One line of the script, split into words. `line` counts from 1 and goes into the error messages,
// so a failure points back at the script.
struct Command {
  int line = 0;
  std::string op;
  std::vector<std::string> args;
};

// A quote or `#` is special only where a word would start: `tap "New game" # go` gives `tap` and
// `New game`, while `a#b` stays one word. Inside quotes blanks and `#` are plain text, and there
// is no escape, so a quoted word cannot hold a quote. Carriage returns count as blanks, which lets
// scripts with CRLF line ends through.
std::vector<std::string> splitWords(const std::string& line, int number) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '#') {
      break;
    } else if (line[i] == '"') {
      const std::size_t end = line.find('"', i + 1);
      if (end == std::string::npos)
        throw std::invalid_argument("script:" + std::to_string(number) + ": open quote");
      // An empty pair of quotes still yields a word, an empty one, and it counts towards the
      // command's arity.
      out.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      std::size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
      out.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return out;
}

// The words each command takes: at least, at most.
struct Arity {
  // The constructor compares the word count, without the command's own name, against these bounds.
  // A command missing from the table is refused as unknown before anything runs.
  const char* op;
  std::size_t min, max;
};
// clang-format off
constexpr Arity kArity[] = {
    {"wait", 1, 1}, {"click", 2, 2}, {"hold", 3, 3}, {"swipe", 5, 5}, {"tap", 1, 1}, {"tapif", 1, 1}, {"press", 1, 1},
    {"until", 1, 2}, {"gone", 1, 2}, {"appear", 1, 2}, {"vanish", 1, 2},
    {"expect", 1, 1}, {"absent", 1, 1}, {"visible", 1, 1}, {"hidden", 1, 1}, {"picture", 1, 1}, {"nopicture", 1, 1},
    {"key", 1, 3}, {"suspend", 0, 0}, {"resume", 0, 0}, {"close", 0, 0}, {"fullscreen", 1, 1},
    {"shot", 1, 1}, {"dump", 1, 1},
    {"file", 1, 1}, {"nofile", 1, 1}, {"filehas", 2, 2}, {"filelacks", 2, 2}, {"remove", 1, 1}, {"url", 1, 1},
    {"monkey", 2, 2}, {"lag", 3, 3}, {"xlag", 3, 4}, {"pacing", 1, 1}, {"autoplay", 1, 1}, {"cpu", 2, 2},
    {"locate", 1, 1}, {"resize", 2, 2},
    {"end", 0, 0},
};
// clang-format on

double number(const Command& c, std::size_t i) {
  double v = 0;
  const std::string& s = c.args.at(i);
  // from_chars ignores the locale and takes no leading blank or plus sign. The whole word must be
  // used up, so `12px` is refused rather than read as 12.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size())
    throw std::invalid_argument("script:" + std::to_string(c.line) + ": not a number: " + s);
  return v;
}

// What a number in a script stands for. Each is bounded so that it converts to the integer the command runs on
// without overflow: frame counts up to a day at 60 fps, coordinates far beyond any window, seeds of 32 bits.
enum class NumberKind { Frames, Coordinate, Seed };

// Frame counts and coordinates may have a fraction, which the commands mostly cut off when they
// convert; a seed must be whole. Throws with the script line, as the constructor's other checks
// do.
void checkNumber(const Command& c, std::size_t i, NumberKind kind) {
  const double v = number(c, i);
  const std::string& s = c.args.at(i);
  auto refuse = [&](const char* what) {
    throw std::invalid_argument("script:" + std::to_string(c.line) + ": " + what + ": " + s);
  };
  // from_chars accepts `inf` and `nan`, and a NaN would pass the range comparisons below, since
  // each of them is false for it.
  if (!std::isfinite(v)) refuse("not a finite number");
  switch (kind) {
    case NumberKind::Frames:
      // The bound is 24 * 60 * 60 seconds at 60 frames, 5,184,000 frames, which fits an int.
      if (v < 0 || v > 24.0 * 60 * 60 * 60) refuse("frame count out of range");
      break;
    case NumberKind::Coordinate:
      if (std::abs(v) > 100000) refuse("coordinate out of range");
      break;
    case NumberKind::Seed:
      if (v < 0 || v > 4294967295.0 || v != std::floor(v)) refuse("seed out of range");
      break;
  }
}

// The numbers among a command's words, by position (none where a word is no number).
std::vector<std::optional<NumberKind>> numberKinds(const Command& c) {
  using K = NumberKind;
  const std::string& op = c.op;
  if (op == "wait" || op == "pacing" || op == "autoplay" || op == "cpu") return {K::Frames};
  if (op == "click" || op == "lag") return {K::Coordinate, K::Coordinate};
  if (op == "hold") return {K::Coordinate, K::Coordinate, K::Frames};
  if (op == "swipe") return {K::Coordinate, K::Coordinate, K::Coordinate, K::Coordinate, K::Frames};
  if (op == "monkey") return {K::Frames, K::Seed};
  if (op == "xlag") return {K::Frames, std::nullopt, std::nullopt, K::Frames};
  // The frame limit is optional here; without it there is no second word to check and run() falls
  // back to 600.
  if ((op == "until" || op == "gone" || op == "appear" || op == "vanish") && c.args.size() > 1)
    return {std::nullopt, K::Frames};
  return {};
}

// A name for the script's output: a relative path that cannot leave the output folder by its words ("..",
// a root). Where a link inside the folder leads out, the command fails when it runs (insideOutput).
void checkOutputName(const Command& c) {
  const std::string& n = c.args.at(0);
  const std::filesystem::path p(n);
  bool up = false;
  // The comparison is by path component, so `a..b` passes while `x/../y` is refused, even though
  // it would end up inside the folder.
  for (const auto& part : p) up = up || part == "..";
  if (n.empty() || p.has_root_path() || up || n.find('\\') != std::string::npos)
    throw std::invalid_argument("script:" + std::to_string(c.line) +
                                ": not a name inside the output folder: " + n);
}

// A player's file name: a plain name in the documents folder, never a path.
void checkFileName(const Command& c) {
  const std::string& n = c.args.at(0);
  if (n.empty() || n == "." || n == ".." || n.find('/') != std::string::npos || n.find('\\') != std::string::npos)
    throw std::invalid_argument("script:" + std::to_string(c.line) + ": not a file name: " + n);
}

double clockMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Climbs from the object to the root. True needs every link visible and the climb to end at the
// stage or its overlay; an object detached from both runs out of parents and counts as not shown.
bool shownChain(const DisplayObject& object, const Stage& stage) {
  for (const DisplayObject* o = &object; o != nullptr; o = o->parent()) {
    if (!o->isVisible()) return false;
    if (o == &stage || o == &stage.overlay()) return true;
  }
  return false;
}

// Every visible object under `group`, depth first in drawing order.
void collectShown(const Group& group, std::vector<const DisplayObject*>& out) {
  // A hidden group drops its whole subtree, and a parent comes before its children. The group the
  // walk starts from is not itself tested for visibility.
  for (const auto& child : group.children()) {
    if (!child->isVisible()) continue;
    out.push_back(child.get());
    if (const auto* g = dynamic_cast<const Group*>(child.get())) collectShown(*g, out);
  }
}

// The stage's objects come before the overlay's, so a search that takes the first match prefers
// the stage. The pointers are borrowed from the tree: use them within the frame and do not keep
// them to follow later.
std::vector<const DisplayObject*> shownObjects(Platform& platform) {
  std::vector<const DisplayObject*> out;
  Stage& stage = platform.stage();
  collectShown(stage, out);
  collectShown(stage.overlay(), out);
  return out;
}

std::optional<SDL_Keycode> keyNamed(const std::string& name) {
  if (name == "escape") return SDLK_ESCAPE;
  if (name == "f11") return SDLK_F11;
  if (name == "return") return SDLK_RETURN;
  // SDL's key codes for the letters are their lower-case ASCII values, so the character converts
  // directly.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<SDL_Keycode>(name[0]);
  return std::nullopt;
}

}  // namespace

// The script's state across frames. The commands share fields such as `from`, which works because
// one command runs at a time; the autoplayer is the exception, running beside the commands on
// fields of its own.
struct SdlInputScript::Impl {
  std::vector<Command> commands;
  std::filesystem::path outputDir;
  // Index of the current command. The hooks that run later in the frame use it to find the command
  // they measure for, so it must not move on while a measurement is pending.
  std::size_t next = 0;
  int elapsed = 0;  // frames the current command has been running
  // The first failure, empty while there is none; exitStatus() is derived from it.
  std::string failure;
  bool done = false;

  // Per-command state.
  Point from{}, to{};
  int frames = 0;
  std::mt19937 random;
  int monkeyBusy = 0;  // frames the monkey's current gesture still takes
  Point monkeyFrom{}, monkeyTo{};
  int monkeyLength = 0;
  bool monkeyPressed = false;
  // Set by `shot` and emptied by beforePresent once the picture has been taken; a non-empty path
  // is the request.
  std::filesystem::path shotFile;

  // Input lag.
  const Sprite* watched = nullptr;
  // Where the sprite stood when the click was pushed; beforePresent compares the drawn frame with
  // it.
  std::optional<Bounds> watchedBefore;
  std::uint64_t pushedAt = 0;
  // True from the pushed click until the next present, which is the one that ends the measurement.
  bool lagPending = false;
  // Tells the frame that waits and clicks from the frame that releases. `elapsed` cannot tell them
  // apart, as the wait has no fixed length.
  bool lagClicked = false;
  std::vector<double> lags;

  // Real clicks (xlag). The event watch sets `press` while SDL reads the window's events, on the main thread.
  struct RealPress {
    std::uint32_t stamp = 0;  // the X server's time of the press, in milliseconds
    double readMs = 0;        // from the stamp to SDL reading it
    int frames = 0;           // presented since
  };
  bool realWatching = false;
  bool realOver = false;  // the command's samples are taken, or the sprite has been gone too long
  bool realReady = false;
  bool realReadyFile = false;
  const Sprite* realSprite = nullptr;  // the one watched: compared with shown objects, never followed unless shown
  double realGround = 0;               // the sprite's top while it runs in its place
  int realSteady = 0;                  // presented frames the sprite has been running there
  int realAbsent = 0;                  // presented frames without a shown sprite playing the sequence
  int realSamples = 0;
  std::optional<RealPress> press;

  // The event watch holds a raw pointer to this object, so it has to be removed before the object
  // goes, also when the script ended in the middle of `xlag`.
  ~Impl() { stopRealClicks(); }
  Impl() = default;
  // A copy would not be the object the event watch points to, yet its destructor would try to
  // unregister and remove the ready file as well.
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Pacing.
  int pacingLeft = 0;   // frames
  bool paced = false;   // the frame being drawn is one of them
  // Counted up before each measured present and taken back after it; what remains are the frames
  // for which afterPresent was not called.
  int unpresented = 0;  // of them, frames that showed nothing new
  // Zero means there is no earlier present to measure from, so the first measured one records no
  // interval.
  std::uint64_t lastPresent = 0;
  std::vector<double> intervals;
  std::vector<double> work;  // frame start to drawn, while pacing is measured
  std::uint64_t frameStart = 0;

  // The program's player, and the frames it still plays.
  Autoplayer autoplayer;
  int autoplayLeft = 0;
  // The touch as last pushed, which lets autoplay() drop repeated presses and know whether a
  // release is still owed.
  bool autoplayDown = false;
  double autoplayMs = 0;  // the main thread's CPU time in the player, for `cpu`

  // CPU time: the frames still to measure (counted at presents, from the first present after the command
  // started) and the clocks at the start and at the end.
  int cpuLeft = 0;
  // False while the command waits for the present that gives its starting clocks.
  bool cpuStarted = false;
  struct Clocks {
    double wall = 0, process = 0, main = 0, autoplay = 0;
  } cpuFrom, cpuTo;

  void fail(const Command& c, const std::string& why) {
    // Later failures are usually consequences of the first, so only the first is kept. Setting
    // `done` stops the loop in beforeEvents; that is why a command may return true after failing
    // without the next one starting.
    if (!failure.empty()) return;
    failure = "script:" + std::to_string(c.line) + ": " + why;
    std::fprintf(stderr, "%s\n", failure.c_str());
    done = true;
  }

  // Content coordinates -> window coordinates under the current letterbox.
  static Point toWindow(Platform& platform, SdlWindow& window, Point content) {
    // Goes through drawable pixels because SDL's mouse events use window coordinates, and the two
    // differ on high-density displays: with a drawable 2560 wide in a window 1280 wide, pixel 640
    // becomes 320.
    const Point pixel = platform.metrics().contentToPixels().apply(content);
    const Size drawable = window.drawableSize(), win = window.windowSize();
    // An empty drawable would mean dividing by zero; the pixel position is passed on unscaled.
    if (drawable.width <= 0 || drawable.height <= 0) return pixel;
    return {pixel.x * win.width / drawable.width, pixel.y * win.height / drawable.height};
  }

  // Queues a left-button event of the given type at a content position. The queue is read after
  // beforeEvents returns, so the event takes effect in the current frame. Positions are cut to
  // whole window coordinates.
  static void pushMouse(Platform& platform, SdlWindow& window, Uint32 type, Point content) {
    const Point w = toWindow(platform, window, content);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window.windowId();
      // A motion event carries the buttons held during it; the left button is set so that the
      // motion reads as a drag.
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.x = static_cast<Sint32>(w.x);
      e.motion.y = static_cast<Sint32>(w.y);
    } else {
      e.button.windowID = window.windowId();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<Sint32>(w.x);
      e.button.y = static_cast<Sint32>(w.y);
    }
    SDL_PushEvent(&e);
  }

  // Only the notification is queued: the window itself is not minimised, restored or closed by it.
  static void pushWindow(SdlWindow& window, SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window.windowId();
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
  }

  // Press and release are both queued at once, so the same frame reads them. The modifiers travel
  // in the event alone; SDL's own keyboard state does not change.
  static void pushKey(SdlWindow& window, SDL_Keycode sym, Uint16 mod) {
    for (const Uint32 type : {static_cast<Uint32>(SDL_KEYDOWN), static_cast<Uint32>(SDL_KEYUP)}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = window.windowId();
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = sym;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
      e.key.keysym.mod = mod;
      SDL_PushEvent(&e);
    }
  }

  // The first shown object named `name`, in drawing order.
  static const DisplayObject* shownNamed(Platform& platform, const std::string& name) {
    for (const DisplayObject* o : shownObjects(platform)) {
      if (o->name() == name) return o;
    }
    return nullptr;
  }

  // Accepts null so that it can be chained onto shownNamed(). An object without bounds also has no
  // centre, and the callers report both cases as not shown.
  static std::optional<Point> centreOf(const DisplayObject* o) {
    if (o == nullptr) return std::nullopt;
    const auto b = o->contentBounds();
    if (!b) return std::nullopt;
    return Point{(b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2};
  }

  // The whole text must match, not a part of it. A match without bounds is passed over, and the
  // search goes on to a later object with the same text.
  static std::optional<Point> shownTextCentre(Platform& platform, const std::string& text) {
    for (const DisplayObject* o : shownObjects(platform)) {
      const auto* t = dynamic_cast<const Text*>(o);
      if (t == nullptr || t->text() != text) continue;
      if (const auto b = t->contentBounds()) return Point{(b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2};
    }
    return std::nullopt;
  }

  // The output file `name` (its words checked by checkOutputName), or nothing when links lead it out of the
  // output folder.
  [[nodiscard]] std::optional<std::filesystem::path> output(const std::string& name) const {
    std::error_code ec;
    // Resolves links in the part of the path that exists, so the comparison below sees where a
    // file would really land; the file itself need not exist yet.
    const auto root = std::filesystem::weakly_canonical(outputDir, ec);
    if (ec) return std::nullopt;
    const auto target = std::filesystem::weakly_canonical(outputDir / name, ec);
    if (ec) return std::nullopt;
    // Compares component by component. With root `/a/out`, the target `/a/out/x.png` uses up the
    // root and has `x.png` left over, while `/a/out2/x.png` differs at `out2` and is refused,
    // which a plain string prefix would miss. A target equal to the root is refused too.
    const auto [r, t] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (r != root.end() || t == target.end()) return std::nullopt;
    return outputDir / name;
  }

  [[nodiscard]] std::filesystem::path document(Platform& platform, const std::string& name) const {
    return platform.files().documentsDir() / name;
  }

  // Runs the current command for this frame; true when it is finished and the next may start in the same frame.
  bool run(const Command& c, Platform& platform, SdlWindow& window) {
    const std::string& op = c.op;
    // Frames since the command started, 0 in its first. beforeEvents resets `elapsed` when it
    // moves on, and the branches below use `t == 0` for their one-time setup.
    const int t = elapsed++;
    // `wait 2` is unfinished at t = 0 and 1 and finishes at t = 2, with the next command starting
    // in that same frame; `wait 0` costs no frame.
    if (op == "wait") return t >= static_cast<int>(number(c, 0));
    // Decided in the first frame only. If the text is there, the command goes on exactly as `tap`,
    // and the release in the next frame does not depend on the text still being shown.
    if (op == "tapif" && t == 0 && !shownTextCentre(platform, c.args[0])) return true;
    // Takes two frames: the button goes down at t = 0 and up at t = 1. The position is kept in
    // `from`, so the release lands where the press did even if the target has moved or gone.
    if (op == "click" || op == "tap" || op == "tapif" || op == "press") {
      if (t == 0) {
        if (op == "press") {
          const auto centre = centreOf(shownNamed(platform, c.args[0]));
          if (!centre) {
            fail(c, "no shown object named \"" + c.args[0] + "\"");
            return false;
          }
          from = *centre;
        } else if (op == "tap" || op == "tapif") {
          const auto centre = shownTextCentre(platform, c.args[0]);
          if (!centre) {
            fail(c, "no shown text \"" + c.args[0] + "\"");
            return false;
          }
          from = *centre;
        } else {
          from = {number(c, 0), number(c, 1)};
        }
        pushMouse(platform, window, SDL_MOUSEBUTTONDOWN, from);
        return false;
      }
      pushMouse(platform, window, SDL_MOUSEBUTTONUP, from);
      return true;
    }
    if (op == "hold") {
      if (t == 0) {
        from = {number(c, 0), number(c, 1)};
        pushMouse(platform, window, SDL_MOUSEBUTTONDOWN, from);
        return false;
      }
      // The press frame has already returned, so the release comes at t = 1 at the earliest, even
      // for a length of 0.
      if (t < static_cast<int>(number(c, 2))) return false;
      pushMouse(platform, window, SDL_MOUSEBUTTONUP, from);
      return true;
    }
    if (op == "swipe") {
      from = {number(c, 0), number(c, 1)};
      to = {number(c, 2), number(c, 3)};
      // At least one step, which keeps the division below from dividing by zero.
      const int n = std::max(1, static_cast<int>(number(c, 4)));
      if (t == 0) {
        pushMouse(platform, window, SDL_MOUSEBUTTONDOWN, from);
        return false;
      }
      // `swipe 0 0 100 0 4` presses at x = 0, then moves to 25, 50, 75 and 100 in the next four
      // frames. The last of these also releases, after its motion, so the drag has reached its end
      // when the touch is lifted.
      const double k = std::min(1.0, static_cast<double>(t) / n);
      const Point at{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
      pushMouse(platform, window, SDL_MOUSEMOTION, at);
      if (t < n) return false;
      pushMouse(platform, window, SDL_MOUSEBUTTONUP, to);
      return true;
    }
    if (op == "until" || op == "gone") {
      const bool shown = shownTextCentre(platform, c.args[0]).has_value();
      // The condition is tested before the limit, so a text that turns up in the very last frame
      // still passes. With a limit of 0 the text must already be right in the first frame.
      if (shown == (op == "until")) return true;
      const int limit = c.args.size() > 1 ? static_cast<int>(number(c, 1)) : 600;
      if (t >= limit)
        fail(c, "\"" + c.args[0] + "\" " + (op == "until" ? "not shown" : "still shown") + " after " +
                    std::to_string(limit) + " frames");
      return false;
    }
    // The same wait as `until` and `gone`, but by object name instead of text.
    if (op == "appear" || op == "vanish") {
      const bool shown = shownNamed(platform, c.args[0]) != nullptr;
      if (shown == (op == "appear")) return true;
      const int limit = c.args.size() > 1 ? static_cast<int>(number(c, 1)) : 600;
      if (t >= limit)
        fail(c, "\"" + c.args[0] + "\" " + (op == "appear" ? "not shown" : "still shown") + " after " +
                    std::to_string(limit) + " frames");
      return false;
    }
    if (op == "picture" || op == "nopicture") {
      bool shown = false;
      for (const DisplayObject* o : shownObjects(platform)) {
        const auto* image = dynamic_cast<const Image*>(o);
        // Matches any part of the image's path, so a folder name works as well as a file name.
        shown = shown || (image != nullptr && image->path().find(c.args[0]) != std::string::npos);
      }
      if (shown != (op == "picture"))
        fail(c, "a picture from \"" + c.args[0] + "\" " + (shown ? "is shown" : "is not shown"));
      return true;
    }
    if (op == "locate") {
      const auto centre = centreOf(shownNamed(platform, c.args[0]));
      if (!centre) {
        fail(c, "no shown object named \"" + c.args[0] + "\"");
        return false;
      }
      // Window coordinates, the ones pushMouse() works in, but rounded to the nearest where
      // pushMouse() cuts. The file is appended to, one line per `locate`.
      const Point w = toWindow(platform, window, *centre);
      std::ofstream out(outputDir / "locate.txt", std::ios::binary | std::ios::app);
      out << c.args[0] << ' ' << std::lround(w.x) << ' ' << std::lround(w.y) << '\n';
      if (!out) fail(c, "cannot write locate.txt");
      return true;
    }
    if (op == "url") {
      std::ifstream in(outputDir / "urls.txt", std::ios::binary);
      std::string line;
      // Searching backwards from position 0 tests the start of the line only. A missing file gives
      // no lines and so fails the command.
      bool found = false;
      while (std::getline(in, line)) found = found || line.rfind(c.args[0], 0) == 0;
      if (!found) fail(c, "no URL opened that starts with " + c.args[0]);
      return true;
    }
    if (op == "expect" || op == "absent") {
      const bool shown = shownTextCentre(platform, c.args[0]).has_value();
      if (shown != (op == "expect")) fail(c, "\"" + c.args[0] + "\" " + (shown ? "is shown" : "is not shown"));
      return true;
    }
    if (op == "visible" || op == "hidden") {
      Stage& stage = platform.stage();
      // Unlike shownNamed(), this looks the object up whether it is visible or not and then judges
      // its parents. A name found nowhere counts as hidden, so `hidden` passes for it.
      auto found = stage.findByName(c.args[0]);
      if (!found) found = stage.overlay().findByName(c.args[0]);
      const bool shown = found && shownChain(*found, stage);
      if (shown != (op == "visible")) fail(c, "\"" + c.args[0] + "\" " + (shown ? "is shown" : "is not shown"));
      return true;
    }
    if (op == "key") {
      const auto sym = keyNamed(c.args[0]);
      if (!sym) {
        fail(c, "unknown key " + c.args[0]);
        return false;
      }
      Uint16 mod = KMOD_NONE;
      for (std::size_t i = 1; i < c.args.size(); ++i) {
        if (c.args[i] == "alt")
          mod |= KMOD_LALT;
        else if (c.args[i] == "ctrl")
          mod |= KMOD_LCTRL;
        else
          fail(c, "unknown modifier " + c.args[i]);
      }
      pushKey(window, *sym, mod);
      return true;
    }
    if (op == "suspend" || op == "resume" || op == "close") {
      pushWindow(window, op == "suspend"  ? SDL_WINDOWEVENT_MINIMIZED
                         : op == "resume" ? SDL_WINDOWEVENT_RESTORED
                                          : SDL_WINDOWEVENT_CLOSE);
      return true;
    }
    if (op == "resize") {
      const int w = static_cast<int>(number(c, 0)), h = static_cast<int>(number(c, 1));
      // The size is asked for once and then awaited, because the window system may apply it some
      // frames later or not at all.
      if (t == 0) window.resize(w, h);
      const Size now = window.windowSize();
      if (now.width == w && now.height == h) return true;
      if (t >= 120)
        fail(c, "the window is still " + std::to_string(static_cast<int>(now.width)) + "x" +
                    std::to_string(static_cast<int>(now.height)) + " after 120 frames");
      return false;
    }
    if (op == "fullscreen") {
      // This command only checks the state; `key f11` is what changes it. `on` expects fullscreen,
      // any other word expects a window.
      const bool want = c.args[0] == "on";
      if (window.isFullscreen() != want)
        fail(c, std::string("the window is ") + (want ? "not " : "") + "fullscreen");
      return true;
    }
    if (op == "shot") {  // taken when this frame is drawn; the next command starts with the next frame
      if (t == 0) {
        const auto file = output(c.args[0] + ".png");
        if (!file) {
          fail(c, c.args[0] + ".png leads out of the output folder");
          return false;
        }
        shotFile = *file;
      }
      // The first frame hands the file name to beforePresent; finishing one frame later keeps
      // following commands from changing the picture.
      return t > 0;
    }
    if (op == "dump") {
      const auto textsFile = output(c.args[0] + ".txt");
      const auto namesFile = output(c.args[0] + ".names.txt");
      // Both names are resolved before either file is opened, so a refused name leaves nothing
      // half written.
      if (!textsFile || !namesFile) {
        fail(c, c.args[0] + " leads out of the output folder");
        return false;
      }
      std::ofstream out(*textsFile, std::ios::binary);
      std::ofstream names(*namesFile, std::ios::binary);
      for (const DisplayObject* o : shownObjects(platform)) {
        if (const auto* text = dynamic_cast<const Text*>(o)) out << text->text() << '\n';
        if (!o->name().empty()) names << o->name() << '\n';
      }
      if (!out || !names) fail(c, "cannot write " + c.args[0] + ".txt");
      return true;
    }
    if (op == "file" || op == "nofile") {
      checkFileName(c);
      std::error_code ec;
      const auto path = document(platform, c.args[0]);
      // An empty file counts as missing, so `nofile` passes for it.
      const bool there = std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0;
      if (there != (op == "file"))
        fail(c, "player's file " + c.args[0] + (there ? " exists" : " missing or empty"));
      return true;
    }
    if (op == "filehas" || op == "filelacks") {
      std::ifstream in(document(platform, c.args[0]), std::ios::binary);
      // A file that cannot be read gives empty content, so `filelacks` passes for a missing file;
      // use `file` as well where its presence matters.
      const std::string content{std::istreambuf_iterator<char>(in), {}};
      const bool has = content.find(c.args[1]) != std::string::npos;
      if (has != (op == "filehas"))
        fail(c, "player's file " + c.args[0] + (has ? " holds \"" : " does not hold \"") + c.args[1] + "\"");
      return true;
    }
    if (op == "remove") {
      checkFileName(c);
      std::error_code ec;
      // The error code is ignored on purpose of the flow: a file that is already gone leaves the
      // state the script asked for.
      std::filesystem::remove(document(platform, c.args[0]), ec);
      return true;
    }
    if (op == "monkey") return monkey(c, platform, window, t);
    if (op == "lag") {
      // Waits (at most 300 frames) for a shown sprite playing the sequence, as a player waits for the dog to
      // land, then clicks; the release follows in the next frame.
      if (!lagClicked) {
        watched = nullptr;
        for (const DisplayObject* o : shownObjects(platform)) {
          const auto* s = dynamic_cast<const Sprite*>(o);
          // shownObjects() does not test the roots themselves; shownChain() adds that the stage or
          // overlay is visible too.
          if (s != nullptr && s->sequence() == c.args[2] && shownChain(*s, platform.stage())) {
            watched = s;
            break;
          }
        }
        if (watched == nullptr) {
          if (t >= 300) fail(c, "no shown sprite playing \"" + c.args[2] + "\"");
          return false;
        }
        // Taken before the click is pushed, while the sprite is still in its place.
        watchedBefore = watched->contentBounds();
        from = {number(c, 0), number(c, 1)};
        pushMouse(platform, window, SDL_MOUSEBUTTONDOWN, from);
        pushedAt = SDL_GetPerformanceCounter();
        lagPending = true;
        lagClicked = true;
        return false;
      }
      pushMouse(platform, window, SDL_MOUSEBUTTONUP, from);
      lagClicked = false;
      return true;
    }
    if (op == "xlag") return realClicks(c, window, t);
    if (op == "pacing") {
      if (t == 0) {
        pacingLeft = static_cast<int>(number(c, 0));
        lastPresent = 0;
        unpresented = 0;
        intervals.clear();
        work.clear();
      }
      // beforePresent counts the frames down. This check runs at the start of the following frame,
      // after the last measured frame has been through afterPresent, so its interval is included.
      if (pacingLeft > 0) return false;
      writePacing(window);
      return true;
    }
    if (op == "autoplay") {
      if (!autoplayer) {
        fail(c, "the program lends no player");
        return false;
      }
      // Finishes at once and lets the player run beside the commands that follow. autoplay() stops
      // when the script is done, so a `wait` or another lasting command has to keep the script
      // going.
      autoplayLeft = static_cast<int>(number(c, 0));
      return true;
    }
    if (op == "cpu") {
      if (t == 0) {
        cpuLeft = static_cast<int>(number(c, 0));
        // A count of 0 has no present to wait for: both clock readings are taken here and the line
        // is written in this frame.
        cpuStarted = cpuLeft == 0;
        if (cpuStarted) cpuFrom = cpuTo = clocks();
      }
      // For `cpu main 3`-style use the start is read just before the first present, the end just
      // before the third one after it, and the line is written a frame later.
      if (cpuLeft > 0 || !cpuStarted) return false;
      std::ofstream out(outputDir / "cpu.txt", std::ios::binary | std::ios::app);
      out << c.args[1] << " frames " << static_cast<int>(number(c, 0)) << " wall_ms " << cpuTo.wall - cpuFrom.wall
          << " process_cpu_ms " << cpuTo.process - cpuFrom.process << " main_cpu_ms " << cpuTo.main - cpuFrom.main
          << " autoplay_ms " << cpuTo.autoplay - cpuFrom.autoplay << '\n';
      if (!out) fail(c, "cannot write cpu.txt");
      return true;
    }
    if (op == "end") {
      done = true;
      return false;
    }
    // The constructor lets through only names in kArity, so this is reached when a command has
    // been added there without a branch here. A new command with numbers belongs in numberKinds()
    // as well.
    fail(c, "unknown command " + op);
    return false;
  }

  // One random gesture at a time, each over a few frames, anywhere on the visible screen.
  bool monkey(const Command& c, Platform& platform, SdlWindow& window, int t) {
    // Seeding in the first frame makes a run repeatable: the same seed on the same screen bounds
    // gives the same gestures.
    if (t == 0) random.seed(static_cast<std::mt19937::result_type>(number(c, 1)));
    const Bounds screen = platform.screenBounds();
    auto anywhere = [&] {
      // One unit inside each edge, so that a gesture does not start or end on the border.
      std::uniform_real_distribution<double> x(screen.xMin + 1, screen.xMax - 1),
          y(screen.yMin + 1, screen.yMax - 1);
      // Braces fix the order of evaluation, x before y; as both draw from the same generator, the
      // order is part of what makes a seed repeatable.
      return Point{x(random), y(random)};
    };
    if (monkeyBusy > 0) {
      --monkeyBusy;
      // With a length of 4, the frames after the press have 3, 2, 1 and 0 left and stand at 0.25,
      // 0.5, 0.75 and 1 of the way. The last pushes the release, at the end point.
      const double k = monkeyLength > 0 ? 1.0 - static_cast<double>(monkeyBusy) / monkeyLength : 1.0;
      const Point at{monkeyFrom.x + (monkeyTo.x - monkeyFrom.x) * k,
                     monkeyFrom.y + (monkeyTo.y - monkeyFrom.y) * k};
      if (monkeyBusy == 0) {
        pushMouse(platform, window, SDL_MOUSEBUTTONUP, at);
        monkeyPressed = false;
      } else if (monkeyTo.x != monkeyFrom.x || monkeyTo.y != monkeyFrom.y) {
        pushMouse(platform, window, SDL_MOUSEMOTION, at);
      }
    } else if (t < static_cast<int>(number(c, 0))) {
      // Out of 100: 20 taps, 6 holds, 6 swipes and 2 back keys; the other 66 leave the frame
      // without a gesture.
      const int pick = std::uniform_int_distribution<int>(0, 99)(random);
      if (pick < 20) {  // a tap
        monkeyFrom = monkeyTo = anywhere();
        monkeyLength = monkeyBusy = 1;
      } else if (pick < 26) {  // a hold
        monkeyFrom = monkeyTo = anywhere();
        monkeyLength = monkeyBusy = std::uniform_int_distribution<int>(5, 60)(random);
      } else if (pick < 32) {  // a swipe or a drag
        monkeyFrom = anywhere();
        monkeyTo = anywhere();
        monkeyLength = monkeyBusy = std::uniform_int_distribution<int>(2, 20)(random);
      } else if (pick < 34) {
        pushKey(window, SDLK_ESCAPE, KMOD_NONE);  // the back key under the Android profile
      }
      if (monkeyBusy > 0) {
        pushMouse(platform, window, SDL_MOUSEBUTTONDOWN, monkeyFrom);
        monkeyPressed = true;
      }
    }
    // Past the frame count no new gesture starts, but one under way runs to its release, so no
    // touch stays down for the next command.
    return t >= static_cast<int>(number(c, 0)) && !monkeyPressed;
  }

  // CLOCK_MONOTONIC in milliseconds: the clock X servers (Xvfb among them) stamp their events with.
  static double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  // Milliseconds from an X time stamp (32 bits of milliseconds, wrapping) to `monotonic`; negative when the
  // stamp lies ahead of it.
  static double sinceStamp(double monotonic, std::uint32_t stamp) {
    const double whole = std::floor(monotonic);
    // Cut to 32 bits like the stamp, so the unsigned difference is right across a wrap: low 10 and
    // stamp 4294967290 give 16 ms. Read as signed, a stamp ahead gives a negative result: low 100
    // and stamp 105 give -5. This holds for distances under about 24.8 days.
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole));
    return static_cast<double>(static_cast<std::int32_t>(low - stamp)) + (monotonic - whole);
  }

  // Called by SDL as an event is added to its queue. The X event is read here, since the message
  // behind `syswm.msg` does not outlive the handling of the event. SDL ignores a watch's return
  // value.
  static int onEvent(void* data, SDL_Event* e) {
#if defined(SDL_VIDEO_DRIVER_X11) && __has_include(<X11/Xlib.h>)
    if (e->type == SDL_SYSWMEVENT && e->syswm.msg != nullptr && e->syswm.msg->subsystem == SDL_SYSWM_X11) {
      const XEvent& x = e->syswm.msg->msg.x11.event;
      if (x.type == ButtonPress && x.xbutton.button == Button1)
        static_cast<Impl*>(data)->realPress(static_cast<std::uint32_t>(x.xbutton.time));
    }
#else
    (void)data, (void)e;
#endif
    return 1;
  }

  // A press counts only while a click is asked for; one at a time.
  void realPress(std::uint32_t stamp) {
    if (!realReady || press) return;
    press = RealPress{stamp, sinceStamp(monotonicMs(), stamp), 0};
    // Closes the gate at once: a second press before the next frame is ignored, and
    // watchRealClicks() opens the gate again only after this press has been dealt with.
    realReady = false;
  }

  // The first frame checks the driver and installs the watch; after that the command just waits.
  // watchRealClicks() and realFrameUnshown() do the measuring and set `realOver`, which is noticed
  // here in the next frame.
  bool realClicks(const Command& c, SdlWindow& window, int t) {
    if (t == 0) {
#if defined(SDL_VIDEO_DRIVER_X11) && __has_include(<X11/Xlib.h>)
      SDL_SysWMinfo info;
      // SDL requires the caller's version in the structure and refuses the query without it.
      SDL_VERSION(&info.version);
      const bool x11 = SDL_GetWindowWMInfo(SDL_GetWindowFromID(window.windowId()), &info) == SDL_TRUE &&
                       info.subsystem == SDL_SYSWM_X11;
#else
      const bool x11 = false;
      (void)window;
#endif
      if (!x11) {
        fail(c, "real clicks need the X11 video driver");
        return false;
      }
      realOver = false;
      realReady = false;
      realSprite = nullptr;
      realSteady = realAbsent = realSamples = 0;
      press.reset();
      // SDL leaves these system events off by default; without this the watch would not see the X
      // events.
      SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
      SDL_AddEventWatch(&Impl::onEvent, this);
      realWatching = true;
    }
    if (!realOver) return false;
    stopRealClicks();
    return true;
  }

  void stopRealClicks() {
    // Makes repeated calls harmless: both the end of the command and the destructor come through
    // here.
    if (!realWatching) return;
    SDL_DelEventWatch(&Impl::onEvent, this);
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    realWatching = false;
    realReady = false;
    press.reset();
    showReady(false);
  }

  // The file `xlag.ready` exists while a real click is wanted, so whatever makes the clicks can
  // watch for it. It is touched only on a change, not in every frame, and holds the number of
  // samples taken so far.
  void showReady(bool ready) {
    if (ready == realReadyFile) return;
    realReadyFile = ready;
    std::error_code ec;
    if (!ready) {
      std::filesystem::remove(outputDir / "xlag.ready", ec);
      return;
    }
    std::ofstream out(outputDir / "xlag.ready", std::ios::binary);
    out << realSamples << '\n';
  }

  // A presented frame (shown at `presented`, CLOCK_MONOTONIC ms) under xlag: the press waiting for the jump,
  // and whether the sprite runs in its place so that a click is wanted.
  void watchRealClicks(Platform& platform, double presented) {
    // `xlag` is still the current command here: the watch is installed only while it runs, and the
    // callers skip this once the script is done.
    const Command& c = commands[next];
    const std::string& running = c.args[1];
    const std::string& jump = c.args[2];
    const Sprite* sprite = nullptr;
    const Sprite* candidate = nullptr;
    for (const DisplayObject* o : shownObjects(platform)) {
      const auto* s = dynamic_cast<const Sprite*>(o);
      if (s == nullptr) continue;
      // The sprite already being followed is kept through its change from running to jumping.
      // Another one is adopted only when it is no longer shown in either sequence.
      if (s == realSprite && (s->sequence() == running || s->sequence() == jump)) sprite = s;
      if (candidate == nullptr && s->sequence() == running) candidate = s;
    }
    if (sprite == nullptr) sprite = realSprite = candidate;
    const bool isRunning = sprite != nullptr && sprite->sequence() == running;
    const auto bounds = sprite != nullptr ? sprite->contentBounds() : std::nullopt;
    // A run of consecutive frames; one frame of running resets it. Frames spent jumping count as
    // absent too.
    realAbsent = isRunning ? 0 : realAbsent + 1;
    if (press) {
      ++press->frames;
      const bool jumping = sprite != nullptr && sprite->sequence() == jump;
      // The stamp is in whole milliseconds, so a small negative value can be rounding; more than 1
      // ms ahead means the server uses another clock and the figures would be meaningless.
      if (press->readMs < -1) {
        fail(c, "a real click's X time stamp lies ahead of CLOCK_MONOTONIC");
      } else if (jumping && bounds && bounds->yMin < realGround - 0.01) {
        ++realSamples;
        std::ofstream out(outputDir / "xlag.txt", std::ios::binary | std::ios::app);
        out << "xlag_ms " << sinceStamp(presented, press->stamp) << " read_ms " << press->readMs << '\n';
        if (!out) fail(c, "cannot write xlag.txt");
        press.reset();
      } else if (!isRunning && !jumping) {
        press.reset();  // it met the sprite doing something else (a fall, the run's end): no sample
      } else if (press->frames > 60) {
        fail(c, "a real click was not acted on within 60 frames");
      }
    }
    // Not updated while a press is pending, so `realGround` keeps the height from before the click
    // for the comparison above.
    if (isRunning && bounds && !press) {
      // A change of height starts the count again at 1, with the new height as the ground.
      realSteady = realSteady > 0 && std::abs(bounds->yMin - realGround) < 0.01 ? realSteady + 1 : 1;
      realGround = bounds->yMin;
    } else {
      realSteady = 0;
    }
    // Twenty presented frames in a row at one height show that the sprite has settled. A pending
    // press keeps the count at 0 and with it the gate closed.
    realReady = realSteady >= 20;
    showReady(realReady);
    const int limit = c.args.size() > 3 ? static_cast<int>(number(c, 3)) : 600;
    realOver = realSamples >= static_cast<int>(number(c, 0)) || realAbsent >= limit;
  }

  // The counterpart of watchRealClicks() for a frame that is not presented. It breaks the steady
  // run and counts towards the limit, so the command also ends on a screen that stays still.
  void realFrameUnshown() {
    const Command& c = commands[next];
    ++realAbsent;
    realSteady = 0;
    realReady = false;
    showReady(false);
    const int limit = c.args.size() > 3 ? static_cast<int>(number(c, 3)) : 600;
    realOver = realOver || realAbsent >= limit;
  }

  // A frame of the program's player; the touch it left down is lifted in the frame after its last.
  void autoplay(Platform& platform, SdlWindow& window) {
    if (done || (autoplayLeft <= 0 && !autoplayDown)) return;
    const Point at{240, 200};
    auto press = [&](bool down) {
      // The player may ask for the same state in every frame; only a change is pushed.
      if (down == autoplayDown) return;
      pushMouse(platform, window, down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, at);
      autoplayDown = down;
    };
    if (autoplayLeft <= 0) {
      press(false);
      return;
    }
    --autoplayLeft;
    // The thread clock counts CPU time only, so waiting is left out. The sum includes the player's
    // pushing of events and is reported by `cpu`.
    const double c0 = clockMs(CLOCK_THREAD_CPUTIME_ID);
    autoplayer(press);
    autoplayMs += clockMs(CLOCK_THREAD_CPUTIME_ID) - c0;
  }

  // The thread clock belongs to the calling thread, so the `main` figure is right only when this
  // is called on the main thread.
  [[nodiscard]] Clocks clocks() const {
    return {clockMs(CLOCK_MONOTONIC), clockMs(CLOCK_PROCESS_CPUTIME_ID), clockMs(CLOCK_THREAD_CPUTIME_ID),
            autoplayMs};
  }

  void writePacing(SdlWindow& window) {
    std::vector<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    // Sorted in place, as the order of the samples is not needed again; the next `pacing` clears
    // them.
    std::sort(work.begin(), work.end());
    auto quantileOf = [](const std::vector<double>& v, double q) {
      if (v.empty()) return 0.0;
      // Takes the nearest sample without interpolating: of 11 values the median is index 5, and
      // the 99th percentile is lround(9.9) = 10, the largest. With few samples p99 and the maximum
      // are therefore the same.
      const auto i = static_cast<std::size_t>(std::lround(q * static_cast<double>(v.size() - 1)));
      return v[std::min(i, v.size() - 1)];
    };
    auto quantile = [&](double q) { return quantileOf(sorted, q); };
    // Opened without append, so each `pacing` replaces the previous report, unlike the lag and cpu
    // files, which grow.
    std::ofstream out(outputDir / "pacing.txt", std::ios::binary);
    out << "intervals " << sorted.size() << "\nmedian_ms " << quantile(0.5) << "\np99_ms " << quantile(0.99)
        << "\nmax_ms " << (sorted.empty() ? 0.0 : sorted.back()) << "\nvsync " << (window.vsyncActive() ? 1 : 0)
        << "\nrefresh_hz " << window.refreshRate() << "\nrenderer " << window.rendererName() << "\nwork_median_ms "
        << quantileOf(work, 0.5) << "\nwork_p99_ms " << quantileOf(work, 0.99) << "\nunpresented " << unpresented
        << '\n';
  }
};

// Reads the whole script before anything is played and throws std::invalid_argument, naming the
// line, at the first one it refuses. Blank and comment lines yield no words and are skipped, but
// still count in the line numbers.
SdlInputScript::SdlInputScript(const std::string& text, std::filesystem::path outputDir)
    : impl_(std::make_unique<Impl>()) {
  impl_->outputDir = std::move(outputDir);
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    auto words = splitWords(line, lineNumber);
    if (words.empty()) continue;
    Command c{lineNumber, words.front(), {words.begin() + 1, words.end()}};
    const auto* arity =
        std::find_if(std::begin(kArity), std::end(kArity), [&](const Arity& a) { return c.op == a.op; });
    if (arity == std::end(kArity))
      throw std::invalid_argument("script:" + std::to_string(lineNumber) + ": unknown command " + c.op);
    if (c.args.size() < arity->min || c.args.size() > arity->max)
      throw std::invalid_argument("script:" + std::to_string(lineNumber) + ": wrong number of words for " + c.op);
    // Numbers and file names are checked now: a bad line must never half run.
    const std::string& op = c.op;
    const auto kinds = numberKinds(c);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i]) checkNumber(c, i, *kinds[i]);
    }
    if (op == "shot" || op == "dump") checkOutputName(c);
    // The word becomes the first field of a blank-separated line in cpu.txt; a quoted word with a
    // blank in it would shift the fields after it.
    if (op == "cpu" && c.args[1].find_first_of(" \t\r\n") != std::string::npos)
      throw std::invalid_argument("script:" + std::to_string(lineNumber) + ": not one word: " + c.args[1]);
    if (op == "file" || op == "nofile" || op == "remove" || op == "filehas" || op == "filelacks") checkFileName(c);
    impl_->commands.push_back(std::move(c));
  }
}

// An unreadable file throws std::runtime_error, while a bad script throws std::invalid_argument
// from the constructor, so a caller can tell them apart.
std::unique_ptr<SdlInputScript> SdlInputScript::load(const std::filesystem::path& file,
                                                     std::filesystem::path outputDir) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the script " + file.string());
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  return std::make_unique<SdlInputScript>(text, std::move(outputDir));
}

SdlInputScript::~SdlInputScript() = default;

void SdlInputScript::beforeEvents(Platform& platform, SdlWindow& window, std::int64_t /*frame*/) {
  Impl& s = *impl_;
  // Read before the commands run, so the work time measured by `pacing` includes the script's own.
  s.frameStart = SDL_GetPerformanceCounter();
  // Commands that finish at once all run in the same frame; the first that returns false keeps its
  // place and is called again in the next frame with `elapsed` one higher.
  while (!s.done && s.next < s.commands.size()) {
    if (!s.run(s.commands[s.next], platform, window)) break;
    ++s.next;
    s.elapsed = 0;
  }
  if (s.next >= s.commands.size()) s.done = true;
  // After the commands, so the player already plays in the frame in which `autoplay` was reached.
  s.autoplay(platform, window);
}

void SdlInputScript::beforePresent(Platform& /*platform*/, SdlWindow& window, std::int64_t /*frame*/) {
  Impl& s = *impl_;
  // A still screen presents nothing: its frames count as frames without the sprite running.
  if (s.realWatching && !s.done && !window.frameDrawn()) s.realFrameUnshown();
  // Frames are counted here: a frame of a still screen presents nothing.
  if (s.cpuLeft > 0) {
    // The countdown stands before the start on purpose of the order: the frame that reads the
    // starting clocks is not counted itself.
    if (s.cpuStarted && --s.cpuLeft == 0) s.cpuTo = s.clocks();
    if (!s.cpuStarted) {
      s.cpuFrom = s.clocks();
      s.cpuStarted = true;
    }
  }
  s.paced = s.pacingLeft > 0;
  if (s.paced) {
    --s.pacingLeft;
    // Assumes for now that nothing will be shown; afterPresent takes it back if the frame is
    // presented.
    ++s.unpresented;
    s.work.push_back(static_cast<double>(SDL_GetPerformanceCounter() - s.frameStart) * 1000.0 /
                     static_cast<double>(SDL_GetPerformanceFrequency()));
  }
  if (!s.shotFile.empty()) {
    // This is the moment to take it: the frame is drawn and not yet presented.
    if (!window.saveScreenshot(s.shotFile))
      s.fail(s.commands[std::min(s.next, s.commands.size() - 1)],
             "cannot write the screenshot " + s.shotFile.filename().string());
    s.shotFile.clear();
  }
  if (s.lagPending && s.watched != nullptr) {
    const auto now = s.watched->contentBounds();
    // The click must show in the very frame that read it, as the sprite's top standing more than
    // 0.01 higher than before. Missing bounds, before or now, count as not moved.
    const bool moved = now && s.watchedBefore && now->yMin < s.watchedBefore->yMin - 0.01;
    if (!moved) s.fail(s.commands[s.next], "the sprite did not leave its place in the frame that read the click");
  }
}

void SdlInputScript::afterPresent(Platform& platform, std::int64_t /*frame*/, std::uint64_t counter) {
  Impl& s = *impl_;
  const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  if (s.realWatching && !s.done) {
    // The present's moment on the X server's clock: now, less the time since the present.
    const double now = Impl::monotonicMs();
    s.watchRealClicks(platform,
                      now - static_cast<double>(SDL_GetPerformanceCounter() - counter) * 1000.0 / frequency);
  }
  if (s.lagPending) {
    s.lagPending = false;
    // Counter ticks to milliseconds: at a frequency of 1,000,000,000, a difference of 25,000,000
    // ticks is 25 ms.
    s.lags.push_back(static_cast<double>(counter - s.pushedAt) * 1000.0 / frequency);
    std::ofstream out(s.outputDir / "lag.txt", std::ios::binary | std::ios::app);
    out << "lag_ms " << s.lags.back() << '\n';
  }
  if (s.paced) {
    --s.unpresented;
    // A run of 600 frames, all presented, gives 599 intervals. After frames that were not
    // presented the next interval spans the gap, so it comes out longer.
    if (s.lastPresent != 0)
      s.intervals.push_back(static_cast<double>(counter - s.lastPresent) * 1000.0 / frequency);
    s.lastPresent = counter;
  }
}

// Must be called before the script reaches `autoplay`, which fails when no player has been set.
void SdlInputScript::setAutoplayer(Autoplayer player) { impl_->autoplayer = std::move(player); }

bool SdlInputScript::finished() const { return impl_->done; }

// 3 sets a failed script apart from the 1 that the frame loop returns for a screenshot of its own
// it could not write.
int SdlInputScript::exitStatus() const { return impl_->failure.empty() ? 0 : 3; }

const std::string& SdlInputScript::failure() const { return impl_->failure; }

}  // namespace platform
