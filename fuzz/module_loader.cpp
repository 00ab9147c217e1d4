// The data-module loader as the game reads every resource module, with the track and pet-shop readers behind
// it: any bytes in a module's file are refused with a message naming the file (malformed, nested too deep)
// or load as JSON no deeper than the bound; a reader run through the loader then either gives records or is
// refused with a message naming the file and the fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_checks.hpp"
#include "game/TrackConfig.hpp"
#include "petShop/PetShopItemConfig.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"

namespace {

using fuzzchecks::check;

struct Fixture {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("fuzz_module_loader-" + std::to_string(::getpid()));
  std::filesystem::path file = root / "tracks" / "medieval.json";
  Fixture() { std::filesystem::create_directories(file.parent_path()); }
  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

// Depth of a value, without recursion.
std::size_t depthOf(const nlohmann::json& value) {
  std::size_t deepest = 0;
  std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    const auto [v, depth] = pending.back();
    pending.pop_back();
    if (!v->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *v) pending.emplace_back(&child, depth + 1);
  }
  return deepest;
}

template <typename Fn>
void readOrRefused(const std::string& file, Fn&& fn) {
  try {
    fn();
  } catch (const platform::ContractError& e) {
    check(std::string(e.what()).find(file) != std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fixture fixture;
  std::ofstream(fixture.file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const platform::DataModules modules(fixture.root);
  const std::string file = modules.fileOf("tracks.medieval");
  std::string error;
  const nlohmann::json* module = modules.tryLoad("tracks.medieval", &error);
  if (module == nullptr) {
    check(error.find(file) != std::string::npos);
    return 0;
  }
  check(depthOf(*module) <= platform::kMaxModuleDepth);
  readOrRefused(file, [&] {
    const game::TrackConfig config = modules.read("tracks.medieval", [](const nlohmann::json& j) {
      return game::TrackConfig::fromJson(j, "tracks.medieval");
    });
    check(config.tracks.size() == module->at("tracks").size());
  });
  readOrRefused(file, [&] {
    const game::PetShopItemConfig items = modules.read("tracks.medieval", game::readPetShopItems);
    check(!items.items.empty());
  });
  return 0;
}
