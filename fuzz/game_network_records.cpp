// The local game network's record file: any bytes in it either load as the records or are set aside, and the
// service then works on: an unlock and a score are written as a record file that reads back with them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_checks.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/fixed_text_measurer.hpp"
#include "platform/game_network.hpp"
#include "platform/timers.hpp"

namespace {

using fuzzchecks::check;

struct Fixture {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("fuzz_game_network-" + std::to_string(::getpid()));
  platform::Files files{root / "res", root / "docs"};
  platform::VirtualClock clock;
  platform::Timers timers{clock};
  std::shared_ptr<platform::Stage> stage = platform::Stage::create();
  platform::FixedTextMeasurer measurer;
  Fixture() { std::filesystem::create_directories(root / "docs"); }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  const std::filesystem::path docs = f.root / "docs";
  fuzzchecks::onlyDocument(docs, platform::kLocalGameNetworkFile, data, size);

  platform::LocalGameNetworkOptions options;
  options.log = [](const std::string&) {};
  {
    auto network = platform::makeLocalGameNetwork(f.files, *f.stage, f.measurer, f.timers, options);
    network->init("openfeint", "KEY", "SECRET", "Dog Run", "client");
    network->unlockAchievement("fuzz_achievement");
    network->setHighScore("fuzz_board", 12, "12 m");
  }
  const std::optional<std::string> text = f.files.readDocument(platform::kLocalGameNetworkFile).text();
  check(text.has_value());
  const nlohmann::json saved = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  check(saved.is_object() && saved.contains("achievements") && saved.contains("leaderboards"));
  bool unlocked = false;
  for (const auto& id : saved["achievements"]) unlocked = unlocked || id == "fuzz_achievement";
  check(unlocked);
  check(saved["leaderboards"].contains("fuzz_board"));
  check(saved["leaderboards"]["fuzz_board"]["score"].get<double>() >= 12);
  return 0;
}
