// Start-up of the game: the whole process `dogrun --frames 1` from its start until it has presented its first
// frame and exited, with a fresh documents folder each run. Run it where the game runs (a display, or
// SDL_VIDEODRIVER=offscreen); it prints the median against the budget of 300 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the game once; false when it could not start or did not end well.
bool runOnce(const std::filesystem::path& documents) {
  std::string exe = DOGRUN_EXECUTABLE, frames = "--frames", one = "1", docs = "--documents",
              folder = documents.string();
  char* argv[] = {exe.data(), frames.data(), one.data(), docs.data(), folder.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path() / ("dogrun_startup_" + std::to_string(rd()));
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto documents = base / std::to_string(run++);
    std::filesystem::create_directories(documents);
    state.ResumeTiming();
    if (!runOnce(documents)) {
      state.SkipWithError("the game did not start or did not exit with 0");
      break;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(base, ec);
}

BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(5);

class StartupReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        median_ = r.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (median_ > 0) {
      std::printf(
          "start-up to the first presented frame (whole process, --frames 1): %.1f ms median (budget 300 ms)\n",
          median_);
    }
  }

 private:
  double median_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  StartupReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
