#pragma once
// A run on the virtual clock for the benchmarks: a platform over the build's resources (drawing into a given
// backend), the catalogues, and a run of a theme played by the scripted jumper.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "VirtualBackends.hpp"
#include "core/Session.hpp"
#include "game/GameEngine.hpp"
#include "game/RecordingRunServices.hpp"
#include "game/ScriptedJumper.hpp"
#include "game/Track.hpp"
#include "platform/clock.hpp"
#include "platform/data_modules.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/runtime.hpp"

namespace benchrun {

namespace fs = std::filesystem;
using game::ScriptedJumper;
using game::testing::RecordingRunServices;

inline fs::path freshFolder(const std::string& name) {
  const fs::path p = fs::temp_directory_path() / ("dogrun_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// A platform on the virtual clock over the build's resources, drawing into `renderer` when one is given.
struct RunWorld {
  explicit RunWorld(std::unique_ptr<platform::RenderBackend> renderer = nullptr,
                    std::unique_ptr<platform::TextMeasurer> measurer = nullptr)
      : documents(freshFolder("run_bench")) {
    platform::Backends backends = benchworld::virtualClockBackends(clock);
    backends.renderer = std::move(renderer);
    backends.textMeasurer = std::move(measurer);
    platform::PlatformOptions options;
    options.resourceDir = DOGRUN_RES_DIR;
    options.documentsDir = documents;
    p = std::make_unique<platform::Platform>(std::move(options), std::move(backends));
    game::Session::reset();
    services = std::make_unique<RecordingRunServices>(p->files());
    services->seed = 20261229;
    dogs = game::readDogs(p->data().require("dogs"));
    themes = game::readThemes(p->data().require("themes"));
  }
  ~RunWorld() {
    stopRun();
    services.reset();
    p.reset();
    std::error_code ec;
    fs::remove_all(documents, ec);
  }

  // A new run of the theme, its tutorial ended by a first tap.
  void newRun(int theme = 1) {
    stopRun();
    engine = game::GameEngine::create(dogs[1], themes[static_cast<std::size_t>(theme)], *services);
    engine->onGameFinished = [this](double, int) { finished = true; };
    finished = false;
    p->stage().insert(engine->group());
    engine->refreshScene();
    engine->start();
    jumper = std::make_unique<ScriptedJumper>(dogs[1], -0.0004, [this](bool down) {
      p->runtime().injectTouch(down ? platform::TouchPhase::Began : platform::TouchPhase::Ended, 1, 240, 200);
    });
    for (int i = 0; i < 10; ++i) frame();
    p->runtime().injectTouch(platform::TouchPhase::Began, 1, 240, 200);
    frame();
    p->runtime().injectTouch(platform::TouchPhase::Ended, 1, 240, 200);
  }
  void stopRun() {
    if (!engine) return;
    engine->cleanUp();
    engine->group()->removeSelf();
    engine.reset();
    services->sounds.clear();
    services->network.clear();
    services->jumpLengths.clear();
    services->dialogs.clear();
  }
  void frame() {
    clock->advanceFrames(1);
    p->step();
  }

  fs::path documents;
  platform::VirtualClock* clock = nullptr;
  std::unique_ptr<platform::Platform> p;
  std::unique_ptr<RecordingRunServices> services;
  std::vector<game::DogAttributes> dogs;
  std::vector<game::ThemeAttributes> themes;
  std::shared_ptr<game::GameEngine> engine;
  std::unique_ptr<ScriptedJumper> jumper;
  bool finished = false;
};

}  // namespace benchrun
