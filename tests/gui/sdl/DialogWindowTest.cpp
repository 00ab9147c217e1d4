// Every dialog drawn in a real window (offscreen driver, software renderer) with the generated pictures at
// "@2": at 960 × 640 and letterboxed at 1136 × 640, the tools dialog in English and German. The frames are kept
// under the build folder ("screenshots/dialogs") to be looked at; each is checked for its dimming and for its
// buttons and texts by their bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "gui/dialogs/GameOverDialog.hpp"
#include "gui/dialogs/WindowController.hpp"
#include "gui/sdl/window_layout.hpp"
#include "localization/LanguageManager.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/sdl/sdl_test_support.hpp"
#include "platform/sdl/sdl_text_measurer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/TextButton.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

struct Shot {
  std::string name;
  std::string language;  // "en_GB" or "de"
  sdltest::Rgb dim;      // the dimming colour and its alpha (0-255)
  int alpha;
  std::function<void(WindowController&, testsupport::HeadlessDriver&)> open;
  std::string platformName = "Android";  // "tolvane" texts sit at other heights elsewhere
};

struct Size {
  int width;
  const char* suffix;
};

class DialogWindow : public ::testing::TestWithParam<std::tuple<Shot, Size>> {
 protected:
  void SetUp() override {
    AppController::reset();
    AppController::setDebug(false);
  }
  void TearDown() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
    Session::language.reset();
  }
};

TEST_P(DialogWindow, LooksRight) {
  const auto& [shot, size] = GetParam();
  sdltest::useHeadlessDrivers();
  const fs::path res = DOGRUN_RES_DIR;
  auto window = platform::openSdlWindow(
      platform::WindowOptions{.width = size.width, .height = 640, .softwareRenderer = true, .hidden = true});
  testsupport::DriverOptions options;
  options.pixelWidth = size.width;
  options.platformName = shot.platformName;
  options.makeRenderer = [&] { return window->createRenderBackend(res, platform::DisplayConfig{}); };
  options.makeTextMeasurer = [&] { return platform::makeSdlTextMeasurer(res, 2); };
  testsupport::HeadlessDriver driver(std::move(options));
  AppController::appInit();
  driver.runFrames(120);  // past the loading overlay
  LanguageManager::setLanguage(shot.language);
  AppController::petShopState->setStars(1250);
  const auto dir = res.parent_path() / "screenshots" / "dialogs";
  fs::create_directories(dir);
  // Each test its own file: the tests run in parallel.
  const auto plainFile = dir / (shot.name + size.suffix + "_beneath.png");
  driver.platform().draw();
  ASSERT_TRUE(window->saveScreenshot(plainFile));
  window->present();
  const sdltest::Picture beneath = sdltest::Picture::load(plainFile);
  ASSERT_TRUE(beneath.valid());
  shot.open(*AppController::windowController, driver);
  driver.runFrames(2);

  const auto file = dir / (shot.name + size.suffix + ".png");
  driver.platform().draw();
  ASSERT_TRUE(window->saveScreenshot(file));
  window->present();
  const sdltest::Picture picture = sdltest::Picture::load(file);
  ASSERT_TRUE(picture.valid());
  EXPECT_EQ(picture.width(), size.width);
  // The dimming darkens the whole window, letterbox margins included; the dialog's middle is drawn over it.
  const double a = shot.alpha / 255.0;
  const auto blend = [a](int under, int over) {
    return static_cast<std::uint8_t>(std::lround(under * (1 - a) + over * a));
  };
  for (const int x : {2, size.width - 3}) {
    const sdltest::Rgb under = beneath.at(x, 2);
    const sdltest::Rgb expected{blend(under.r, shot.dim.r), blend(under.g, shot.dim.g),
                                blend(under.b, shot.dim.b)};
    EXPECT_TRUE(sdltest::near(picture.at(x, 2), expected, 4)) << x;
  }
  EXPECT_EQ(layout::expectDialogsLaidOut(driver, shot.name), 1);
}

const Shot kShots[] = {
    {"pause", "en_GB", {0, 26, 43}, 100, [](WindowController& w, auto&) { w.gamePausedDialog(nullptr); }},
    {"gameOver",
     "en_GB",
     {0, 19, 51},
     200,
     [](WindowController& w, auto&) { w.gameOverDialog(128.5, 40, nullptr); }},
    {"gameOver_de_pressed",
     "de",
     {0, 19, 51},
     200,
     [](WindowController& w, testsupport::HeadlessDriver& d) {
       w.gameOverDialog(0, 12500, nullptr);
       // The resurrect button held down: its pressed picture with the price in white.
       const auto button = w.findByName("ressurect");
       const auto c = testsupport::HeadlessDriver::centreOf(*button);
       d.touch("began", c.x, c.y);
     }},
    {"gameOver_desktop",
     "en_GB",
     {0, 19, 51},
     200,
     [](WindowController& w, auto&) { w.gameOverDialog(7, 1500, nullptr); },
     "Linux"},
    {"tools_desktop",
     "en_GB",
     {0, 10, 15},
     240,
     [](WindowController& w, auto&) { w.toolsDialog(nullptr); },
     "Linux"},
    {"ressurect", "en_GB", {0, 19, 51}, 100, [](WindowController& w, auto&) { w.ressurectDialog(nullptr); }},
    {"notEnoughtStars",
     "en_GB",
     {0, 19, 51},
     100,
     [](WindowController& w, auto&) { w.notEnoughtStarsDialog(nullptr); }},
    {"reallyUnlock", "de", {0, 19, 51}, 100, [](WindowController& w, auto&) { w.reallyUnlockDialog(nullptr); }},
    {"toolTip_teleport",
     "en_GB",
     {0, 10, 15},
     240,
     [](WindowController& w, auto&) {
       w.toolTipDialog({"graphics/petShopScreen/tooltip/teleportHelp_bg.png",
                        "graphics/petShopScreen/tooltip/teleportHelp_headline.png",
                        "graphics/petShopScreen/tooltip/teleportHelp_text.png"},
                       nullptr);
     }},
    {"tools_en", "en_GB", {0, 10, 15}, 240, [](WindowController& w, auto&) { w.toolsDialog(nullptr); }},
    {"tools_de", "de", {0, 10, 15}, 240, [](WindowController& w, auto&) { w.toolsDialog(nullptr); }},
};

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogWindow,
                         ::testing::Combine(::testing::ValuesIn(kShots),
                                            ::testing::Values(Size{960, "@2"}, Size{1136, "@2_1136"})),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_" +
                                  std::to_string(std::get<1>(info.param).width);
                         });

}  // namespace
}  // namespace game
