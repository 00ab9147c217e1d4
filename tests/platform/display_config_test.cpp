// The display configuration module as the platform reads it.
#include "platform/display_config.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"

namespace platform {
namespace {

// A valid configuration from which the tests change one thing at a time. Its width and height are
// those of the upright screen, 320 by 480.
nlohmann::json shipped() {
  return nlohmann::json::parse(R"({"contentWidth": 320, "contentHeight": 480, "orientation": "landscape",
    "scale": "letterbox", "xAlign": "center", "yAlign": "center", "fps": 30, "imageSuffix": {"@2x": 1.5}})");
}

TEST(DisplayConfig, ReadFromTheConfigModuleWithTheAxesOfItsOrientation) {
  // Landscape swaps the two sides: the 320 by 480 of the module becomes 480 wide and 320 high.
  // Portrait, below, keeps them as written.
  const DisplayConfig landscape = displayConfigFromJson(shipped());
  EXPECT_EQ(landscape, (DisplayConfig{480, 320, 30, "@2x", 1.5}));
  auto portrait = shipped();
  portrait["orientation"] = "portrait";
  EXPECT_EQ(displayConfigFromJson(portrait), (DisplayConfig{320, 480, 30, "@2x", 1.5}));

  // The module the game ships, through the data modules.
  const DisplayConfig game = loadDisplayConfig(DataModules(DOGRUN_SOURCE_DIR "/assets"));
  EXPECT_EQ(game, (DisplayConfig{480, 320, 60, "@2", 2}));
}

TEST(DisplayConfig, ValuesThePlatformDoesNotOfferAreContractErrors) {
  const struct {
    const char* what;
    const char* key;
    nlohmann::json value;
  } cases[] = {
      {"zoom scaling", "scale", "zoomEven"},
      {"left alignment", "xAlign", "left"},
      {"sideways orientation", "orientation", "sideways"},
      {"two suffixes", "imageSuffix", {{"@2", 2}, {"@4", 4}}},
      {"a suffix without a scale", "imageSuffix", {{"@2", "two"}}},
      {"no content height", "contentHeight", 0},
      {"a width that is text", "contentWidth", "320"},
      {"no frame rate", "fps", 0},
  };
  for (const auto& c : cases) {
    // A new copy for each row, so that exactly one value is wrong and it alone can cause the
    // error. The suffix rows replace the whole `imageSuffix` object.
    auto j = shipped();
    j[c.key] = c.value;
    EXPECT_THROW(displayConfigFromJson(j), ContractError) << c.what;
  }
  // The table can only replace values; a key that is not there at all is tried separately.
  auto missing = shipped();
  missing.erase("fps");
  EXPECT_THROW(displayConfigFromJson(missing), ContractError);
}

}  // namespace
}  // namespace platform
