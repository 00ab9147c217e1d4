// The display configuration reader: any bytes fail to parse as JSON, are refused with a contract error, or
// give a configuration the platform can use: a landscape game's content wider than high, the frame rate and
// the image suffix as the module gives them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/Setup.hpp"
#include "fuzz_checks.hpp"
#include "platform/contract_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzzchecks::check;
  const nlohmann::json module = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (module.is_discarded()) return 0;
  platform::DisplayConfig c;
  try {
    c = game::displayConfigFromJson(module);
  } catch (const platform::ContractError&) {
    return 0;
  }
  const bool landscape = module.at("orientation") == "landscape";
  check(landscape ? c.contentWidth >= c.contentHeight : c.contentWidth <= c.contentHeight);
  const double w = module.at("contentWidth").get<double>(), h = module.at("contentHeight").get<double>();
  check(std::max(c.contentWidth, c.contentHeight) == std::max(w, h));
  check(c.fps == module.at("fps").get<double>());
  check(module.at("imageSuffix").contains(c.imageSuffix));
  check(c.imageSuffixScale == module.at("imageSuffix").at(c.imageSuffix).get<double>());
  return 0;
}
