#include "platform/display_config.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"

namespace platform {

namespace {

const nlohmann::json& field(const nlohmann::json& j, const char* key) {
  if (!j.is_object() || !j.contains(key)) {
    throw ContractError(std::string("config: missing \"") + key + "\"");
  }
  return j.at(key);
}

double number(const nlohmann::json& j, const char* key) {
  const auto& v = field(j, key);
  if (!v.is_number()) throw ContractError(std::string("config: \"") + key + "\" must be a number");
  return v.get<double>();
}

std::string text(const nlohmann::json& j, const char* key) {
  const auto& v = field(j, key);
  if (!v.is_string()) throw ContractError(std::string("config: \"") + key + "\" must be a text");
  return v.get<std::string>();
}

}  // namespace

DisplayConfig displayConfigFromJson(const nlohmann::json& j) {
  const double width = number(j, "contentWidth");
  const double height = number(j, "contentHeight");
  if (!(width > 0 && height > 0)) throw ContractError("config: the content area must have a size");
  const std::string orientation = text(j, "orientation");
  if (orientation != "landscape" && orientation != "portrait") {
    throw ContractError("config: \"orientation\" must be \"landscape\" or \"portrait\"");
  }
  if (text(j, "scale") != "letterbox") throw ContractError("config: only \"letterbox\" scaling");
  if (text(j, "xAlign") != "center" || text(j, "yAlign") != "center") {
    throw ContractError("config: only centred alignment");
  }
  const nlohmann::json& suffixes = field(j, "imageSuffix");
  if (!suffixes.is_object() || suffixes.size() != 1 || !suffixes.begin()->is_number()) {
    throw ContractError("config: \"imageSuffix\" must map one suffix to its scale");
  }
  DisplayConfig c;
  const bool landscape = orientation == "landscape";
  c.contentWidth = landscape ? std::max(width, height) : std::min(width, height);
  c.contentHeight = landscape ? std::min(width, height) : std::max(width, height);
  c.fps = number(j, "fps");
  if (!(c.fps > 0)) throw ContractError("config: \"fps\" must be above 0");
  c.imageSuffix = suffixes.begin().key();
  c.imageSuffixScale = suffixes.begin()->get<double>();
  return c;
}

DisplayConfig loadDisplayConfig(const DataModules& modules) {
  return displayConfigFromJson(modules.require("config"));
}

}  // namespace platform
