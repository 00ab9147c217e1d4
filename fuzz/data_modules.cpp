// The typed readers of data modules (sprite-sheet frame tables, settings, dog and theme catalogues): any bytes
// either fail to parse as JSON, are refused with a contract error naming the fault, or give records that
// keep the readers' promises: one record per list item, every sequence, colour components in 0 to 255,
// sizes not negative, every game-network identifier.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/Setup.hpp"
#include "fuzz_checks.hpp"
#include "game/DogAttributes.hpp"
#include "game/ThemeAttributes.hpp"
#include "platform/contract_error.hpp"
#include "platform/sprite_sheet.hpp"

namespace {

using fuzzchecks::check;

template <typename Fn>
void refusedOrRead(Fn&& fn) {
  try {
    fn();
  } catch (const platform::ContractError& e) {
    check(*e.what() != '\0');  // a refusal names its fault
  }
}

bool component(int c) { return c >= 0 && c <= 255; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json module = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (module.is_discarded()) return 0;
  refusedOrRead([&] {
    const platform::SpriteSheetData sheet = platform::spriteSheetDataFromJson(module);
    check(sheet.frames.size() == module.at("frames").size());
    for (const auto& f : sheet.frames) {
      check(f.spriteSourceSize.width >= 0 && f.spriteSourceSize.height >= 0);
      check(f.textureRect.width >= 0 && f.textureRect.height >= 0);
    }
  });
  refusedOrRead([&] {
    const game::Setup setup = game::Setup::fromJson(module);
    for (const auto* keys : {&game::achievementIdKeys(), &game::leaderboardIdKeys()}) {
      for (const auto& key : *keys) check(setup.gameNetworkIds.count(key) == 1);
    }
    check(setup.gameNetworkIds.size() == game::achievementIdKeys().size() + game::leaderboardIdKeys().size());
    check(setup.customTrack.size() == module.at("customTrack").size());
  });
  refusedOrRead([&] {
    const std::vector<game::DogAttributes> dogs = game::readDogs(module);
    check(!dogs.empty() && dogs.size() == module.size());
    for (const auto& dog : dogs) {
      check(dog.sequences.size() == game::DogAttributes::sequenceNames().size());
      for (const auto& name : game::DogAttributes::sequenceNames()) check(dog.sequences.count(name) == 1);
    }
  });
  refusedOrRead([&] {
    const std::vector<game::ThemeAttributes> themes = game::readThemes(module);
    check(!themes.empty() && themes.size() == module.size());
    for (const auto& theme : themes) {
      for (const auto* colour : {&theme.distanceMarkTextColor, &theme.distanceMarkActiveTextColor}) {
        for (int c : *colour) check(component(c));
      }
    }
  });
  return 0;
}
