// The toolkit's text layouts with real fonts and real measurement: every candidate line of the plain layout and
// every run of the mark-up layout is measured as it would be drawn, so their cost is that of the measurer. Also
// the placeholder filter over a text of many placeholders.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "vandrel/core/GeneralFunction.hpp"
#include "vandrel/ui/BasicTextLayoutFactory.hpp"
#include "vandrel/ui/HTMLTextLayoutFactory.hpp"
#include "vandrel/ui/TextFilter.hpp"

namespace {

namespace fs = std::filesystem;

// A platform over the build's resources with the fonts' own metrics at two pixels per unit; nothing is drawn.
struct TextWorld {
  TextWorld() : documents(fs::temp_directory_path() / "text_bench") {
    fs::create_directories(documents);
    auto clock = std::make_unique<platform::VirtualClock>(60.0);
    platform::Backends backends;
    backends.audioDevice = std::make_unique<platform::RecordingAudioDevice>(*clock);
    backends.clock = std::move(clock);
    backends.shell = std::make_unique<platform::RecordingShell>();
    backends.textMeasurer = platform::makeSdlTextMeasurer(DOGRUN_RES_DIR, 2);
    platform::PlatformOptions options;
    options.resourceDir = DOGRUN_RES_DIR;
    options.documentsDir = documents;
    p = std::make_unique<platform::Platform>(std::move(options), std::move(backends));
  }
  ~TextWorld() {
    p.reset();
    std::error_code ec;
    fs::remove_all(documents, ec);
  }
  fs::path documents;
  std::unique_ptr<platform::Platform> p;
};

// About 120 words: the sentence six times over.
std::string paragraph(bool markup) {
  std::string text;
  for (int i = 0; i < 6; ++i) {
    text += markup ? R"(Collect every <font color="#FFD23C">star</font> on the track and never touch the )"
                     R"(<font name="tolvane" size="20">spiky rocks</font>: the well-known way to lose a life. )"
                   : "Collect every star on the track and never touch the spiky rocks: the well-known way to "
                     "lose a life. ";
  }
  return text;
}

void BM_PlainLayout(benchmark::State& state) {
  TextWorld world;
  const std::string text = paragraph(false);
  vandrel::ui::BasicTextLayoutFactory factory;
  for (auto _ : state) {
    benchmark::DoNotOptimize(factory.buildTextLayout(300, 0, text, vandrel::ui::TextFormat{.size = 16}, nullptr));
  }
}
BENCHMARK(BM_PlainLayout)->Unit(benchmark::kMicrosecond);

void BM_MarkupLayout(benchmark::State& state) {
  TextWorld world;
  const std::string text = paragraph(true);
  vandrel::ui::HTMLTextLayoutFactory factory;
  for (auto _ : state) {
    benchmark::DoNotOptimize(factory.buildTextLayout(300, 0, text, vandrel::ui::TextFormat{.size = 16}, nullptr));
  }
}
BENCHMARK(BM_MarkupLayout)->Unit(benchmark::kMicrosecond);

void BM_FilterPlaceholders(benchmark::State& state) {
  TextWorld world;
  std::string text;
  for (int i = 0; i < 50; ++i) text += "You have ||count|| stars and ||name|| runs. ";
  const vandrel::ui::TextFilter filter(
      vandrel::GeneralFunction<std::optional<std::string>(const std::string&)>::create(
          [](const std::string& name) -> std::optional<std::string> { return name == "count" ? "250" : "Rex"; }));
  for (auto _ : state) benchmark::DoNotOptimize(filter.replaceText(text));
}
BENCHMARK(BM_FilterPlaceholders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
