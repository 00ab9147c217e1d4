// The composition root of the window build: reads the options, opens the window, picks the backends, builds
// the platform and runs the frame loop.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/AppController.hpp"
#include "core/Autoplayer.hpp"
#include "platform/clock.hpp"
#include "platform/data_modules.hpp"
#include "platform/display_config.hpp"
#include "platform/documents_lock.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "platform/resource_root.hpp"
#include "platform/sdl/sdl_audio_device.hpp"
#include "platform/sdl/sdl_frame_loop.hpp"
#include "platform/sdl/sdl_input_script.hpp"
#include "platform/sdl/sdl_shell.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/social_network.hpp"
#include "platform/viewport.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace {

constexpr const char* kUsage =
    "usage: dogrun [options]\n"
    "  --profile desktop|android|iphone  the device the game believes it runs on (android: Escape is back)\n"
    "  --size WxH                        window size in pixels (default 960x640)\n"
    "  --frames N                        exit after N frames\n"
    "  --screenshot FILE                 write a PNG of the last frame (with --frames)\n"
    "  --resources DIR                   the resource root (default: res/ or ../res/ beside the program,\n"
    "                                    else the build's)\n"
    "  --documents DIR                   the folder for the player's files (default: the user's data folder)\n"
    "  --fullscreen                      start fullscreen (F11 or Alt+Enter toggles; Ctrl+Q quits)\n"
    "  --script FILE                     drive the game by a timed input script (automation; URLs are\n"
    "                                    then recorded in urls.txt of the script's output, not opened)\n"
    "  --script-out DIR                  where the script's screenshots and figures go (default: .)\n"
    "  --refuse-logins N                 the local social network refuses the first N logins (automation)\n"
    "  --help                            this text\n";

struct Options {
  platform::DeviceProfile profile = platform::DeviceProfile::Desktop;
  int width = 960;
  int height = 640;
  std::optional<std::int64_t> frames;
  std::filesystem::path screenshot;
  std::filesystem::path resources;  // empty: searched for
  std::optional<std::filesystem::path> documents;
  int refusedLogins = 0;
  bool fullscreen = false;
  std::filesystem::path script;
  std::filesystem::path scriptOut = ".";
  bool help = false;
};

template <typename T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Returns an error message, or nothing when the options are good.
std::optional<std::string> parseOptions(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      out.help = true;
      continue;
    }
    if (arg == "--fullscreen") {
      out.fullscreen = true;
      continue;
    }
    if (i + 1 >= argc) return "missing value for " + std::string(arg);
    const std::string value = argv[++i];
    if (arg == "--profile") {
      auto profile = platform::parseDeviceProfile(value);
      if (!profile) return "unknown profile \"" + value + "\"";
      out.profile = *profile;
    } else if (arg == "--size") {
      const auto x = value.find('x');
      auto w = x == std::string::npos ? std::nullopt : parseNumber<int>(std::string_view(value).substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : parseNumber<int>(std::string_view(value).substr(x + 1));
      if (!w || !h || *w <= 0 || *h <= 0 || *w > 16384 || *h > 16384) return "bad size \"" + value + "\"";
      out.width = *w;
      out.height = *h;
    } else if (arg == "--frames") {
      auto n = parseNumber<std::int64_t>(value);
      if (!n || *n <= 0) return "bad frame count \"" + value + "\"";
      out.frames = *n;
    } else if (arg == "--screenshot") {
      out.screenshot = value;
    } else if (arg == "--resources") {
      out.resources = value;
    } else if (arg == "--documents") {
      out.documents = value;
    } else if (arg == "--script") {
      out.script = value;
    } else if (arg == "--script-out") {
      out.scriptOut = value;
    } else if (arg == "--refuse-logins") {
      auto n = parseNumber<int>(value);
      if (!n || *n < 0) return "bad login refusal count \"" + value + "\"";
      out.refusedLogins = *n;
    } else {
      return "unknown option " + std::string(arg);
    }
  }
  if (!out.screenshot.empty() && !out.frames) return "--screenshot needs --frames";
  return std::nullopt;
}

