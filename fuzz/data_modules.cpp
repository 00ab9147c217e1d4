// The typed readers of data modules (sprite-sheet frame tables, settings, dog and theme catalogues): any bytes
// either fail to parse as JSON, are refused with a contract error naming the fault, or give records.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/Setup.hpp"
#include "game/DogAttributes.hpp"
#include "game/ThemeAttributes.hpp"
#include "platform/contract_error.hpp"
#include "platform/sprite_sheet.hpp"

namespace {

template <typename Fn>
void refusedOrRead(Fn&& fn) {
  try {
    fn();
  } catch (const platform::ContractError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json module = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (module.is_discarded()) return 0;
  refusedOrRead([&] { platform::spriteSheetDataFromJson(module); });
  refusedOrRead([&] { game::Setup::fromJson(module); });
  refusedOrRead([&] { game::readDogs(module); });
  refusedOrRead([&] { game::readThemes(module); });
  return 0;
}
