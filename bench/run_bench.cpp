// The run's budgets: the frame logic of a running run (no drawing), a drawn run frame on the SDL renderer
// against a raw SDL loop that draws the same frame with the same draw calls on the same renderer (see
// DrawRecording.hpp), and the memory of an hour of game time (216 000 frames) of runs played back to back by
// the scripted jumper, each to its game over.
//
// The run is played by the tests' scripted jumper; its planning is not timed. Prints the frame logic's median
// (budget: under 0.1 ms), the drawn frame's ratio to the raw loop (budget: 1.1 ×) and the peak resident memory
// after the hour's first minute and at its end (budget: flat within 5 MB).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "DrawRecording.hpp"
#include "RunWorld.hpp"
#include "core/Session.hpp"
#include "game/GameEngine.hpp"
#include "game/RecordingRunServices.hpp"
#include "game/ScriptedJumper.hpp"
#include "game/Track.hpp"
#include "gui/TopPanel.hpp"
#include "platform/clock.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace {

namespace fs = std::filesystem;
using benchrun::RunWorld;

// ---------------------------------------------------------------------------------------- memory

double residentPeakMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
    std::getline(status, key);
  }
  return 0;
}

// Starts the process's peak resident memory afresh from what is resident now, so that the figures are the
// hour's own, not those of whatever ran before in this process; false where the kernel does not allow it.
bool resetResidentPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

double g_peakAfterMinute = 0, g_peakAtEnd = 0, g_residentAtStart = 0;
int g_runs = 0;

// An hour of game time: runs back to back, each played well for a distance drawn at random and then left to
// its game over, after which a new run starts. Nothing is drawn (the drawn frames are measured below); it runs
// first, before any window exists.
void BM_HourOfRuns(benchmark::State& state) {
  for (auto _ : state) {
    if (!resetResidentPeak()) std::fprintf(stderr, "cannot reset the peak resident memory; it is the process's\n");
    g_residentAtStart = residentPeakMb();
    RunWorld world;
    std::mt19937 rng(11);
    world.newRun(static_cast<int>(rng() % 6));
    double giveUpAt = 100 + rng() % 500;
    int runs = 1;
    for (int f = 0; f < 216000; ++f) {
      if (world.engine->track().getMeasuredDistance() < giveUpAt) world.jumper->beforeFrame(*world.engine);
      world.frame();
      if (world.finished) {
        world.newRun(static_cast<int>(rng() % 6));
        giveUpAt = 100 + rng() % 500;
        ++runs;
      }
      if (f == 3600) g_peakAfterMinute = residentPeakMb();
    }
    g_peakAtEnd = residentPeakMb();
    g_runs = runs;
  }
  state.counters["runs"] = g_runs;
  state.counters["peakAfterMinuteMB"] = g_peakAfterMinute;
  state.counters["peakAtEndMB"] = g_peakAtEnd;
}
BENCHMARK(BM_HourOfRuns)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

std::vector<double> g_logicTimes;

// One frame of a running run: timers, transitions, sprites and the engine's frame step (dog, track, collision
// pass, scene, panel). The jumper plans outside the timed part.
void BM_RunFrameLogic(benchmark::State& state) {
  RunWorld world;
  world.newRun();
  for (auto _ : state) {
    world.jumper->beforeFrame(*world.engine);
    const auto t0 = std::chrono::steady_clock::now();
    world.frame();
    const auto t1 = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(seconds);
    g_logicTimes.push_back(seconds * 1e3);
    if (world.finished || world.engine->track().getMeasuredDistance() > 900) world.newRun();
  }
}
BENCHMARK(BM_RunFrameLogic)->UseManualTime()->Iterations(20000)->Repetitions(1)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------- drawn frames

struct DrawnRun {
  static DrawnRun& get() {
    static DrawnRun d;
    return d;
  }
  std::unique_ptr<platform::SdlWindow> window;
  benchdraw::RecordingBackend* backend = nullptr;
  std::unique_ptr<RunWorld> world;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<benchdraw::RawFrame> raw;

 private:
  DrawnRun() {
    const fs::path res = DOGRUN_RES_DIR;
    window = platform::openSdlWindow(platform::WindowOptions{.width = 960, .height = 640, .vsync = false});
    std::fprintf(stderr, "renderer: %s\n", window->rendererName().c_str());
    auto rec = std::make_unique<benchdraw::RecordingBackend>(
        window->createRenderBackend(res, platform::DisplayConfig{}), res);
    backend = rec.get();
    world = std::make_unique<RunWorld>(std::move(rec), platform::makeSdlTextMeasurer(res, 2));
    renderer = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
    raw = std::make_unique<benchdraw::RawFrame>(renderer, res);
    world->newRun();
    // Play into the run, drawing, then keep its last frame for the raw loop.
    backend->recording = true;
    for (int i = 0; i < 1500; ++i) {
      world->jumper->beforeFrame(*world->engine);
      world->frame();
      world->p->draw();
      benchdraw::finishFrame(renderer);
      if (world->finished) world->newRun();
    }
    raw->prepare(backend->frame(), *backend);
    benchdraw::reportSamePicture(
        renderer, [&] { world->p->draw(); }, *raw);
    std::fprintf(stderr, "a run frame at %.0f m draws %zu batches, %zu quads (%zu track objects queued)\n",
                 world->engine->track().getMeasuredDistance(), backend->frame().count, backend->frame().quads(),
                 world->engine->track().getObjectQueue().size());
  }
};

benchdraw::PairedFrames g_drawn;

// A run frame as the game draws it (the frame's logic, then the scene graph through the SDL backend), and the
// raw SDL loop drawing the frame the scene graph drew last, alternately.
void BM_RunFrameDrawnVsRawSdl(benchmark::State& state) {
  DrawnRun& d = DrawnRun::get();
  RunWorld& w = *d.world;
  g_drawn.runAgainstRecorded(
      state, d.renderer, *d.raw, *d.backend,
      [&] {
        w.frame();
        w.p->draw();
      },
      [&] {
        if (w.finished) w.newRun();
        w.jumper->beforeFrame(*w.engine);
      });
  state.counters["batches"] = static_cast<double>(d.raw->frame().count);
}
BENCHMARK(BM_RunFrameDrawnVsRawSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchdraw::Arguments args(argc, argv);
  benchmark::Initialize(&args.argc(), args.argv());
  if (benchmark::ReportUnrecognizedArguments(args.argc(), args.argv())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!g_logicTimes.empty()) {
    std::printf("run frame logic: median %.4f ms (budget 0.1 ms)\n", benchdraw::median(g_logicTimes));
  }
  g_drawn.printRatio("drawn run frame");
  if (g_peakAtEnd > 0) {
    std::printf(
        "peak resident memory: %.1f MB after the first minute, %.1f MB after an hour of %d runs (growth %.1f MB, "
        "budget 5 MB; %.1f MB resident at its start)\n",
        g_peakAfterMinute, g_peakAtEnd, g_runs, g_peakAtEnd - g_peakAfterMinute, g_residentAtStart);
  }
  return 0;
}
