#pragma once
// The theme catalogue `themes`: the ordered list of the game's track themes. The order is the theme
// carousel's; the first record is the default theme.
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.hpp"

namespace game {

// Red, green, blue and alpha, 0 to 255.
using ThemeColor = std::array<int, 4>;

struct ThemeAttributes {
  std::string id;
  std::string petShopItemId;
  std::string themeSelectorPicture;
  std::optional<double> themeSelectorPicturePosOffsetX;
  std::string trackConfig;  // the data module name of the theme's track configuration
  std::string background;
  std::string foreground;
  std::string decoration;
  std::string distanceMark;
  ThemeColor distanceMarkTextColor{};
  platform::Point distanceMarkTextPosOffsetiOS;  // every platform but Android
  platform::Point distanceMarkTextPosOffsetAndroid;
  std::string distanceMarkActive;
  ThemeColor distanceMarkActiveTextColor{};
  std::optional<std::string> music;  // absent: the theme plays the main theme
  std::string homePageBg;

  static ThemeAttributes fromJson(const nlohmann::json& record, const std::string& where = "themes");
};

std::vector<ThemeAttributes> readThemes(const nlohmann::json& module);
// The catalogue the application holds (read once at start-up; see Catalogues).
const std::vector<ThemeAttributes>& themes();

}  // namespace game
