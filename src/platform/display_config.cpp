/*
 * Reads a JSON object into a DisplayConfig and refuses with a ContractError what the platform
 * cannot take. The small readers above the conversion check presence and type key by key; the
 * conversion then checks the values in a fixed order, so the first fault met is the one reported.
 * Loading goes through DataModules::read, which adds the module's name and file to that error.
 */
#include "platform/display_config.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/error_messages.hpp"

namespace platform {

namespace {

// The result refers into `j`, so it lives no longer than `j` does. A value that is not an object
// counts as lacking the key.
const nlohmann::json& field(const nlohmann::json& j, const char* key) {
  if (!j.is_object() || !j.contains(key)) {
    throw ContractError(errors::configMissing(key));
  }
  return j.at(key);
}

double number(const nlohmann::json& j, const char* key) {
  const auto& v = field(j, key);
  if (!v.is_number()) throw ContractError(errors::configNotANumber(key));
  return v.get<double>();
}

std::string text(const nlohmann::json& j, const char* key) {
  const auto& v = field(j, key);
  if (!v.is_string()) throw ContractError(errors::configNotAText(key));
  return v.get<std::string>();
}

}  // namespace

DisplayConfig displayConfigFromJson(const nlohmann::json& j) {
  const double width = number(j, "contentWidth");
  const double height = number(j, "contentHeight");
  // Negated so that NaN, which fails every comparison, is refused too.
  if (!(width > 0 && height > 0)) throw ContractError(errors::kConfigNoContentSize);
  const std::string orientation = text(j, "orientation");
  if (orientation != "landscape" && orientation != "portrait") {
    throw ContractError(errors::kConfigOrientation);
  }
  if (text(j, "scale") != "letterbox") throw ContractError(errors::kConfigScale);
  if (text(j, "xAlign") != "center" || text(j, "yAlign") != "center") {
    throw ContractError(errors::kConfigAlignment);
  }
  const nlohmann::json& suffixes = field(j, "imageSuffix");
  // The size test comes first: begin() may only be dereferenced when there is an entry.
  if (!suffixes.is_object() || suffixes.size() != 1 || !suffixes.begin()->is_number()) {
    throw ContractError(errors::kConfigImageSuffix);
  }
  DisplayConfig c;
  const bool landscape = orientation == "landscape";
  // The order of the two sizes in the file does not matter: 320 and 480 give 480 × 320 for
  // landscape and 320 × 480 for portrait.
  c.contentWidth = landscape ? std::max(width, height) : std::min(width, height);
  c.contentHeight = landscape ? std::min(width, height) : std::max(width, height);
  c.fps = number(j, "fps");
  if (!(c.fps > 0)) throw ContractError(errors::kConfigFps);
  // The entry's key is the suffix and its value the scale: {"@2": 2} gives "@2" and 2.
  c.imageSuffix = suffixes.begin().key();
  c.imageSuffixScale = suffixes.begin()->get<double>();
  return c;
}

DisplayConfig loadDisplayConfig(const DataModules& modules) {
  return modules.read("config", displayConfigFromJson);
}

}  // namespace platform
