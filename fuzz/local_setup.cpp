// The local settings file (loadSetup): any bytes in "setup.local.json" give the shipped settings with at
// most the two secrets replaced, and only by texts the file holds under their keys.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Setup.hpp"
#include "fuzz_checks.hpp"
#include "platform/console.hpp"
#include "platform/data_modules.hpp"
#include "platform/files.hpp"

namespace {

using fuzzchecks::check;

struct Fixture {
  std::filesystem::path documents =
      std::filesystem::temp_directory_path() / ("fuzz_local_setup-" + std::to_string(::getpid()));
  platform::DataModules modules{DOGRUN_ASSETS_DIR};
  platform::Files files{DOGRUN_ASSETS_DIR, documents};
  game::Setup shipped = game::Setup::fromJson(modules.require("setup"));
  Fixture() {
    std::filesystem::create_directories(documents);
    platform::Console::instance().swapSink([](std::string_view) {});
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The text the file holds under `key` when it would be taken, or the shipped value.
std::string expected(const nlohmann::json& local, bool usable, const char* key, const game::Secret& shipped) {
  if (usable && local.contains(key)) return local[key].get<std::string>();
  return shipped.reveal();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  std::ofstream(f.documents / game::kLocalSetupFileName, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const game::Setup s = game::loadSetup(f.modules, f.files);

  const nlohmann::json local = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  bool usable = local.is_object();
  for (const char* key : {"product_key", "product_secret"}) {
    usable = usable && (!local.contains(key) || local[key].is_string());
  }
  check(s.product_key.reveal() == expected(local, usable, "product_key", f.shipped.product_key));
  check(s.product_secret.reveal() == expected(local, usable, "product_secret", f.shipped.product_secret));
  // Nothing else follows the local file.
  check(s.debug == f.shipped.debug && s.game_network_title == f.shipped.game_network_title &&
        s.gameNetworkIds == f.shipped.gameNetworkIds && s.customTrack == f.shipped.customTrack);
  return 0;
}
