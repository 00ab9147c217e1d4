// Start-up time: from the start of the program's process to its first presented frame, the main menu's, on a
// fresh documents folder (the first start-up ever, the costliest: every file is created).
//
//   Process/FirstFrameThenExit  spawns the real program ("--frames 1") and waits for it to end: process start,
//                               start-up, the first frame presented, then the exit and the teardown. An upper
//                               bound of the start-up time.
//   Process/LaunchOnly          spawns it with "--help": the cost of starting and ending the process alone.
//   InProcess/ToFirstPresent    the program's composition in this process: the window, the backends, the
//                               platform, the game's start-up, one frame stepped, drawn and presented.
//
// The window uses SDL's default renderer, as the game does (SDL_VIDEODRIVER chooses the video driver, e.g.
// "offscreen", or Xvfb's display). At the end it prints the medians and the estimate "launch + in-process"
// against the budget of 300 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AppController.hpp"
#include "platform/clock.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "platform/display_config.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_audio_device.hpp"
#include "platform/sdl/sdl_shell.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/viewport.hpp"
#include "screens/MenuScreen.hpp"
#include "screens/ScreenController.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 300;

std::map<std::string, std::vector<double>>& samples() {
  static std::map<std::string, std::vector<double>> s;
  return s;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A fresh, empty documents folder per run.
fs::path freshDocuments() {
  static int n = 0;
  const fs::path dir =
      fs::temp_directory_path() / ("dogrun_startup_bench_" + std::to_string(getpid())) / std::to_string(n++);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Runs the program with the arguments and waits for it; milliseconds from the spawn to its end.
double runProgram(std::vector<std::string> args) {
  args.insert(args.begin(), DOGRUN_EXE);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const auto end = Clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void record(benchmark::State& state, const std::string& name, double ms) {
  if (ms < 0) {
    state.SkipWithError("the program failed");
    return;
  }
  state.SetIterationTime(ms / 1000);
  samples()[name].push_back(ms);
}

void processFirstFrameThenExit(benchmark::State& state) {
  for (auto _ : state) {
    const fs::path docs = freshDocuments();
    record(state, "process", runProgram({"--frames", "1", "--documents", docs.string()}));
  }
}

void processLaunchOnly(benchmark::State& state) {
  for (auto _ : state) record(state, "launch", runProgram({"--help"}));
}

// What main does, up to the first present.
void inProcessToFirstPresent(benchmark::State& state) {
  vandrel::ScopedConsoleCapture quiet;
  for (auto _ : state) {
    const fs::path docs = freshDocuments();
    const auto start = Clock::now();
    {
      const platform::DisplayConfig display = platform::loadDisplayConfig(platform::DataModules(DOGRUN_RES_DIR));
      auto window = platform::openSdlWindow(platform::WindowOptions{.width = 960, .height = 640});
      const platform::Size pixels = window->drawableSize();
      auto viewport = std::make_shared<platform::Viewport>(display, pixels.width, pixels.height);
      platform::Backends backends;
      backends.clock = std::make_unique<platform::SteadyClock>();
      backends.audioDevice = platform::makeSdlAudioDevice();
      backends.shell = platform::makeSdlShell(platform::DeviceProfile::Desktop);
      backends.renderer = window->createRenderBackend(DOGRUN_RES_DIR, viewport);
      backends.textMeasurer = window->createTextMeasurer(DOGRUN_RES_DIR, viewport);
      platform::PlatformOptions options;
      options.resourceDir = DOGRUN_RES_DIR;
      options.documentsDir = docs;
      options.viewport = viewport;
      platform::Platform platform(std::move(options), std::move(backends));
      game::AppController::appInit();
      platform.runtime().injectSystem(platform::SystemEventType::Start);
      platform.step();
      platform.draw();
      window->present();
      const auto presented = Clock::now();
      // The first presented frame is the menu's.
      if (!std::dynamic_pointer_cast<game::MenuScreen>(game::AppController::screenController->currentScreen())) {
        state.SkipWithError("the first frame is not the menu's");
      } else {
        record(state, "inprocess", std::chrono::duration<double, std::milli>(presented - start).count());
      }
      game::AppController::reset();
    }
  }
}

}  // namespace

BENCHMARK(processLaunchOnly)
    ->Name("Process/LaunchOnly")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(processFirstFrameThenExit)
    ->Name("Process/FirstFrameThenExit")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(inProcessToFirstPresent)
    ->Name("InProcess/ToFirstPresent")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double launch = median(samples()["launch"]);
  const double process = median(samples()["process"]);
  const double inprocess = median(samples()["inprocess"]);
  std::printf(
      "\nstart-up, medians: launch only %.1f ms, start-up to first present in process %.1f ms, "
      "whole run with one frame and exit %.1f ms\n",
      launch, inprocess, process);
  const double estimate = launch + inprocess;
  std::printf(
      "process start to first presented frame: about %.1f ms (launch + in process), at most %.1f ms "
      "(whole run); budget %.0f ms: %s\n",
      estimate, process, kBudgetMs, process <= kBudgetMs || estimate <= kBudgetMs ? "within" : "OVER");
  fs::remove_all(fs::temp_directory_path() / ("dogrun_startup_bench_" + std::to_string(getpid())));
  return 0;
}
