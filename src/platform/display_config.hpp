#pragma once
// The display configuration: the content area, the frame rate and the double-resolution images.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

class DataModules;

struct DisplayConfig {
  double contentWidth = 480;  // landscape content area
  double contentHeight = 320;
  double fps = 60;
  std::string imageSuffix = "@2";  // picked from content scale 2 (device pixels per content unit) on
  double imageSuffixScale = 2;
  friend bool operator==(const DisplayConfig&, const DisplayConfig&) = default;
};

// The display configuration module as the platform takes it: content size in portrait terms (a landscape
// game swaps the axes), "letterbox" scaling, centred alignment, fps and one image suffix with its scale.
// ContractError names the first value the platform does not offer.
DisplayConfig displayConfigFromJson(const nlohmann::json& config);
// The "config" data module.
DisplayConfig loadDisplayConfig(const DataModules& modules);

}  // namespace platform
