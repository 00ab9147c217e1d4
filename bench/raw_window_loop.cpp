// The floor of a running frame's whole-process CPU time: a raw SDL loop in a window of the game's size on the
// renderer the game's window picks, drawing recorded run frames with plain SDL calls (see DrawRecording.hpp)
// and pacing itself by sleeping to each 1/60 s deadline. Nothing else runs in the process while it is measured.
//
// The run frames are those of a run played by the scripted jumper on the virtual clock, drawn through the
// game's backend into this window and recorded; the game's side is then dropped, and the loop replays the
// recording over and over. Prints one line, as the program's `cpu` script command writes it:
//   "NAME frames F wall_ms W process_cpu_ms P main_cpu_ms M autoplay_ms 0"
//
// usage: raw_window_loop [--frames N (1800)] [--record N (300)] [--name NAME (raw)] [--size WxH (960x640)]
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DrawRecording.hpp"
#include "RunWorld.hpp"
#include "platform/display.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace {

namespace fs = std::filesystem;

double clockMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Sleeps until `deadline` on the monotonic clock (absolute, so that a late wake-up does not shift the next).
void sleepUntil(const timespec& deadline) {
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) != 0) {
  }
}

void advance(timespec& t, long nanoseconds) {
  t.tv_nsec += nanoseconds;
  while (t.tv_nsec >= 1000000000L) {
    t.tv_nsec -= 1000000000L;
    ++t.tv_sec;
  }
}

bool later(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 1800, recorded = 300, width = 960, height = 640;
  std::string name = "raw";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    if (arg == "--frames") {
      frames = std::atoi(value.c_str());
    } else if (arg == "--record") {
      recorded = std::atoi(value.c_str());
    } else if (arg == "--name") {
      name = value;
    } else if (arg == "--size" && std::sscanf(value.c_str(), "%dx%d", &width, &height) == 2) {
    } else {
      std::fprintf(stderr, "raw_window_loop: unknown option %s\n", arg.c_str());
      return 2;
    }
  }
  if (frames <= 0 || recorded <= 0) {
    std::fprintf(stderr, "raw_window_loop: frame counts must be positive\n");
    return 2;
  }

  const fs::path res = DOGRUN_RES_DIR;
  // The game's window but for vsync: this loop paces by sleeping.
  auto window = platform::openSdlWindow(platform::WindowOptions{.width = width, .height = height, .vsync = false});
  SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(window->windowId()));
  std::fprintf(stderr, "renderer: %s\n", window->rendererName().c_str());

  // Record a stretch of running, well into the run.
  std::vector<benchdraw::RecordedFrame> sequence(static_cast<std::size_t>(recorded));
  benchdraw::RawTextures textures(renderer, res);
  {
    auto rec = std::make_unique<benchdraw::RecordingBackend>(
        window->createRenderBackend(res, platform::DisplayConfig{}), res);
    benchdraw::RecordingBackend& backend = *rec;
    benchrun::RunWorld world(std::move(rec), platform::makeSdlTextMeasurer(res, 2));
    world.newRun();
    for (int i = 0; i < 600 + recorded; ++i) {
      backend.recording = i >= 600;
      world.jumper->beforeFrame(*world.engine);
      world.frame();
      world.p->draw();
      benchdraw::finishFrame(renderer);
      if (world.finished) {
        std::fprintf(stderr, "raw_window_loop: the scripted run ended while recording\n");
        return 1;
      }
      if (backend.recording) {
        auto& frame = sequence[static_cast<std::size_t>(i - 600)];
        benchdraw::copyFrame(backend.frame(), frame);
        textures.require(frame, backend, 0);
      }
    }
    std::fprintf(stderr, "recorded %d run frames up to %.0f m, the last of %zu batches\n", recorded,
                 world.engine->track().getMeasuredDistance(), backend.frame().count);
  }

  // The loop: events, the next recorded frame, present, sleep to the deadline.
  const long period = 1000000000L / 60;
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  const double wall0 = clockMs(CLOCK_MONOTONIC), process0 = clockMs(CLOCK_PROCESS_CPUTIME_ID),
               main0 = clockMs(CLOCK_THREAD_CPUTIME_ID);
  for (int f = 0; f < frames; ++f) {
    benchdraw::pump();
    textures.draw(sequence[static_cast<std::size_t>(f % recorded)]);
    SDL_RenderPresent(renderer);
    advance(deadline, period);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (later(now, deadline)) deadline = now;  // late: the next frame's period starts now
    sleepUntil(deadline);
  }
  std::printf("%s frames %d wall_ms %.3f process_cpu_ms %.3f main_cpu_ms %.3f autoplay_ms 0\n", name.c_str(),
              frames, clockMs(CLOCK_MONOTONIC) - wall0, clockMs(CLOCK_PROCESS_CPUTIME_ID) - process0,
              clockMs(CLOCK_THREAD_CPUTIME_ID) - main0);
  return 0;
}