int runGame(Options options) {
  std::error_code ec;
  if (options.resources.empty()) {
    const platform::ResourceSearch search =
        platform::findResourceRoot(platform::executablePath(), DOGRUN_DEFAULT_RES_DIR);
    if (!search.found) {
      std::fprintf(stderr, "dogrun: no resources found in %s\n", platform::listOfFolders(search.tried).c_str());
      return 1;
    }
    options.resources = *search.found;
  }
  if (!std::filesystem::is_directory(options.resources, ec)) {
    std::fprintf(stderr, "dogrun: no resource folder at %s\n", options.resources.string().c_str());
    return 1;
  }
  // Every reader joins its paths onto the root; a relative root would be joined twice by some.
  options.resources = std::filesystem::absolute(options.resources, ec);
  std::filesystem::path documents;
  if (options.documents) {
    documents = *options.documents;
    std::filesystem::create_directories(documents, ec);
  } else if (auto folder = platform::userDataFolder("vandrel", "dogrun")) {
    documents = *folder;
  }
  if (documents.empty() || !std::filesystem::is_directory(documents, ec)) {
    std::fprintf(stderr, "dogrun: no folder for the player's files\n");
    return 1;
  }
  // Taken before anything reads or writes the player's files, held until the program ends: two copies on one
  // folder would each write back what they read and undo the other's progress.
  const platform::DocumentsLock lock(documents);
  if (lock.state() == platform::DocumentsLock::State::Busy) {
    std::fprintf(stderr, "dogrun: the game is already running with the folder %s (one copy per folder)\n",
                 documents.string().c_str());
    return 1;
  }
  if (lock.state() == platform::DocumentsLock::State::Failed) {
    std::fprintf(stderr, "dogrun: %s: a second copy on this folder would not be stopped\n", lock.error().c_str());
  }

  // The display configuration module: content area, frame rate, double-resolution images.
  const platform::DisplayConfig display = platform::loadDisplayConfig(platform::DataModules(options.resources));
  std::shared_ptr<platform::SdlInputScript> script;
  if (!options.script.empty()) {
    script = platform::SdlInputScript::load(options.script, options.scriptOut);  // before the window: fail fast
    std::filesystem::create_directories(options.scriptOut, ec);
  }
  auto window = platform::openSdlWindow(
      platform::WindowOptions{.width = options.width, .height = options.height, .fullscreen = options.fullscreen});
  const platform::Size pixels = window->drawableSize();
  auto viewport = std::make_shared<platform::Viewport>(display, pixels.width, pixels.height);

  platform::Backends backends;
  backends.clock = std::make_unique<platform::SteadyClock>();
  backends.audioDevice = platform::makeSdlAudioDevice();
  // Driven by a script, URLs are recorded for its checks rather than opened in a browser.
  backends.shell =
      platform::makeSdlShell(options.profile, script ? options.scriptOut / "urls.txt" : std::filesystem::path());
  backends.renderer = window->createRenderBackend(options.resources, viewport);
  backends.textMeasurer = window->createTextMeasurer(options.resources, viewport);
  // The game network and the social network: the local services (records in the documents folder).
  backends.makeSocialNetwork = [refused = options.refusedLogins](const platform::ServiceContext& ctx) {
    platform::LocalSocialNetworkOptions social;
    social.refusedLogins = refused;
    return platform::makeLocalSocialNetwork(ctx.files, ctx.timers, std::move(social));
  };

  platform::PlatformOptions platformOptions;
  platformOptions.resourceDir = options.resources;
  platformOptions.documentsDir = documents;
  platformOptions.viewport = viewport;
  platform::Platform platform(std::move(platformOptions), std::move(backends));
  // The player's files are written off the frame thread.
  platform.files().startWriter();

  // A fault that ends the program on its way out still ends the game's module state first (see below).
  struct ResetOnFault {
    ResetOnFault() = default;
    ResetOnFault(const ResetOnFault&) = delete;
    ResetOnFault& operator=(const ResetOnFault&) = delete;
    ~ResetOnFault() {
      if (std::uncaught_exceptions() > 0) game::AppController::reset();
    }
  } resetOnFault;

  // The entry script: with `debug` the console writes through at once; then the game starts up.
  if (game::AppController::debugEnabled()) vandrel::ConsoleOutput::setUnbuffered(true);
  game::AppController::appInit();
  if (script) script->setAutoplayer(game::makeAutoplayer());

  auto host = platform::makeSdlFrameLoop(*window, platform::FrameLoopOptions{.profile = options.profile,
                                                                             .viewport = nullptr,
                                                                             .frames = options.frames,
                                                                             .screenshot = options.screenshot,
                                                                             .observer = script});
  const int status = host->run(platform);
  // The game's screens and services live in module state: they must end while the platform they use is still
  // alive, not among the static destructors after it (a run's track releases its sprite sheets through it).
  game::AppController::reset();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Blocks of a quarter megabyte or more (decoded pictures, the textures of a software GL driver) get pages of
  // their own, handed back when freed. Left to itself glibc raises this threshold on the first such free and
  // serves later ones from its heap, where a dropped texture's pages stay resident for good.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
  // A log the output is redirected to gets each line as it is written, whole, not a block at a time.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  Options options;
  if (auto error = parseOptions(argc, argv, options)) {
    std::fprintf(stderr, "dogrun: %s\n%s", error->c_str(), kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    return runGame(options);
  } catch (const std::invalid_argument& e) {  // a malformed input script
    std::fprintf(stderr, "dogrun: %s\n", e.what());
    return 2;
  } catch (const std::runtime_error& e) {  // the window, the renderer or the script could not be made
    std::fprintf(stderr, "dogrun: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {  // a broken contract: a resource that cannot be used, above all
    std::fprintf(stderr, "dogrun: %s\n", e.what());
    return 1;
  }
}
